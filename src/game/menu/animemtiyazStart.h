#pragma once
// animemtiyazStart: the coin-notice panel that play shows at given levels.
//
// It drives the animation controller on its own object, held in _animator. The
// controller is looked up before the first frame; a call that comes earlier (another
// component's Start in the same frame) looks it up then, so the start order of a scene
// never loses a call. No controller on the object: the call does nothing.

#include "platform/anim/Animator.h"
#include "platform/object/Component.h"

namespace kalameh {

class animemtiyazStart : public platform::Component {
 public:
  // Sets the integer "do" to 1 (opens the notice).
  void playStartEmtiyaz();
  // Sets the integer "do" to 2 (closes it; a scene control).
  void playcloseEmtiyaz();

  void Start() override;

  // The controller on this object; none until looked up.
  platform::Ref<platform::Animator> _animator;

 private:
  platform::Animator* animator();
};

}  // namespace kalameh
