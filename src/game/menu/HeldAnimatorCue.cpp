/*
 * Start fills the cached controller early by calling animator() for its side effect.
 */
#include "game/menu/HeldAnimatorCue.h"

namespace kalameh {

void HeldAnimatorCue::Start() { animator(); }

platform::Animator* HeldAnimatorCue::animator() {
  if (!_animator) _animator = GetComponent<platform::Animator>();
  return _animator.get();
}

}  // namespace kalameh
