#include "backends/sdl/RoundedRect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "backends/sdl/Viewport.h"

namespace platform::sdl {

float RoundedRect::RadiusFor(Vec2 size) {
  float w = std::abs(size.x), h = std::abs(size.y);
  if (w >= Viewport::kCanvasWidth || h >= Viewport::kCanvasHeight) return 0;
  return std::min(std::min(w, h) / 5, 36.0f);
}

std::vector<Vec2> RoundedRect::Outline(Vec2 size, float radius, int segments) {
  float hw = std::abs(size.x) / 2, hh = std::abs(size.y) / 2;
  radius = std::clamp(radius, 0.0f, std::min(hw, hh));
  if (radius <= 0) return {{hw, -hh}, {hw, hh}, {-hw, hh}, {-hw, -hh}};
  // Corner centres counter-clockwise from bottom-right, each with the angle it starts at.
  const Vec2 centres[4] = {{hw - radius, -hh + radius},
                           {hw - radius, hh - radius},
                           {-hw + radius, hh - radius},
                           {-hw + radius, -hh + radius}};
  std::vector<Vec2> out;
  segments = std::max(segments, 1);
  for (int corner = 0; corner < 4; ++corner) {
    float start = -std::numbers::pi_v<float> / 2 + static_cast<float>(corner) * std::numbers::pi_v<float> / 2;
    for (int i = 0; i <= segments; ++i) {
      float a = start + (std::numbers::pi_v<float> / 2) * static_cast<float>(i) / static_cast<float>(segments);
      out.push_back({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
    }
  }
  return out;
}

}  // namespace platform::sdl
