#pragma once
// Viewport: where the 1080 x 1920 canvas lands in a picture of some pixel size — scaled
// to fit whole and centred, with bars (letterboxing) on the sides that are left over.
// Canvas points have their origin at the centre and y up; pixels start at the top left
// with y down.

#include "platform/object/Vec.h"

namespace platform::sdl {

class Viewport {
 public:
  static constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;

  Viewport(int pixelWidth, int pixelHeight);

  // Pixels per canvas unit.
  float scale() const { return scale_; }
  Vec2 toPixels(Vec2 canvasPoint) const;
  Vec2 toCanvas(Vec2 pixel) const;
  // The canvas's rectangle in pixels: left, top, width, height.
  float left() const { return left_; }
  float top() const { return top_; }
  float width() const { return kCanvasWidth * scale_; }
  float height() const { return kCanvasHeight * scale_; }
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }

 private:
  int pixelWidth_, pixelHeight_;
  float scale_, left_, top_;
};

}  // namespace platform::sdl
