#include "game/menu/animseting.h"

#include "platform/anim/Animator.h"

namespace kalameh {

void animseting::settingClick() { Fire("settingstart"); }

void animseting::settingclose() { Fire("settingclose"); }

void animseting::Fire(const char* trigger) {
  if (platform::Animator* animator = GetComponent<platform::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace kalameh
