#pragma once
// RoundedRect: the outline of a rectangle with rounded corners, in the rectangle's own
// units (centre at the origin), for the renderer to fill. Panels and buttons are drawn
// this way, so the game needs no artwork for them.

#include <vector>

#include "platform/object/Vec.h"

namespace platform::sdl {

class RoundedRect {
 public:
  // The corner radius the renderer gives a plain rectangle of this size: a fifth of the
  // shorter side, at most 36 units; none for one that spans the whole canvas width or
  // height (backdrops and strips stay square at the screen's edges).
  static float RadiusFor(Vec2 size);
  // The outline counter-clockwise, `segments` points per corner; a radius of 0 gives
  // the four corners. The radius is clamped to half the shorter side.
  static std::vector<Vec2> Outline(Vec2 size, float radius, int segments = 8);
};

}  // namespace platform::sdl
