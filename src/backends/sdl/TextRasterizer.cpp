/*
 * Lays text out into lines, shrinks or cuts them until they fit, and draws them into one surface.
 * RenderText first has Fit settle the lines and the size, then renderLine draws each line from its
 * shaped pieces, and Stack joins several lines. Measuring in LineWidth follows the same path of
 * runs, faces and shaping as drawing, and the two must stay in step or wrapped lines would miss
 * their width. Surfaces pass from step to step, and the step that copies one frees it.
 */
#include "backends/sdl/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "backends/sdl/SdlFonts.h"
#include "backends/sdl/StraightAlpha.h"

namespace platform::sdl {

namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

// A drawn piece waiting to be placed; renderLine frees its surface. The ascent is copied because
// the font may be closed by a later request before the piece is placed.
struct Piece {
  SDL_Surface* surface;
  int ascent;
};

// A side of 0 is raised to 1. The fill is white with zero alpha, so scaling the picture with a
// linear filter does not mix black into the glyphs' edges.
SDL_Surface* NewSurface(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
  return s;
}

// Copies exactly (no blending), so the glyphs' white and their coverage stay as drawn.
void Place(SDL_Surface* piece, SDL_Surface* onto, int x, int y) {
  SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
  SDL_Rect at{x, y, piece->w, piece->h};
  SDL_BlitSurface(piece, nullptr, onto, &at);
}

// Direction and script are kept on the font, which other runs share, so they are set again before
// each measuring or drawing. A left-to-right run in the Arabic face, such as digits, still gets
// the script "Arab".
void SetShaping(TTF_Font* font, const FaceRun& run) {
  TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, run.rightToLeft || run.face == Face::Arabic ? "Arab" : "Latn");
}

SDL_Surface* ShapePiece(TTF_Font* font, const FaceRun& run) {
  SetShaping(font, run);
  return TTF_RenderUTF8_Blended(font, BidiLayout::ToUtf8(run.text).c_str(), kWhite);
}

SDL_Surface* Stack(const std::vector<SDL_Surface*>& lines) {
  int w = 0, h = 0;
  for (SDL_Surface* l : lines) {
    w = std::max(w, l->w);
    h += l->h;
  }
  SDL_Surface* out = NewSurface(w, h);
  int y = 0;
  for (SDL_Surface* l : lines) {
    if (out) Place(l, out, (w - l->w) / 2, y);
    y += l->h;
    SDL_FreeSurface(l);
  }
  return out;
}

