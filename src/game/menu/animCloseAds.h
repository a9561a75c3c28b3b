#pragma once
// animCloseAds: the closed-early effect, played when a rewarded video closes without its
// reward. It holds the controller of its own object.

#include "game/menu/HeldAnimatorCue.h"

namespace kalameh {

class animCloseAds : public HeldAnimatorCue {
 public:
  // Plays the controller's state "closeAds".
  void playAnimAds();
};

}  // namespace kalameh
