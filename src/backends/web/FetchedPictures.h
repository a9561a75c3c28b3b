#pragma once
// FetchedPictures: the browser build's emoji pictures — vector drawings (SVG) served
// beside the page (pictures/<hex of the sequence's UTF-8 bytes>.svg), listed in a packed
// file (one sequence a line) — each fetched the first time a scene shows it, not with
// the page, so the first frame waits for none. The browser decodes each one once and
// rasterizes it at every height the renderer asks (scalable), so a picture is as sharp on
// a phone's dense screen as on any other; the browser's pixels come straight (not
// premultiplied), and the clear pixels at their edge take the drawing's colour
// (StraightAlpha::BleedIntoClear) so linear filtering leaves no dark rim.
//
// A sequence that is not in the list loads as nothing (said once in the log) and is
// never fetched; a fetch that fails is said once and draws nothing. Main thread only;
// the fetches and decodes go on between frames.

#include <map>
#include <set>
#include <string>

#include "backends/sdl/EmojiSource.h"

namespace platform {

class Log;

class FetchedPictures final : public sdl::EmojiSource {
 public:
  // No texture wider than this: past it the picture is rasterized less tall.
  static constexpr int kWidest = 2048;

  // listFile: the packed list of sequences; urlFolder: where the page serves them.
  FetchedPictures(const std::string& listFile, std::string urlFolder, Log& log);
  ~FetchedPictures() override;
  FetchedPictures(const FetchedPictures&) = delete;
  FetchedPictures& operator=(const FetchedPictures&) = delete;

  bool ready(const std::string& sequence) override;
  bool scalable() const override { return true; }
  float aspect(const std::string& sequence) override;
  SDL_Surface* load(const std::string& sequence, int pixelHeight) override;

  // The largest rasterization of a picture so far, for the page's automation: its size,
  // its soft edge pixels (alpha 32 to 223) and how many of them are brighter than their
  // coverage (straight alpha keeps an edge's colour; premultiplied, it fades with it).
  struct Raster {
    int width = 0, height = 0;
    int soft = 0, brighter = 0;
  };
  // nullptr until the picture has been rasterized.
  const Raster* rasterOf(const std::string& sequence) const;

 private:
  enum class State { Fetching, Ready, Failed };
  struct Fetched {
    int id = 0;  // the page's handle on the decoded picture
    State state = State::Fetching;
    float aspect = 0;
  };
  void start(const std::string& sequence);
  void record(const std::string& sequence, const SDL_Surface* picture);

  std::set<std::string> listed_;
  std::string urlFolder_;
  Log& log_;
  std::map<std::string, Fetched> fetched_;
  std::map<std::string, Raster> rasters_;
  std::set<std::string> said_;
};

}  // namespace platform
