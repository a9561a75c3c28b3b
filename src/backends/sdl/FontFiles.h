#pragma once
// Where the fonts come from: Debian's fonts-noto-core and fonts-noto-color-emoji.
// KALAMEH_FONT_DIR, when set, names another folder holding the same files.

#include <string>

namespace platform::sdl {

struct FontFiles {
  static std::string Arabic();  // Noto Sans Arabic: Persian letters and digits
  static std::string Latin();   // Noto Sans: Latin letters, which the Arabic face lacks
  static std::string Emoji();   // Noto Color Emoji: colour bitmaps at one strike
  // The emoji font's only bitmap size, in pixels per em.
  static constexpr int kEmojiStrike = 109;
};

}  // namespace platform::sdl
