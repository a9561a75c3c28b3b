#include "game/menu/animhelpMenu.h"

#include "platform/anim/Animator.h"

namespace kalameh {

void animhelpMenu::helpClick() { Fire("help1"); }

void animhelpMenu::helpclose() { Fire("help2"); }

void animhelpMenu::Fire(const char* trigger) {
  if (platform::Animator* animator = GetComponent<platform::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace kalameh
