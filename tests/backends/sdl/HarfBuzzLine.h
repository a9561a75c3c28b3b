#pragma once
// Shapes a laid-out line with HarfBuzz directly, the way the renderer has SDL_ttf shape
// it (each face piece in its run's direction, script "Arab" for right-to-left runs and
// the Arabic face), so tests can see the glyphs and where they land.

#include <hb.h>

#include <map>
#include <string>
#include <vector>

#include "backends/sdl/BidiLayout.h"
#include "backends/sdl/FontFiles.h"
#include "backends/sdl/SdlFonts.h"

namespace kalameh::test {

struct PlacedGlyph {
  platform::sdl::Face face;
  unsigned glyph;
  std::size_t logical;  // the character of the line it came from
  int x;                // pen position from the line's left, in font units
};

class HarfBuzzLine {
 public:
  HarfBuzzLine() {
    fonts_[platform::sdl::Face::Arabic] = open(platform::sdl::FontFiles::Arabic());
    fonts_[platform::sdl::Face::Latin] = open(platform::sdl::FontFiles::Latin());
  }
  ~HarfBuzzLine() {
    for (auto& [face, font] : fonts_) hb_font_destroy(font);
  }
  HarfBuzzLine(const HarfBuzzLine&) = delete;
  HarfBuzzLine& operator=(const HarfBuzzLine&) = delete;

  // The glyphs of the line, left to right on screen.
  std::vector<PlacedGlyph> Shape(const std::string& line, platform::sdl::BaseDirection base) {
    std::vector<PlacedGlyph> out;
    int pen = 0;
    for (const auto& run : platform::sdl::BidiLayout::VisualRuns(line, base))
      for (const auto& piece : sdlFonts_.SplitByFace(run)) shapePiece(piece, out, pen);
    return out;
  }
  // The glyph a character has on its own (no joining).
  unsigned NominalGlyph(platform::sdl::Face face, char32_t c) {
    hb_codepoint_t g = 0;
    hb_font_get_nominal_glyph(fonts_[face], c, &g);
    return g;
  }

 private:
  static hb_font_t* open(const std::string& path) {
    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* font = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
  }

  void shapePiece(const platform::sdl::FaceRun& piece, std::vector<PlacedGlyph>& out, int& pen) {
    hb_buffer_t* buffer = hb_buffer_create();
    const auto* text = reinterpret_cast<const uint32_t*>(piece.text.data());
    const int n = static_cast<int>(piece.text.size());
    hb_buffer_add_utf32(buffer, text, n, 0, n);
    hb_buffer_set_direction(buffer, piece.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    bool arab = piece.rightToLeft || piece.face == platform::sdl::Face::Arabic;
    hb_buffer_set_script(buffer, arab ? HB_SCRIPT_ARABIC : HB_SCRIPT_LATIN);
    hb_shape(fonts_[piece.face], buffer, nullptr, 0);
    unsigned count = 0;
    hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned i = 0; i < count; ++i) {
      out.push_back({piece.face, info[i].codepoint, piece.logicalStart + info[i].cluster, pen + pos[i].x_offset});
      pen += pos[i].x_advance;
    }
    hb_buffer_destroy(buffer);
  }

  platform::sdl::SdlFonts sdlFonts_;
  std::map<platform::sdl::Face, hb_font_t*> fonts_;
};

}  // namespace kalameh::test
