/*
 * Holds the visible size and insets and passes them on to the root canvases.
 */
#include "platform/ui/Screen.h"

#include <algorithm>

#include "platform/object/RectTransform.h"
#include "platform/ui/Canvas.h"

namespace platform {

void Screen::set(Vec2 size, float insetTop, float insetBottom) {
  // The width given is ignored: 1200 by 1600 becomes 1080 by 1920, while 1080 by 2400 stays.
  const Vec2 seen{kLayoutSize.x, std::max(size.y, kLayoutSize.y)};
  const float top = std::max(insetTop, 0.0f), bottom = std::max(insetBottom, 0.0f);
  // Compared after clamping, so a change that clamps away causes no new layout.
  if (seen == size_ && top == insetTop_ && bottom == insetBottom_) return;
  size_ = seen;
  insetTop_ = top;
  insetBottom_ = bottom;
  for (std::size_t i = 0; i < engine_.rootCount(); ++i) {
    GameObject& root = engine_.root(i);
    RectTransform* rect = root.rectTransform();
    if (rect && root.GetComponent<Canvas>()) fit(*rect);
  }
}

void Screen::fit(RectTransform& canvasRect) const {
  canvasRect.setSizeDelta({canvasRect.sizeDelta().x, size_.y});
  canvasRect.setInsets(insetTop_, insetBottom_);
}

}  // namespace platform
