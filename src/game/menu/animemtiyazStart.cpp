#include "game/menu/animemtiyazStart.h"

namespace kalameh {

void animemtiyazStart::Start() { animator(); }

void animemtiyazStart::playStartEmtiyaz() {
  if (platform::Animator* a = animator()) a->SetInteger("do", 1);
}

void animemtiyazStart::playcloseEmtiyaz() {
  if (platform::Animator* a = animator()) a->SetInteger("do", 2);
}

platform::Animator* animemtiyazStart::animator() {
  if (!_animator) _animator = GetComponent<platform::Animator>();
  return _animator.get();
}

}  // namespace kalameh
