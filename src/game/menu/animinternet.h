#pragma once
// animinternet: the no-connection notice; only scene controls and events call it.
//
// It drives the animation controller on its own object, held in _animator. The
// controller is looked up before the first frame; a call that comes earlier (another
// component's Start in the same frame) looks it up then, so the start order of a scene
// never loses a call. No controller on the object: the call does nothing.

#include "platform/anim/Animator.h"
#include "platform/object/Component.h"

namespace kalameh {

class animinternet : public platform::Component {
 public:
  // Plays the controller's state "internet".
  void playAnimAds();

  void Start() override;

  // The controller on this object; none until looked up.
  platform::Ref<platform::Animator> _animator;

 private:
  platform::Animator* animator();
};

}  // namespace kalameh
