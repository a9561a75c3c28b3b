#pragma once
// animinternet: the no-connection notice; only scene controls and events call it. It
// holds the controller of its own object.

#include "game/menu/HeldAnimatorCue.h"

namespace kalameh {

class animinternet : public HeldAnimatorCue {
 public:
  // Plays the controller's state "internet".
  void playAnimAds();
};

}  // namespace kalameh
