#pragma once
// Image: draws a picture (or, with no picture, a plain rectangle) tinted by a colour,
// over its object's RectTransform. A disabled image (Component::setEnabled(false)) is not
// drawn and blocks nothing.
//
// An image marked to block presses (the backdrop of a modal panel) takes every press
// that lands on it while it is drawn, and does nothing with it, so the elements beneath
// stay untouched.

#include "platform/object/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/Picture.h"

namespace platform {

class Image : public Component {
 public:
  const Picture& picture() const { return picture_; }
  void setPicture(Picture picture) { picture_ = std::move(picture); }
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  bool blocksPresses() const { return blocksPresses_; }
  void setBlocksPresses(bool blocks) { blocksPresses_ = blocks; }

 private:
  Picture picture_;
  Color color_ = Color::White();
  bool blocksPresses_ = false;
};

}  // namespace platform
