#pragma once
// EmojiFont: asks the game's colour emoji font (Noto Color Emoji, through SDL_ttf) which
// code points of a picture's emoji sequence it cannot draw.
//
// Joiners and presentation selectors only glue or style the glyphs around them and are
// not glyphs of their own, so they are not asked about. The font also tells how many
// pictures it draws for a sequence, shaped as the game's text renderer shapes it: a
// joined sequence the font has no glyph for falls apart into its pieces.

#include <SDL_ttf.h>
#include <hb.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backends/sdl/FontFiles.h"

namespace kalameh::test {

class EmojiFont {
 public:
  explicit EmojiFont(const std::string& file = platform::sdl::FontFiles::Emoji()) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    font_.reset(TTF_OpenFont(file.c_str(), platform::sdl::FontFiles::kEmojiStrike));
    if (!font_) throw std::runtime_error(file + " cannot be opened: " + TTF_GetError());
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    shaper_.reset(hb_font_create(face));
    hb_face_destroy(face);
    hb_blob_destroy(blob);
  }

  // The code points of the UTF-8 sequence that the font has no glyph for, in order;
  // a byte sequence that is not UTF-8 reports U+FFFD.
  std::vector<char32_t> missing(const std::string& sequence) const {
    std::vector<char32_t> absent;
    for (char32_t c : CodePoints(sequence))
      if (!IsGlue(c) && (c == 0xFFFD || !TTF_GlyphIsProvided32(font_.get(), static_cast<Uint32>(c)))) absent.push_back(c);
    return absent;
  }

  // The glyphs that take room when the sequence is shaped with the font, left to right.
  std::size_t drawnGlyphs(const std::string& sequence) const {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, sequence.c_str(), static_cast<int>(sequence.size()), 0, static_cast<int>(sequence.size()));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shaper_.get(), buffer, nullptr, 0);
    unsigned count = 0;
    hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    std::size_t drawn = 0;
    for (unsigned i = 0; i < count; ++i)
      if (positions[i].x_advance > 0) ++drawn;
    hb_buffer_destroy(buffer);
    return drawn;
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
  struct Destroyer {
    void operator()(hb_font_t* f) const { hb_font_destroy(f); }
  };
  std::unique_ptr<TTF_Font, Closer> font_;
  std::unique_ptr<hb_font_t, Destroyer> shaper_;
};

}  // namespace kalameh::test
