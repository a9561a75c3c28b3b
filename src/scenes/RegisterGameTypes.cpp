#include "scenes/RegisterGameTypes.h"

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
}

}  // namespace kalameh
