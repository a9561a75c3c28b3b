#include "game/play/adpelorin.h"

#include "game/menu/animads.h"
#include "platform/anim/Animator.h"
#include "platform/object/Engine.h"
#include "platform/services/Services.h"
#include "game/play/SiblingGameSettings.h"
#include "game/state/PrefKeys.h"
#include "game/state/emtiyazmanager.h"

namespace kalameh {

namespace {
constexpr char kNoStoreApp[] = "bazaar or myket nasb nist!";
}  // namespace

void adpelorin::adin() { trigger("adin"); }

void adpelorin::adclose() { trigger("adout"); }

void adpelorin::trigger(const char* name) {
  if (platform::Animator* animator = GetComponent<platform::Animator>()) animator->SetTrigger(name);
}

void adpelorin::inestall() {
  if (!openStorePage()) {
    reportFailure();
    return;
  }
  adrewardpelorin = engine().services().prefs->GetInt(PrefKeys::kAdpelorin);
  if (adrewardpelorin == 0) payReward();
}

bool adpelorin::openStorePage() {
  if (!engine().hasServices() || !engine().services().intents) return false;
  const SiblingGameSettings::Value package = SiblingGameSettings::PackageId();
  if (!package.refused.empty()) engine().log().warning(package.refused);
  return engine().services().intents->startView(SiblingGameSettings::StoreLink(package.value),
                                                SiblingGameSettings::kStorePackage);
}

void adpelorin::payReward() {
  emtiyaz = emtiyazmanager::emtiyaz;
  // The payment is shown by the coin-gain effect; a scene without one fails the whole
  // reward, before anything is written, as a failed store link does.
  animads* effect = engine().FindObjectOfType<animads>();
  if (!effect) {
    reportFailure();
    return;
  }
  effect->playAnimAds();
  // Not saved here: the balance and the flag reach storage at the store's next save.
  emtiyazmanager::AddCoins(kRewardCoins, false);
  engine().services().prefs->SetInt(PrefKeys::kAdpelorin, 1);
}

void adpelorin::reportFailure() { engine().log().info(kNoStoreApp); }

}  // namespace kalameh
