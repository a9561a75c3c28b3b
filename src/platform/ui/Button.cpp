/*
 * Decides whether a press may act and how large an area around the button takes it.
 */
#include "platform/ui/Button.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"

namespace platform {

bool Button::actsOnPress() const {
  return interactable_ && enabled() && gameObject().activeInHierarchy();
}

void Button::Press() {
  if (actsOnPress()) onClick.Invoke();
}

Vec2 Button::hitSize() const {
  const RectTransform* rect = gameObject().rectTransform();
  const Vec2 drawn = rect ? rect->sizeDelta() : Vec2{0, 0};
  // A 60 by 200 rectangle with a least size of 100 by 100 gives 100 by 200.
  return {std::max(drawn.x, minHitSize_.x), std::max(drawn.y, minHitSize_.y)};
}

}  // namespace platform
