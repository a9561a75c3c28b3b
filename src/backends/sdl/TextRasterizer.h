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
// of one paragraph all keep the paragraph's direction. The size goes no lower than the
// smallest size asked for; text that still does not fit there keeps the lines the
// height holds, and a line cut short (or too wide) ends in an ellipsis "…" after its
// last whole word that fits (or its last letters, for one word alone too wide).
//
// Emoji: the colour emoji font drawn at its one bitmap strike, in its own colours, with
// straight alpha (see StraightAlpha); the renderer scales it to the size the layout asks for.
//
// Both return a new surface the caller frees (SDL_FreeSurface), or nullptr when there
// is nothing to draw or no font.

#include <string>
#include <vector>

#include "backends/sdl/BidiLayout.h"

struct SDL_Surface;

namespace platform::sdl {

class SdlFonts;

class TextRasterizer {
 public:
  // The smallest size the fitting goes down to, in pixels per em.
  static constexpr int kSmallestSize = 6;

  // One line as it is drawn: its text and the direction it is laid out in.
  struct Line {
    std::string text;
    BaseDirection base;
  };
  // The lines a text is drawn as, and the size they are drawn at.
  struct Fitted {
    std::vector<Line> lines;
    int pixelSize;
  };

  explicit TextRasterizer(SdlFonts& fonts) : fonts_(fonts) {}

  // What RenderText draws: the wrapped (and, when it must be, cut) lines and their size.
  Fitted Fit(const std::string& text, BaseDirection base, int pixelSize, int maxWidth = 0, int maxHeight = 0,
             int smallestSize = kSmallestSize);

  // maxWidth / maxHeight in pixels; 0 for no limit. smallestSize: the size the fitting
  // stops at, in pixels per em (never below kSmallestSize).
  SDL_Surface* RenderText(const std::string& text, BaseDirection base, int pixelSize, int maxWidth = 0,
                          int maxHeight = 0, int smallestSize = kSmallestSize);
  SDL_Surface* RenderEmoji(const std::string& sequence);
  // The width of one line (no '\n') in pixels, as RenderText would draw it.
  int LineWidth(const std::string& line, BaseDirection base, int pixelSize);

 private:
  std::vector<Line> layOut(const std::string& text, BaseDirection base, int pixelSize, int maxWidth);
  void wrapParagraph(const std::string& paragraph, BaseDirection base, int pixelSize, int maxWidth,
                     std::vector<Line>& out);
  bool fits(const std::vector<Line>& lines, int pixelSize, int maxWidth, int maxHeight);
  void cutToFit(std::vector<Line>& lines, int pixelSize, int maxWidth, int maxHeight);
  std::string withEllipsis(const std::string& line, BaseDirection base, int pixelSize, int maxWidth);
  SDL_Surface* renderLine(const std::string& line, BaseDirection base, int pixelSize);

  SdlFonts& fonts_;
};

}  // namespace platform::sdl
