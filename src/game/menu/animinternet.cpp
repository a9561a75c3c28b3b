#include "game/menu/animinternet.h"

namespace kalameh {

void animinternet::Start() { animator(); }

void animinternet::playAnimAds() {
  if (platform::Animator* a = animator()) a->Play("internet");
}

platform::Animator* animinternet::animator() {
  if (!_animator) _animator = GetComponent<platform::Animator>();
  return _animator.get();
}

}  // namespace kalameh
