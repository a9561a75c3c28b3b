#pragma once
// RawImage: draws a picture as it is, stretched over its object's RectTransform (the view
// that presents a picture received at run time, such as an advertisement's). With no
// picture it draws nothing. It never takes presses.

#include "platform/object/Component.h"
#include "platform/ui/Picture.h"

namespace platform {

class RawImage : public Component {
 public:
  const Picture& picture() const { return picture_; }
  void setPicture(Picture picture) { picture_ = std::move(picture); }

 private:
  Picture picture_;
};

}  // namespace platform
