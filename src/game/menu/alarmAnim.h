#pragma once
// alarmAnim: the coin alarm, played when the player's coins are too few for a hint. It
// looks the controller of its own object up at every call.

#include "game/menu/AnimatorCue.h"

namespace kalameh {

class alarmAnim : public AnimatorCue {
 public:
  // Plays the controller's state "alarm".
  void alarmAnimation();
};

}  // namespace kalameh
