#include "game/menu/update.h"

namespace kalameh {

void update::Start() { animator(); }

void update::playAnimupdate() {
  if (platform::Animator* a = animator()) a->SetBool("update", true);
}

platform::Animator* update::animator() {
  if (!_animator) _animator = GetComponent<platform::Animator>();
  return _animator.get();
}

}  // namespace kalameh
