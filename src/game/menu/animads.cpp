#include "game/menu/animads.h"

namespace kalameh {

void animads::Start() { animator(); }

void animads::playAnimAds() {
  if (platform::Animator* a = animator()) a->Play("animads");
}

platform::Animator* animads::animator() {
  if (!_animator) _animator = GetComponent<platform::Animator>();
  return _animator.get();
}

}  // namespace kalameh
