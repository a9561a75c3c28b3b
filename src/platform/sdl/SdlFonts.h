#pragma once
// SdlFonts: the open SDL_ttf fonts, one per face and pixel size, and the choice of the
// face that covers each piece of a run.
//
// SDL_ttf is started while an SdlFonts exists (start and stop are counted, so several
// may live at once). A font that cannot be opened gives nullptr, said once in the log;
// its text is then simply not drawn. Fonts are shaped by SDL_ttf's HarfBuzz.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/BidiRun.h"
#include "platform/sdl/FaceRun.h"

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

  // The face at a size in pixels per em (clamped to 1..1000), or nullptr.
  _TTF_Font* font(Face face, int pixelSize);
  // The colour emoji font at its one bitmap strike, or nullptr.
  _TTF_Font* emoji();
  bool covers(Face face, char32_t c);
  // Where problems are said (nullptr: nowhere).
  void setLog(Log* log) { log_ = log; }

  // The run cut where the covering face changes, left to right on screen. Spaces and
  // punctuation stay with the face around them, so a word is never cut.
  std::vector<FaceRun> SplitByFace(const BidiRun& run);

 private:
  _TTF_Font* open(const std::string& path, int size);
  Face preferredFace(char32_t c, Face current);

  Log* log_;
  std::map<std::pair<Face, int>, _TTF_Font*> fonts_;
  _TTF_Font* emoji_ = nullptr;
  bool emojiTried_ = false;
  std::vector<std::string> failed_;
};

}  // namespace platform::sdl
