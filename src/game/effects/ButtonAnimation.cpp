/*
 * Scales a button up and back on a press, hooking itself up in Awake unless the scene already did.
 */
#include "game/effects/ButtonAnimation.h"

#include "platform/tween/TweenShortcuts.h"

namespace kalameh {

bool ButtonAnimation::boundByScene(const platform::Button& button) const {
  for (const platform::ButtonBinding& binding : button.onClick.bindings())
    if (binding.target.get() == this && binding.operation == "Anim") return true;
  return false;
}

void ButtonAnimation::Awake() {
  btn = GetComponent<platform::Button>();
  platform::Button* button = btn.get();
  if (!button || boundByScene(*button)) return;
  platform::Ref<ButtonAnimation> self(this);
  // The listener holds a Ref, so a press after this component is gone does nothing.
  button->onClick.AddListener([self] {
    if (ButtonAnimation* animation = self.get()) animation->Anim();
  });
}

void ButtonAnimation::Anim() {
  platform::DOScale(transform(), upScale, kHalfBounce);
  // Both tweens are created now; the delay holds the shrink back until the growth ends.
  platform::DOScale(transform(), platform::Vec3{1, 1, 1}, kHalfBounce).SetDelay(kHalfBounce);
}

}  // namespace kalameh
