#pragma once
// BidiRun: a stretch of a line's text at one embedding level, as BidiLayout hands it out.

#include <cstddef>
#include <string>

namespace platform::sdl {

struct BidiRun {
  // The run's characters in logical order (as typed): the shaper takes them this way
  // and lays them out in the run's own direction.
  std::u32string text;
  // Odd embedding level: shaped right to left (script "Arab").
  bool rightToLeft = false;
  // Where the run starts in the line's text, in characters (code points).
  std::size_t logicalStart = 0;
};

}  // namespace platform::sdl
