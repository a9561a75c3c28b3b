#pragma once
// SdlFonts: the open SDL_ttf fonts, one per face and pixel size, and the choice of the
// face that covers each piece of a run.
//
// Each open font holds its file open, so at most kOpenSizes (face, size) pairs are kept,
// the one used longest ago closed first: a window dragged through every size keeps a
// handful of descriptors, not one per size it passed.
//
// SDL_ttf is started while an SdlFonts exists (start and stop are counted, so several
// may live at once). A font that cannot be opened gives nullptr, said once in the log;
// its text is then simply not drawn. Fonts are shaped by SDL_ttf's HarfBuzz.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "backends/sdl/BidiRun.h"
#include "backends/sdl/FaceRun.h"

struct _TTF_Font;

namespace platform {
class Log;
}

namespace platform::sdl {

class SdlFonts {
 public:
  explicit SdlFonts(Log* log = nullptr);
  ~SdlFonts();
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  static constexpr std::size_t kOpenSizes = 6;

  // The face at a size in pixels per em (clamped to 1..1000), or nullptr. The font stays
  // open until kOpenSizes other pairs have been asked for: use it at once, never keep it.
  _TTF_Font* font(Face face, int pixelSize);
  // The colour emoji font at its one bitmap strike, or nullptr.
  _TTF_Font* emoji();
  bool covers(Face face, char32_t c);
  // Font files open now, the emoji font included.
  int openCount() const;
  // Where problems are said (nullptr: nowhere).
  void setLog(Log* log) { log_ = log; }

  // The run cut where the covering face changes, left to right on screen. Spaces and
  // punctuation stay with the face around them, so a word is never cut.
  std::vector<FaceRun> SplitByFace(const BidiRun& run);

 private:
  _TTF_Font* open(const std::string& path, int size);
  Face preferredFace(char32_t c, Face current);

  Log* log_;
  struct Open {
    Face face;
    int size;
    _TTF_Font* font;  // nullptr: it could not be opened (remembered, so not tried again)
    std::uint64_t lastUsed;
  };
  void closeOldest();

  std::vector<Open> fonts_;
  std::uint64_t uses_ = 0;
  _TTF_Font* emoji_ = nullptr;
  bool emojiTried_ = false;
  std::vector<std::string> failed_;
};

}  // namespace platform::sdl
