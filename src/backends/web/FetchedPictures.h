#pragma once
// FetchedPictures: the browser build's emoji pictures — drawn ahead of time into PNG
// files served beside the page (pictures/<BakedPictureNames>), listed in a packed file
// (one sequence a line) — each fetched the first time a scene shows it, not with the
// page, so the first frame does not wait for hundreds of pictures.
//
// A sequence that is not in the list loads as nothing (said once in the log) and is
// never fetched; a fetch that fails is said once and draws nothing. Main thread only;
// the fetch answers arrive between frames.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "backends/sdl/EmojiSource.h"

namespace platform {

class Log;

class FetchedPictures final : public sdl::EmojiSource {
 public:
  // listFile: the packed list of baked sequences; urlFolder: where the page serves them.
  FetchedPictures(const std::string& listFile, std::string urlFolder, Log& log);
  ~FetchedPictures() override;

  bool ready(const std::string& sequence) override;
  SDL_Surface* load(const std::string& sequence) override;
  // How many pictures have come so far: a screen drawn while one was on its way is out
  // of date when this grows, though nothing in the scene changed.
  long arrivals() const { return arrivals_; }

 private:
  enum class State { Fetching, Arrived, Failed };
  struct Fetch;
  static void Arrived(void* fetch, void* data, int size);
  static void Failed(void* fetch);
  void start(const std::string& sequence);

  std::set<std::string> baked_;
  std::string urlFolder_;
  Log& log_;
  std::map<std::string, State> state_;
  std::map<std::string, std::vector<unsigned char>> bytes_;
  std::set<std::string> said_;
  long arrivals_ = 0;
  std::set<Fetch*> live_;  // fetches on their way: answered, or cut loose when this goes
};

}  // namespace platform
