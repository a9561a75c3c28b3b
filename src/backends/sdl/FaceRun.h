#pragma once
// FaceRun: a piece of a BidiRun that one font face covers; the unit SDL_ttf shapes.

#include <cstddef>
#include <string>

namespace platform::sdl {

enum class Face { Arabic, Latin };

struct FaceRun {
  std::u32string text;  // logical order
  bool rightToLeft = false;
  Face face = Face::Arabic;
  std::size_t logicalStart = 0;  // in the line's characters
};

}  // namespace platform::sdl
