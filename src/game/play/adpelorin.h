#pragma once
// adpelorin: the sibling-game promotion panel of the picture scenes (the proverb scene
// shows it too). It holds its own animation controller, whose states behind the
// triggers "adin" and "adout" slide the panel in and out.
//
// Its install button opens the sibling game's page in the Bazaar store app and, the
// first time that works, pays the one-time reward of 50 coins and sets the saved flag
// "adpelorin" to 1. Those two writes are left for the store's next save (the game saves
// the store when it exits), as the reward has always done. A failure to open the page
// is the info line "bazaar or myket nasb nist!" and pays nothing.

#include <cstdint>

#include "platform/routine/Behaviour.h"

namespace kalameh {

class adpelorin : public platform::Behaviour {
 public:
  // The one-time reward for opening the sibling game's page.
  static constexpr std::int32_t kRewardCoins = 50;

  // Working copy of the coin balance while the reward is credited.
  int emtiyaz = 0;
  // The last value read from "adpelorin".
  int adrewardpelorin = 0;

  // Fires "adin" on the panel's own animation controller (the promotion slides in);
  // nothing without a controller.
  void adin();
  // Fires "adout" (the promotion slides out); the panel's close button.
  void adclose();
  // The panel's install button: opens the sibling game's store page, then pays the
  // reward if it was never paid. Nothing is paid when the page cannot be opened or the
  // scene has no coin-gain effect to show the payment.
  void inestall();

 private:
  void trigger(const char* name);
  bool openStorePage();
  void payReward();
  void reportFailure();
};

}  // namespace kalameh
