/*
 * Obtains the shared type registry and makes no calls on it.
 */
#include "play/RegisterPlayTypes.h"

#include "platform/object/TypeRegistry.h"

namespace kalameh {

void RegisterPlayTypes() {
  [[maybe_unused]] platform::TypeRegistry& registry = platform::TypeRegistry::instance();
}

}  // namespace kalameh
