#pragma once
// BidiLayout: the bidirectional part of laying out one line of text, with FriBidi.
//
// The line gets its embedding levels (base right to left for the right-to-left label,
// or taken from the first strong letter), is cut into runs of equal level, and the runs
// are put into visual order by the Unicode rule L2 (from the highest level down to the
// lowest odd one, every stretch of runs at that level or above is reversed). The runs
// come back from left to right, each still in logical order: never hand reordered text
// to the shaper. Joiners and non-joiners stay inside their run.

#include <string>
#include <vector>

#include "backends/sdl/BidiRun.h"

namespace platform::sdl {

enum class BaseDirection { RightToLeft, LeftToRight, FromText };

class BidiLayout {
 public:
  // The runs of one line (no line breaks inside), left to right on screen.
  static std::vector<BidiRun> VisualRuns(const std::u32string& line, BaseDirection base);
  static std::vector<BidiRun> VisualRuns(const std::string& utf8Line, BaseDirection base);

  // The paragraph's direction: the base asked for, or for FromText the direction of
  // its first strong letter (left to right when it has none). Lines wrapped from one
  // paragraph all take the paragraph's direction.
  static BaseDirection Resolve(const std::string& utf8Paragraph, BaseDirection base);

  static std::u32string ToUtf32(const std::string& utf8);
  static std::string ToUtf8(const std::u32string& text);
};

}  // namespace platform::sdl
