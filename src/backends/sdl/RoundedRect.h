#pragma once
// RoundedRect: how round the renderer draws the corners of a plain rectangle. Panels and
// buttons are drawn as rounded boxes (RoundedBoxTexture), so the game needs no artwork
// for them.

#include "platform/object/Vec.h"

namespace platform::sdl {

class RoundedRect {
 public:
  // The corner radius the renderer gives a plain rectangle of this size: a fifth of the
  // shorter side, at most 36 units; none for one that spans the whole canvas width or
  // height (backdrops and strips stay square at the screen's edges).
  static float RadiusFor(Vec2 size);
};

}  // namespace platform::sdl
