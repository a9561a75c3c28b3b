#pragma once
// EmojiFont: asks the game's colour emoji font (Noto Color Emoji, through SDL_ttf) which
// code points of a picture's emoji sequence it cannot draw.
//
// Joiners and presentation selectors only glue or style the glyphs around them and are
// not glyphs of their own, so they are not asked about.

#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sdl/FontFiles.h"

namespace kalameh::test {

class EmojiFont {
 public:
  explicit EmojiFont(const std::string& file = platform::sdl::FontFiles::Emoji()) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    font_.reset(TTF_OpenFont(file.c_str(), platform::sdl::FontFiles::kEmojiStrike));
    if (!font_) throw std::runtime_error(file + " cannot be opened: " + TTF_GetError());
  }

  // The code points of the UTF-8 sequence that the font has no glyph for, in order;
  // a byte sequence that is not UTF-8 reports U+FFFD.
  std::vector<char32_t> missing(const std::string& sequence) const {
    std::vector<char32_t> absent;
    for (char32_t c : CodePoints(sequence))
      if (!IsGlue(c) && (c == 0xFFFD || !TTF_GlyphIsProvided32(font_.get(), static_cast<Uint32>(c)))) absent.push_back(c);
    return absent;
  }

  static bool IsGlue(char32_t c) { return c == 0x200D || c == 0xFE0F || c == 0xFE0E; }

  static std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
      unsigned char b = static_cast<unsigned char>(text[i]);
      int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
      if (extra < 0 || i + extra >= text.size()) {
        out.push_back(0xFFFD);
        ++i;
        continue;
      }
      char32_t c = extra == 0 ? b : b & (0x3F >> extra);
      bool good = true;
      for (int k = 1; k <= extra; ++k) {
        unsigned char n = static_cast<unsigned char>(text[i + k]);
        if ((n & 0xC0) != 0x80) good = false;
        c = (c << 6) | (n & 0x3F);
      }
      out.push_back(good ? c : 0xFFFD);
      i += good ? extra + 1 : 1;
    }
    return out;
  }

 private:
  struct Closer {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
  };
  std::unique_ptr<TTF_Font, Closer> font_;
};

}  // namespace kalameh::test
