/*
 * Obtains the shared type registry and adds no type to it.
 */
#include "ads/RegisterAdsTypes.h"

#include "platform/object/TypeRegistry.h"

namespace kalameh {

void RegisterAdsTypes() {
  [[maybe_unused]] platform::TypeRegistry& registry = platform::TypeRegistry::instance();
}

}  // namespace kalameh
