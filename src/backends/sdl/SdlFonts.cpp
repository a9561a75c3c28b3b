/*
 * Keeps a small set of open fonts keyed by face and pixel size, and uses it to choose the face
 * that draws each character. A request through font() stamps the entry with a rising counter, and
 * a miss on a full set closes the entry with the lowest stamp. SplitByFace tests characters
 * through covers(), which goes through the same set, so cutting a run can itself open one font and
 * close another. The emoji font is held apart from the set and is never closed to make room.
 */
#include "backends/sdl/SdlFonts.h"

#include <SDL_ttf.h>
#include <fribidi.h>

#include <algorithm>

#include "backends/sdl/FontFiles.h"
#include "platform/services/Log.h"

namespace platform::sdl {

namespace {

// Coverage is tested at this one size whatever size the text is drawn at, so the tests add at most
// one entry per face to the set.
constexpr int kCoverageSize = 32;

bool IsArabicScript(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
         (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) || c == 0x200C || c == 0x200D;
}

bool IsDigit(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

// Spaces, punctuation and marks take the face of the letters around them.
bool IsNeutral(char32_t c) {
  FriBidiCharType t = fribidi_get_bidi_type(c);
  return !IsDigit(c) && !FRIBIDI_IS_LETTER(t);
}

}  // namespace

SdlFonts::SdlFonts(Log* log) : log_(log) { TTF_Init(); }

// The fonts go before TTF_Quit, because they must not outlive the library that made them.
SdlFonts::~SdlFonts() {
  for (const Open& o : fonts_)
    if (o.font) TTF_CloseFont(o.font);
  if (emoji_) TTF_CloseFont(emoji_);
  TTF_Quit();
}

TTF_Font* SdlFonts::open(const std::string& path, int size) {
  TTF_Font* font = TTF_OpenFont(path.c_str(), size);
  // The list holds paths, not sizes, so the same file failing again at another size adds no second
  // message.
  if (!font && std::find(failed_.begin(), failed_.end(), path) == failed_.end()) {
    failed_.push_back(path);
    if (log_) log_->error("cannot open the font " + path + ": " + TTF_GetError());
  }
  return font;
}

TTF_Font* SdlFonts::font(Face face, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 1000);
  ++uses_;
  for (Open& o : fonts_)
    if (o.face == face && o.size == pixelSize) {
      o.lastUsed = uses_;
      return o.font;
    }
  // Room is made before the new entry is added, so the list never grows past kOpenSizes. An entry
  // whose font failed to open takes a place too.
  if (fonts_.size() >= kOpenSizes) closeOldest();
  TTF_Font* font = open(face == Face::Arabic ? FontFiles::Arabic() : FontFiles::Latin(), pixelSize);
  if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  fonts_.push_back({face, pixelSize, font, uses_});
  return font;
}

void SdlFonts::closeOldest() {
  // The list must not be empty here; font() calls this only when it is full. Each request has its
  // own stamp, so there are no ties.
  auto oldest = std::min_element(fonts_.begin(), fonts_.end(),
                                 [](const Open& a, const Open& b) { return a.lastUsed < b.lastUsed; });
  if (oldest->font) TTF_CloseFont(oldest->font);
  fonts_.erase(oldest);
}

int SdlFonts::openCount() const {
  int n = emoji_ ? 1 : 0;
  for (const Open& o : fonts_) n += o.font != nullptr;
  return n;
}

TTF_Font* SdlFonts::emoji() {
  if (!emojiTried_) {
    emojiTried_ = true;
    emoji_ = open(FontFiles::Emoji(), FontFiles::kEmojiStrike);
  }
  return emoji_;
}

bool SdlFonts::covers(Face face, char32_t c) {
  TTF_Font* f = font(face, kCoverageSize);
  return f && TTF_GlyphIsProvided32(f, c) != 0;
}

Face SdlFonts::preferredFace(char32_t c, Face current) {
  if (IsNeutral(c)) {
    if (covers(current, c)) return current;
  } else if (IsArabicScript(c) || IsDigit(c)) {
    // Digits of either script try the Arabic face first, so numbers match the letters beside them.
    if (covers(Face::Arabic, c)) return Face::Arabic;
  }
  if (covers(Face::Latin, c)) return Face::Latin;
  // A character neither face covers keeps the current face, so it does not cut the run.
  return covers(Face::Arabic, c) ? Face::Arabic : current;
}

std::vector<FaceRun> SdlFonts::SplitByFace(const BidiRun& run) {
  // The run's first letter or digit chooses where leading spaces and marks go.
  Face current = run.rightToLeft ? Face::Arabic : Face::Latin;
  for (char32_t c : run.text)
    if (!IsNeutral(c)) {
      current = preferredFace(c, current);
      break;
    }
  std::vector<FaceRun> pieces;
  for (std::size_t i = 0; i < run.text.size(); ++i) {
    current = preferredFace(run.text[i], current);
    // A new piece records where it begins in the whole text: in a run starting at 10, a change of
    // face at index 2 gives a piece starting at 12.
    if (pieces.empty() || pieces.back().face != current)
      pieces.push_back({U"", run.rightToLeft, current, run.logicalStart + i});
    pieces.back().text += run.text[i];
  }
  // Inside a right-to-left run the logically first piece sits at the right.
  if (run.rightToLeft) std::reverse(pieces.begin(), pieces.end());
  return pieces;
}

}  // namespace platform::sdl
