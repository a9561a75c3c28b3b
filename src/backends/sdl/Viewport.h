#pragma once
// Viewport: where the canvas lands in a picture of some pixel size. The canvas is 1080
// units across; a picture taller than 9:16 shows it that wide, as tall as the picture
// (the canvas grows in height with the screen), and a wider one shows the 1080 x 1920
// layout whole and centred, with bars at the sides. Canvas points have their origin at
// the centre and y up; pixels start at the top left with y down.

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
  // The part of the canvas in view, in canvas units: 1080 across, 1920 or more high.
  Vec2 canvasSize() const { return {kCanvasWidth, canvasHeight_}; }
  // The canvas's rectangle in pixels: left, top, width, height.
  float left() const { return left_; }
  float top() const { return top_; }
  float width() const { return kCanvasWidth * scale_; }
  float height() const { return canvasHeight_ * scale_; }
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }

 private:
  int pixelWidth_, pixelHeight_;
  float scale_, canvasHeight_, left_, top_;
};

}  // namespace platform::sdl
