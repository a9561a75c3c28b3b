/*
 * Checks all three conditions at press time, then runs onClick or nothing.
 */
#include "platform/ui/Button.h"

namespace platform {

bool Button::actsOnPress() const {
  return interactable_ && enabled() && gameObject().activeInHierarchy();
}

void Button::Press() {
  if (actsOnPress()) onClick.Invoke();
}

}  // namespace platform
