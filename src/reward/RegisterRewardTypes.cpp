/*
 * Touches the type registry's instance; maybe_unused keeps the unread reference from raising a
 * warning.
 */
#include "reward/RegisterRewardTypes.h"

#include "platform/object/TypeRegistry.h"

namespace kalameh {

void RegisterRewardTypes() {
  [[maybe_unused]] platform::TypeRegistry& registry = platform::TypeRegistry::instance();
}

}  // namespace kalameh
