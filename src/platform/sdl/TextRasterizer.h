#pragma once
// TextRasterizer: turns a label's text, or an emoji sequence, into one picture.
//
// Text: each line is laid out by BidiLayout, every run cut by the face covering it,
// every piece shaped by SDL_ttf (HarfBuzz) in its run's direction — script "Arab" for
// right-to-left runs — and the pieces are set side by side on one baseline, left to
// right as BidiLayout ordered them. Lines are centred on each other. The glyphs are
// white, so one picture serves every colour (the renderer tints it).
//
// Lines break at '\n'; given a width, a paragraph also wraps between words (at spaces,
// never inside a word) to stay inside it, and the size goes down until the text fits:
// no line wider than the width and, when it wraps, no taller than the height. The lines
// of one paragraph all keep the paragraph's direction.
//
// Emoji: the colour emoji font drawn at its one bitmap strike, in its own colours; the
// renderer scales it to the size the layout asks for.
//
// Both return a new surface the caller frees (SDL_FreeSurface), or nullptr when there
// is nothing to draw or no font.

#include <string>
#include <vector>

#include "platform/sdl/BidiLayout.h"

struct SDL_Surface;

namespace platform::sdl {

class SdlFonts;

class TextRasterizer {
 public:
  // The smallest size the fitting goes down to, in pixels per em.
  static constexpr int kSmallestSize = 6;

  explicit TextRasterizer(SdlFonts& fonts) : fonts_(fonts) {}

  // maxWidth / maxHeight in pixels; 0 for no limit.
  SDL_Surface* RenderText(const std::string& text, BaseDirection base, int pixelSize, int maxWidth = 0,
                          int maxHeight = 0);
  SDL_Surface* RenderEmoji(const std::string& sequence);
  // The width of one line (no '\n') in pixels, as RenderText would draw it.
  int LineWidth(const std::string& line, BaseDirection base, int pixelSize);

 private:
  struct Line {
    std::string text;
    BaseDirection base;
  };
  std::vector<Line> layOut(const std::string& text, BaseDirection base, int pixelSize, int maxWidth);
  void wrapParagraph(const std::string& paragraph, BaseDirection base, int pixelSize, int maxWidth,
                     std::vector<Line>& out);
  bool fits(const std::vector<Line>& lines, int pixelSize, int maxWidth, int maxHeight);
  SDL_Surface* renderLine(const std::string& line, BaseDirection base, int pixelSize);

  SdlFonts& fonts_;
};

}  // namespace platform::sdl