std::vector<std::string> Paragraphs(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // The test includes the end of the text, so a closing newline yields a last empty paragraph:
  // "a\n" gives "a" and "". Empty text gives one empty paragraph.
  while (start <= text.size()) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// Two spaces in a row give an empty word between them, so joining the words with single spaces
// restores the original spacing.
std::vector<std::string> Words(const std::string& paragraph) {
  std::vector<std::string> out(1);
  for (char c : paragraph) {
    if (c == ' ')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

}  // namespace

SDL_Surface* TextRasterizer::renderLine(const std::string& line, BaseDirection base, int pixelSize) {
  std::vector<Piece> pieces;
  int width = 0, ascent = 0, descent = 0;
  for (const BidiRun& run : BidiLayout::VisualRuns(line, base)) {
    for (const FaceRun& piece : fonts_.SplitByFace(run)) {
      TTF_Font* font = fonts_.font(piece.face, pixelSize);
      SDL_Surface* s = font ? ShapePiece(font, piece) : nullptr;
      // A piece that cannot be drawn is left out and takes no width; the rest of the line closes
      // up.
      if (!s) continue;
      pieces.push_back({s, TTF_FontAscent(font)});
      width += s->w;
      ascent = std::max(ascent, TTF_FontAscent(font));
      descent = std::max(descent, s->h - TTF_FontAscent(font));
    }
  }
  // An empty line still takes a line's height, so blank lines keep their place.
  if (pieces.empty()) {
    TTF_Font* font = fonts_.font(Face::Arabic, pixelSize);
    return font ? NewSurface(1, TTF_FontHeight(font)) : nullptr;
  }
  SDL_Surface* out = NewSurface(width, ascent + descent);
  int x = 0;
  for (const Piece& p : pieces) {
    // Lowering each piece by the difference in ascent puts all on one baseline: with ascents of 30
    // and 24, the second piece starts 6 pixels down.
    if (out) Place(p.surface, out, x, ascent - p.ascent);
    x += p.surface->w;
    SDL_FreeSurface(p.surface);
  }
  return out;
}

int TextRasterizer::LineWidth(const std::string& line, BaseDirection base, int pixelSize) {
  int width = 0;
  for (const BidiRun& run : BidiLayout::VisualRuns(line, base))
    for (const FaceRun& piece : fonts_.SplitByFace(run)) {
      TTF_Font* font = fonts_.font(piece.face, pixelSize);
      if (!font) continue;
      SetShaping(font, piece);
      int w = 0, h = 0;
      if (TTF_SizeUTF8(font, BidiLayout::ToUtf8(piece.text).c_str(), &w, &h) == 0) width += w;
    }
  return width;
}

// Fills each line greedily and starts a new one at the word that would pass maxWidth. A single
// word wider than that still gets a line of its own, which fits() then reports. The flag marks the
// first word because an empty line cannot: a paragraph with a leading space begins with an empty
// word.
void TextRasterizer::wrapParagraph(const std::string& paragraph, BaseDirection base, int pixelSize, int maxWidth,
                                   std::vector<Line>& out) {
  std::string line;
  bool first = true;
  for (const std::string& word : Words(paragraph)) {
    std::string longer = first ? word : line + " " + word;
    if (!first && LineWidth(longer, base, pixelSize) > maxWidth) {
      out.push_back({line, base});
      longer = word;
    }
    line = std::move(longer);
    first = false;
  }
  out.push_back({line, base});
}

std::vector<TextRasterizer::Line> TextRasterizer::layOut(const std::string& text, BaseDirection base, int pixelSize,
                                                         int maxWidth) {
  std::vector<Line> lines;
  for (const std::string& paragraph : Paragraphs(text)) {
    BaseDirection direction = BidiLayout::Resolve(paragraph, base);
    if (maxWidth > 0)
      wrapParagraph(paragraph, direction, pixelSize, maxWidth, lines);
    else
      lines.push_back({paragraph, direction});
  }
  return lines;
}

bool TextRasterizer::fits(const std::vector<Line>& lines, int pixelSize, int maxWidth, int maxHeight) {
  if (maxWidth > 0)
    for (const Line& l : lines)
      if (LineWidth(l.text, l.base, pixelSize) > maxWidth) return false;
  TTF_Font* font = fonts_.font(Face::Arabic, pixelSize);
  int height = font ? TTF_FontHeight(font) * static_cast<int>(lines.size()) : 0;
  // A single line passes whatever its height; only two or more are held to maxHeight. Three lines
  // of 40 make 120 and fail a limit of 100.
  return maxHeight <= 0 || lines.size() < 2 || height <= maxHeight;
}

// Shortens the line until it fits with the ellipsis: "one two three" is tried as "one two three…",
// "one two…", then "one…". When nothing is left, the bare ellipsis is returned without being
// measured.
std::string TextRasterizer::withEllipsis(const std::string& line, BaseDirection base, int pixelSize, int maxWidth) {
  std::string kept = line;
  while (!kept.empty()) {
    std::string cut = kept + "\u2026";
    if (LineWidth(cut, base, pixelSize) <= maxWidth) return cut;
    // Whole words go first; a word alone too wide loses its last letters.
    const std::size_t space = kept.find_last_of(' ');
    if (space != std::string::npos && space > 0) {
      // The spaces before the removed word go too, so the ellipsis follows a letter. If only
      // spaces come before it, the search finds nothing, the sum wraps to 0 and the whole text is
      // erased.
      kept.erase(kept.find_last_not_of(' ', space) + 1);
    } else {
      // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte, so a character is
      // removed whole and never split.
      std::size_t end = kept.size() - 1;
      while (end > 0 && (static_cast<unsigned char>(kept[end]) & 0xC0) == 0x80) --end;
      kept.erase(end);
    }
  }
  return "\u2026";
}

void TextRasterizer::cutToFit(std::vector<Line>& lines, int pixelSize, int maxWidth, int maxHeight) {
  TTF_Font* font = fonts_.font(Face::Arabic, pixelSize);
  const int lineHeight = std::max(font ? TTF_FontHeight(font) : pixelSize, 1);
  std::size_t keep = lines.size();
  // A height of 100 with lines of 40 keeps 2; at least one line stays however low the limit. The
  // clamp needs a non-empty list, which layOut provides, since even empty text gives one line.
  if (maxHeight > 0) keep = std::clamp<std::size_t>(static_cast<std::size_t>(maxHeight / lineHeight), 1, lines.size());
  const bool dropped = keep < lines.size();
  lines.resize(keep);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Line& l = lines[i];
    const bool tooWide = maxWidth > 0 && LineWidth(l.text, l.base, pixelSize) > maxWidth;
    // The last kept line gets an ellipsis when lines were dropped after it, even if it fits. With
    // no width limit its own width serves as the limit, so the ellipsis takes its room from the
    // words.
    if (tooWide || (dropped && i + 1 == lines.size()))
      l.text = withEllipsis(l.text, l.base, pixelSize, maxWidth > 0 ? maxWidth : LineWidth(l.text, l.base, pixelSize));
  }
}

TextRasterizer::Fitted TextRasterizer::Fit(const std::string& text, BaseDirection base, int pixelSize, int maxWidth,
                                           int maxHeight, int smallestSize) {
  // The floor never rises above the starting size, so a smallestSize of 40 with a pixelSize of 30
  // gives 30 and no shrinking. A starting size under kSmallestSize is kept as it is.
  const int floor = std::clamp(smallestSize, kSmallestSize, std::max(pixelSize, kSmallestSize));
  std::vector<Line> lines = layOut(text, base, pixelSize, maxWidth);
  while (pixelSize > floor && !fits(lines, pixelSize, maxWidth, maxHeight)) {
    // Whole-number division makes each step at least 1 smaller, so the loop ends: 20, 18, 16, 14,
    // 12, 10, 9, 8, 7, 6. The text is laid out afresh each time because smaller letters wrap at
    // other words.
    pixelSize = std::max(floor, pixelSize * 9 / 10);
    lines = layOut(text, base, pixelSize, maxWidth);
  }
  if (!fits(lines, pixelSize, maxWidth, maxHeight)) cutToFit(lines, pixelSize, maxWidth, maxHeight);
  return {std::move(lines), pixelSize};
}

SDL_Surface* TextRasterizer::RenderText(const std::string& text, BaseDirection base, int pixelSize, int maxWidth,
                                        int maxHeight, int smallestSize) {
  if (text.empty() || pixelSize < 1) return nullptr;
  const Fitted fitted = Fit(text, base, pixelSize, maxWidth, maxHeight, smallestSize);
  std::vector<SDL_Surface*> surfaces;
  for (const Line& l : fitted.lines)
    if (SDL_Surface* s = renderLine(l.text, l.base, fitted.pixelSize)) surfaces.push_back(s);
  if (surfaces.empty()) return nullptr;
  // A single line's surface is handed to the caller as it is; Stack frees the separate ones after
  // copying them.
  return surfaces.size() == 1 ? surfaces.front() : Stack(surfaces);
}

SDL_Surface* TextRasterizer::RenderEmoji(const std::string& sequence) {
  TTF_Font* font = fonts_.emoji();
  if (!font || sequence.empty()) return nullptr;
  // A picture of several emoji reads right to left like the Persian around it: the first
  // stands at the right. Joined sequences still shape into their one glyph.
  TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
  SDL_Surface* picture = TTF_RenderUTF8_Blended(font, sequence.c_str(), kWhite);
  // A failed drawing needs no check here: FromPremultiplied turns a null surface down, and the
  // null is then returned to the caller.
  StraightAlpha::FromPremultiplied(picture);
  return picture;
}

}  // namespace platform::sdl
