#pragma once
// update: the update prompt, raised by play when the level about to start lies beyond
// the last level of its category.
//
// It sets the boolean "update" on the controller it holds, the one of its own object;
// the controller's states show the prompt. Nothing sets the boolean back: the prompt
// stays until the scene is left, and a second call changes nothing.

#include "game/menu/HeldAnimatorCue.h"

namespace kalameh {

class update : public HeldAnimatorCue {
 public:
  // Sets the animation boolean "update" to true. No controller: does nothing.
  void playAnimupdate();
};

}  // namespace kalameh
