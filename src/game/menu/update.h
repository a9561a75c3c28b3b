#pragma once
// update: the update prompt, raised by play when the level about to start lies beyond
// the last level of its category.
//
// It sets the boolean "update" on the animation controller of its own object (held in
// _animator, looked up before the first frame, or at the first call if that comes
// earlier); the controller's states show the prompt. Nothing sets the boolean back: the
// prompt stays until the scene is left, and a second call changes nothing.

#include "platform/anim/Animator.h"
#include "platform/object/Component.h"

namespace kalameh {

class update : public platform::Component {
 public:
  // Sets the animation boolean "update" to true. No controller: does nothing.
  void playAnimupdate();

  void Start() override;

  // The controller on this object; none until looked up.
  platform::Ref<platform::Animator> _animator;

 private:
  platform::Animator* animator();
};

}  // namespace kalameh
