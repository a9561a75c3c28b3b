#pragma once
// alarmAnim: the coin alarm, played when the player's coins are too few for a hint.
//
// It drives the animation controller on its own object, looked up at every call, so a
// controller added or removed later is honoured. No controller: the call does nothing.

#include "platform/object/Component.h"

namespace kalameh {

class alarmAnim : public platform::Component {
 public:
  // Plays the controller's state "alarm".
  void alarmAnimation();
};

}  // namespace kalameh
