/*
 * Fills the type registry with the platform's types first, then the game's.
 */
#include "support/TestTypes.h"

#include "platform/RegisterPlatformTypes.h"
#include "game/scenes/RegisterGameTypes.h"

namespace kalameh::test {

void RegisterAllTypes() {
  platform::RegisterPlatformTypes();
  RegisterGameTypes();
}

}  // namespace kalameh::test
