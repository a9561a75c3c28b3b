/*
 * Derives a corner radius from a rectangle's absolute sides, so negative sizes round alike.
 */
#include "backends/sdl/RoundedRect.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl/Viewport.h"

namespace platform::sdl {

float RoundedRect::RadiusFor(Vec2 size) {
  float w = std::abs(size.x), h = std::abs(size.y);
  if (w >= Viewport::kCanvasWidth || h >= Viewport::kCanvasHeight) return 0;
  // Sides of 300 and 200 give 40, cut to 36.
  return std::min(std::min(w, h) / 5, 36.0f);
}

}  // namespace platform::sdl
