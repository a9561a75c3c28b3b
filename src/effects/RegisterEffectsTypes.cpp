#include "effects/RegisterEffectsTypes.h"

#include "platform/object/TypeRegistry.h"

namespace kalameh {

void RegisterEffectsTypes() {
  [[maybe_unused]] platform::TypeRegistry& registry = platform::TypeRegistry::instance();
}

}  // namespace kalameh
