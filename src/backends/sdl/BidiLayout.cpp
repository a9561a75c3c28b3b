/*
 * Turns a line into runs ready for shaping, in three stages: FriBidi gives each character a level,
 * neighbours of equal level are joined, and the joined runs are reordered for the screen. UTF-8
 * text is decoded first, so positions count characters and not bytes. Resolve stands apart from
 * these stages and settles only a paragraph's direction.
 */
#include "backends/sdl/BidiLayout.h"

#include <fribidi.h>

#include <algorithm>

#include "platform/text/Utf.h"

namespace platform::sdl {

namespace {

struct LevelRun {
  std::size_t start, end;  // [start, end) in characters
  FriBidiLevel level;
};

FriBidiParType ParagraphType(BaseDirection base) {
  switch (base) {
    case BaseDirection::RightToLeft:
      return FRIBIDI_PAR_RTL;
    case BaseDirection::LeftToRight:
      return FRIBIDI_PAR_LTR;
    case BaseDirection::FromText:
      break;
  }
  // The neutral type leaves the choice to FriBidi, which goes by the first strong letter.
  return FRIBIDI_PAR_ON;
}

std::vector<FriBidiLevel> EmbeddingLevels(const std::u32string& line, BaseDirection base) {
  const auto n = static_cast<FriBidiStrIndex>(line.size());
  std::vector<FriBidiChar> chars(line.begin(), line.end());
  std::vector<FriBidiCharType> types(line.size());
  std::vector<FriBidiBracketType> brackets(line.size());
  std::vector<FriBidiLevel> levels(line.size());
  fribidi_get_bidi_types(chars.data(), n, types.data());
  // The bracket lookup reads the character types, so those must be filled in first.
  fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
  FriBidiParType parType = ParagraphType(base);
  // Success returns the highest level plus one, so zero can only mean failure.
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &parType, levels.data()) == 0)
    std::fill(levels.begin(), levels.end(), FriBidiLevel{0});  // out of memory: show it as typed
  return levels;
}

std::vector<LevelRun> RunsOfEqualLevel(const std::vector<FriBidiLevel>& levels) {
  std::vector<LevelRun> runs;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // A run opens empty and the next line stretches it over the character: levels 0 0 1 1 0 give
    // [0,2), [2,4) and [4,5).
    if (runs.empty() || runs.back().level != levels[i]) runs.push_back({i, i, levels[i]});
    runs.back().end = i + 1;
  }
  return runs;
}

// Rule L2 on whole runs: a run's characters stay in logical order for the shaper.
void ReorderRuns(std::vector<LevelRun>& runs) {
  if (runs.empty()) return;
  // The lowest odd level is that of the lowest level, rounded up to odd (in plain ints:
  // FriBidiLevel is a signed char).
  int highest = 0, lowest = 255;
  for (const LevelRun& r : runs) {
    highest = std::max(highest, int(r.level));
    lowest = std::min(lowest, int(r.level));
  }
  // Level 0 gives 1, 1 stays 1 and 2 gives 3, so a line wholly at level 2 is not reversed at all.
  const int lowestOdd = lowest | 1;
  // Runs A, B, C at levels 1, 2, 1: the pass for 2 reverses B alone, which changes nothing, and
  // the pass for 1 reverses all three into C, B, A.
  for (int level = highest; level >= lowestOdd && level > 0; --level) {
    for (auto it = runs.begin(); it != runs.end();) {
      if (it->level < level) {
        ++it;
        continue;
      }
      auto end = std::find_if(it, runs.end(), [level](const LevelRun& r) { return r.level < level; });
      std::reverse(it, end);
      // Go on behind the reversed stretch, or its runs would be reversed again in the same pass.
      it = end;
    }
  }
}

}  // namespace

std::vector<BidiRun> BidiLayout::VisualRuns(const std::u32string& line, BaseDirection base) {
  std::vector<LevelRun> runs = RunsOfEqualLevel(EmbeddingLevels(line, base));
  ReorderRuns(runs);
  std::vector<BidiRun> out;
  out.reserve(runs.size());
  // The start is still the run's place in the unreordered line, so substr cuts the right
  // characters after the reordering.
  for (const LevelRun& r : runs) out.push_back({line.substr(r.start, r.end - r.start), r.level % 2 == 1, r.start});
  return out;
}

std::vector<BidiRun> BidiLayout::VisualRuns(const std::string& utf8Line, BaseDirection base) {
  return VisualRuns(ToUtf32(utf8Line), base);
}

BaseDirection BidiLayout::Resolve(const std::string& utf8Paragraph, BaseDirection base) {
  if (base != BaseDirection::FromText) return base;
  std::u32string text = ToUtf32(utf8Paragraph);
  std::vector<FriBidiChar> chars(text.begin(), text.end());
  std::vector<FriBidiCharType> types(text.size());
  fribidi_get_bidi_types(chars.data(), static_cast<FriBidiStrIndex>(chars.size()), types.data());
  FriBidiParType dir = fribidi_get_par_direction(types.data(), static_cast<FriBidiStrIndex>(types.size()));
  // Text without a strong letter comes back as neutral, which counts as left to right here.
  return dir == FRIBIDI_PAR_RTL ? BaseDirection::RightToLeft : BaseDirection::LeftToRight;
}

std::u32string BidiLayout::ToUtf32(const std::string& utf8) {
  // FriBidi's decoder takes malformed bytes as they come rather than failing, so a
  // damaged text still shows what it can.
  std::vector<FriBidiChar> out(utf8.size() + 1);
  // Each character takes at least one byte, so a slot per byte is enough; n is the number of slots
  // filled.
  FriBidiStrIndex n = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, utf8.data(),
                                                 static_cast<FriBidiStrIndex>(utf8.size()), out.data());
  return std::u32string(out.begin(), out.begin() + std::max<FriBidiStrIndex>(n, 0));
}

std::string BidiLayout::ToUtf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

}  // namespace platform::sdl
