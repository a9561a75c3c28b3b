#pragma once
// AnimatorCue: the base of the small components that other parts, scene controls and
// scripts fire by name, each operation making one call on an animation controller.
//
// The controller is the one on the cue's own object, looked up at every call, so a
// controller added or removed later is honoured; a cue that keeps the one it found
// derives from HeldAnimatorCue instead. With no controller a call does nothing.

#include "platform/object/Component.h"

namespace platform {
class Animator;
}

namespace kalameh {

class AnimatorCue : public platform::Component {
 protected:
  // Each forwards to the controller's call of the same name, when there is a controller.
  void Play(const char* state);
  void SetBool(const char* name, bool value);
  void SetInteger(const char* name, int value);
  void SetTrigger(const char* name);

  // The controller the calls go to, or nullptr.
  virtual platform::Animator* animator();
};

}  // namespace kalameh
