#pragma once
// HeldAnimatorCue: a cue that keeps the controller of its own object in _animator.
//
// The controller is looked up before the first frame; a call that comes earlier
// (another component's Start in the same frame) looks it up then, so the start order of
// a scene never loses a call. While none is held (none on the object yet, or the held
// one freed) each call looks again. A copy of the object holds the copy's controller:
// the type's registration names _animator as a reference.

#include "game/menu/AnimatorCue.h"
#include "platform/anim/Animator.h"

namespace kalameh {

class HeldAnimatorCue : public AnimatorCue {
 public:
  void Start() override;

  // The controller on this object; none until looked up.
  platform::Ref<platform::Animator> _animator;

 protected:
  platform::Animator* animator() override;
};

}  // namespace kalameh
