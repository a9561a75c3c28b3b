/*
 * Enters the placement types in the registry, Transform first because base<Transform>() looks up
 * its description at once.
 */
#include "platform/object/RegisterObjectTypes.h"

#include "platform/object/RectTransform.h"
#include "platform/object/TypeRegistry.h"

namespace platform {

void RegisterObjectTypes() {
  auto& registry = TypeRegistry::instance();
  registry.add<Transform>("Transform");
  registry.add<RectTransform>("RectTransform").base<Transform>();
}

}  // namespace platform
