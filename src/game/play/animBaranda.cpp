/*
 * Drives the answer overlay's animator through the integer "do"; marhalaNext also hands control
 * back to the scene's cell owner.
 */
#include "game/play/animBaranda.h"

#include "platform/object/Engine.h"
#include "platform/services/Log.h"
#include "game/play/AnswerCellOwner.h"
#include "game/play/PlayTexts.h"

namespace kalameh {

void animBaranda::Awake() {
  _animator = GetComponent<platform::Animator>();
  if (!_animator.get()) engine().log().error(PlayTexts::kNoOverlayAnimator);
}

void animBaranda::baranda() { setDo(1); }

void animBaranda::marhalaNext() {
  setDo(2);
  if (AnswerCellOwner* owner = AnswerCellOwner::Find(engine())) {
    owner->GoOnAfterOverlay();
    return;
  }
  engine().log().error(PlayTexts::kNoController);
}

void animBaranda::setDo(int value) {
  // Without an animator the value is dropped, and marhalaNext still lets play go on.
  if (platform::Animator* animator = _animator.get()) animator->SetInteger("do", value);
}

}  // namespace kalameh
