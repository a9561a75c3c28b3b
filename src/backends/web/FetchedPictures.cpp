/*
 * Fetches emoji pictures on demand and decodes them. The first ready() for a listed sequence
 * starts its fetch; Arrived() or Failed() later settles its state, and load() decodes the stored
 * bytes. Each Fetch belongs to its callback, which deletes it, while live_ only lets the
 * destructor reach those still under way.
 */
#include "backends/web/FetchedPictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <emscripten/emscripten.h>

#include <fstream>

#include "backends/sdl/BakedPictureNames.h"
#include "platform/services/Log.h"

namespace platform {

// One fetch on its way; its owner is cleared when the FetchedPictures goes first.
struct FetchedPictures::Fetch {
  FetchedPictures* owner;
  std::string sequence;
};

FetchedPictures::FetchedPictures(const std::string& listFile, std::string urlFolder, Log& log)
    : urlFolder_(std::move(urlFolder)), log_(log) {
  std::ifstream in(listFile, std::ios::binary);
  if (!in) log_.warning("pictures: no list of pictures at " + listFile + "; emoji draw nothing");
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) baked_.insert(line);
}

// The runtime still holds these raw pointers, so deleting the fetches here would hand freed memory
// to Arrived() or Failed().
FetchedPictures::~FetchedPictures() {
  for (Fetch* f : live_) f->owner = nullptr;  // answered later, they only free themselves
}

// True means there is nothing to wait for, not that a picture exists: unlisted and failed
// sequences answer true too, and load() then gives null. A failed state stays, so it is not
// fetched again.
bool FetchedPictures::ready(const std::string& sequence) {
  if (!baked_.count(sequence)) return true;
  auto it = state_.find(sequence);
  if (it == state_.end()) {
    start(sequence);
    return false;
  }
  return it->second != State::Fetching;
}

void FetchedPictures::start(const std::string& sequence) {
  // Set before the request goes out, so later ready() calls find an entry and start no second
  // fetch.
  state_[sequence] = State::Fetching;
  auto* fetch = new Fetch{this, sequence};
  live_.insert(fetch);
  const std::string url = urlFolder_ + "/" + sdl::BakedPictureNames::FileName(sequence);
  emscripten_async_wget_data(url.c_str(), fetch, &FetchedPictures::Arrived, &FetchedPictures::Failed);
}

void FetchedPictures::Arrived(void* arg, void* data, int size) {
  auto* fetch = static_cast<Fetch*>(arg);
  if (FetchedPictures* self = fetch->owner) {
    const auto* begin = static_cast<const unsigned char*>(data);
    self->bytes_[fetch->sequence].assign(begin, begin + size);
    self->state_[fetch->sequence] = State::Arrived;
    ++self->arrivals_;
    self->live_.erase(fetch);
  }
  delete fetch;  // the data is the runtime's, freed when this returns
}

void FetchedPictures::Failed(void* arg) {
  auto* fetch = static_cast<Fetch*>(arg);
  if (FetchedPictures* self = fetch->owner) {
    self->state_[fetch->sequence] = State::Failed;
    self->log_.warning("pictures: cannot fetch the picture of " + fetch->sequence);
    self->live_.erase(fetch);
  }
  delete fetch;
}

SDL_Surface* FetchedPictures::load(const std::string& sequence) {
  auto it = bytes_.find(sequence);
  if (it == bytes_.end()) {
    // Only an unlisted sequence is reported here, once, through said_; a failed fetch was already
    // logged by Failed().
    if (!baked_.count(sequence) && said_.insert(sequence).second)
      log_.warning("pictures: no picture was drawn ahead for " + sequence);
    return nullptr;
  }
  // Each call decodes a new surface from bytes_, which stays for the next one. The final 1 has
  // SDL_image close the reader, on failure as well.
  SDL_Surface* picture = IMG_Load_RW(SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size())), 1);
  if (!picture) log_.warning("pictures: the picture of " + sequence + " cannot be read: " + IMG_GetError());
  return picture;
}

}  // namespace platform
