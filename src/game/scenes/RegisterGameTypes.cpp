/*
 * Gathers the registration of the game's component types into one call: each folder's own function
 * runs first, then the scene components are added.
 */
#include "game/scenes/RegisterGameTypes.h"

#include "platform/object/TypeRegistry.h"
#include "game/scenes/PageCaption.h"
#include "game/scenes/PressableTint.h"
#include "game/scenes/BurstEffect.h"
#include "game/scenes/SceneLink.h"

#include "game/ads/RegisterAdsTypes.h"
#include "game/effects/RegisterEffectsTypes.h"
#include "game/menu/RegisterMenuTypes.h"
#include "game/missions/RegisterMissionsTypes.h"
#include "game/play/RegisterPlayTypes.h"
#include "game/proverb/RegisterProverbTypes.h"
#include "game/reward/RegisterRewardTypes.h"
#include "game/state/RegisterStateTypes.h"

namespace kalameh {

void RegisterGameTypes() {
  // One call per game folder.
  RegisterStateTypes();
  RegisterPlayTypes();
  RegisterProverbTypes();
  RegisterMissionsTypes();
  RegisterRewardTypes();
  RegisterMenuTypes();
  RegisterAdsTypes();
  RegisterEffectsTypes();
  RegisterPressableTint(platform::TypeRegistry::instance());
  RegisterPageCaption(platform::TypeRegistry::instance());
  RegisterBurstEffect(platform::TypeRegistry::instance());
  // SceneLink has no register function of its own, so its names are spelled out here. After a
  // rename in the class the compiler checks the member pointers but not these strings, which must
  // be kept in step by hand.
  platform::TypeRegistry::instance().add<SceneLink>("SceneLink").op("Load", &SceneLink::Load).field("scene", &SceneLink::scene);
}

}  // namespace kalameh
