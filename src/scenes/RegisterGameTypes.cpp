/*
 * Runs each game folder's registration function in turn, then adds the scene folder's own
 * component types directly to the shared type registry.
 */
#include "scenes/RegisterGameTypes.h"

#include "platform/object/TypeRegistry.h"
#include "scenes/PageCaption.h"
#include "scenes/PressableTint.h"
#include "scenes/BurstEffect.h"
#include "scenes/SceneLink.h"

#include "ads/RegisterAdsTypes.h"
#include "effects/RegisterEffectsTypes.h"
#include "menu/RegisterMenuTypes.h"
#include "missions/RegisterMissionsTypes.h"
#include "play/RegisterPlayTypes.h"
#include "proverb/RegisterProverbTypes.h"
#include "reward/RegisterRewardTypes.h"
#include "state/RegisterStateTypes.h"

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
  // SceneLink is registered inline, with its operation and field exposed under the strings "Load"
  // and "scene"; lookups by name depend on these strings, so renaming the C++ members must leave
  // them unchanged.
  platform::TypeRegistry::instance().add<SceneLink>("SceneLink").op("Load", &SceneLink::Load).field("scene", &SceneLink::scene);
}

}  // namespace kalameh
