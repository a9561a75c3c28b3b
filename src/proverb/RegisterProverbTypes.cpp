/*
 * Looks up the shared type registry and leaves its contents alone.
 */
#include "proverb/RegisterProverbTypes.h"

#include "platform/object/TypeRegistry.h"

namespace kalameh {

void RegisterProverbTypes() {
  [[maybe_unused]] platform::TypeRegistry& registry = platform::TypeRegistry::instance();
}

}  // namespace kalameh
