#include "game/menu/alarmAnim.h"

#include "platform/anim/Animator.h"

namespace kalameh {

void alarmAnim::alarmAnimation() {
  if (platform::Animator* animator = GetComponent<platform::Animator>()) animator->Play("alarm");
}

}  // namespace kalameh
