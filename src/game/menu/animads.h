#pragma once
// animads: the coin-credit effect, played when a rewarded video or the sibling-game
// reward credits coins. It holds the controller of its own object.

#include "game/menu/HeldAnimatorCue.h"

namespace kalameh {

class animads : public HeldAnimatorCue {
 public:
  // Plays the controller's state "animads".
  void playAnimAds();
};

}  // namespace kalameh
