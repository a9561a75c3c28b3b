#include "game/menu/animCloseAds.h"

namespace kalameh {

void animCloseAds::Start() { animator(); }

void animCloseAds::playAnimAds() {
  if (platform::Animator* a = animator()) a->Play("closeAds");
}

platform::Animator* animCloseAds::animator() {
  if (!_animator) _animator = GetComponent<platform::Animator>();
  return _animator.get();
}

}  // namespace kalameh
