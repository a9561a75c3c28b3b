/*
 * Fits the canvas to a pixel size once, at construction; toPixels() and toCanvas() then apply that
 * scale and offset in opposite directions.
 */
#include "backends/sdl/Viewport.h"

#include <algorithm>

namespace platform::sdl {

// Sizes below 1 become 1, keeping scale_ above zero for the divisions.
Viewport::Viewport(int pixelWidth, int pixelHeight)
    : pixelWidth_(std::max(pixelWidth, 1)), pixelHeight_(std::max(pixelHeight, 1)) {
  const auto width = static_cast<float>(pixelWidth_), height = static_cast<float>(pixelHeight_);
  // 1920 x 1080 gives min(1.78, 0.5625) = 0.5625, so left_ is 656.25.
  scale_ = std::min(width / kCanvasWidth, height / kCanvasHeight);
  canvasHeight_ = std::max(kCanvasHeight, height / scale_);
  left_ = (width - kCanvasWidth * scale_) / 2;
  top_ = (height - canvasHeight_ * scale_) / 2;
}

Vec2 Viewport::toPixels(Vec2 p) const {
  return {left_ + (p.x + kCanvasWidth / 2) * scale_, top_ + (canvasHeight_ / 2 - p.y) * scale_};
}

Vec2 Viewport::toCanvas(Vec2 px) const {
  return {(px.x - left_) / scale_ - kCanvasWidth / 2, canvasHeight_ / 2 - (px.y - top_) / scale_};
}

}  // namespace platform::sdl
