/*
 * Drives the win overlay's animator through its "do" number, 1 to show and 2 to leave, and on
 * leaving sends the scene's controller on to the next level.
 */
#include "play/animBaranda.h"

#include "platform/object/Engine.h"
#include "platform/services/Log.h"
#include "play/gamemaneger.h"
#include "play/PlayTexts.h"
#include "proverb/gamemaneger3.h"

namespace kalameh {

void animBaranda::Awake() {
  _animator = GetComponent<platform::Animator>();
  if (!_animator.get()) engine().log().error(PlayTexts::kNoOverlayAnimator);
}

void animBaranda::baranda() { setDo(1); }

void animBaranda::marhalaNext() {
  setDo(2);
  if (gamemaneger3* proverbs = engine().FindObjectOfType<gamemaneger3>()) {
    proverbs->nextMarhala();
    return;
  }
  if (gamemaneger* pictures = engine().FindObjectOfType<gamemaneger>()) {
    // The picture controller is put straight into Redy, without the counter and cleanup of its
    // nextMarhala.
    pictures->GetState(GameState::Redy);
    return;
  }
  engine().log().error(PlayTexts::kNoController);
}

void animBaranda::setDo(int value) {
  if (platform::Animator* animator = _animator.get()) animator->SetInteger("do", value);
}

}  // namespace kalameh
