#pragma once
// animBaranda: slides the answer overlay of a play scene in and out through its own
// animation controller (integer "do": 1 in, 2 out).

#include "platform/anim/Animator.h"
#include "platform/routine/Behaviour.h"

namespace kalameh {

class animBaranda : public platform::Behaviour {
 public:
  // The controller on the overlay's own object, taken when the component is created.
  platform::Ref<platform::Animator> _animator;

  // Takes the controller; without one, logs the error
  // "Animator component not found on animBaranda object!".
  void Awake() override;
  // The overlay comes in (the proverb controller calls this at its win).
  void baranda();
  // The overlay goes out, and play goes on through the scene's AnswerCellOwner: the
  // proverb controller's next level if the scene has one, else a fresh start of the
  // picture controller's level; with neither,
  // logs the error "No gamemaneger or gamemaneger3 found in scene!".
  void marhalaNext();

 private:
  void setDo(int value);
};

}  // namespace kalameh
