#include "backends/web/FetchedPictures.h"

#include <SDL.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "backends/sdl/BakedPictureNames.h"
#include "backends/sdl/StraightAlpha.h"
#include "platform/services/Log.h"

// The page's side: each picture an Image decoded once (the browser fetches it, through
// the service worker), then drawn on a canvas kept for reading at each height asked.
EM_JS(int, kalameh_picture_open, (const char* address), {
  const pictures = Module.kalamehPictures || (Module.kalamehPictures = { next: 1, open: new Map() });
  const id = pictures.next++;
  const picture = { image: new Image(), state: 0 };
  pictures.open.set(id, picture);
  picture.image.decoding = 'async';
  picture.image.src = UTF8ToString(address);
  picture.image.decode().then(() => { picture.state = picture.image.naturalHeight > 0 ? 1 : -1; },
                              () => { picture.state = -1; });
  return id;
});

// 0 on its way, 1 decoded, -1 failed (or no such picture).
EM_JS(int, kalameh_picture_state, (int id), {
  const picture = Module.kalamehPictures && Module.kalamehPictures.open.get(id);
  return picture ? picture.state : -1;
});

EM_JS(double, kalameh_picture_aspect, (int id), {
  const picture = Module.kalamehPictures && Module.kalamehPictures.open.get(id);
  return picture && picture.state === 1 ? picture.image.naturalWidth / picture.image.naturalHeight : 0;
});

// Rasterizes picture id width × height into the RGBA bytes at into (straight alpha, as a
// canvas reads back); 0 when it cannot.
EM_JS(int, kalameh_picture_draw, (int id, int width, int height, unsigned char* into), {
  const pictures = Module.kalamehPictures;
  const picture = pictures && pictures.open.get(id);
  if (!picture || picture.state !== 1) return 0;
  try {
    if (!pictures.canvas) {
      pictures.canvas = typeof OffscreenCanvas !== 'undefined' ? new OffscreenCanvas(width, height)
                                                               : document.createElement('canvas');
    }
    const canvas = pictures.canvas;
    if (canvas.width < width || canvas.height < height || !pictures.drawing) {
      canvas.width = Math.max(canvas.width, width);
      canvas.height = Math.max(canvas.height, height);
      pictures.drawing = canvas.getContext('2d', { willReadFrequently: true });
    }
    const drawing = pictures.drawing;
    drawing.clearRect(0, 0, width, height);
    drawing.drawImage(picture.image, 0, 0, width, height);
    HEAPU8.set(drawing.getImageData(0, 0, width, height).data, into);
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(void, kalameh_picture_close, (int id), {
  if (Module.kalamehPictures) Module.kalamehPictures.open.delete(id);
});

namespace platform {

FetchedPictures::FetchedPictures(const std::string& listFile, std::string urlFolder, Log& log)
    : urlFolder_(std::move(urlFolder)), log_(log) {
  std::ifstream in(listFile, std::ios::binary);
  if (!in) log_.warning("pictures: no list of pictures at " + listFile + "; emoji draw nothing");
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) listed_.insert(line);
}

FetchedPictures::~FetchedPictures() {
  for (const auto& [sequence, fetched] : fetched_) kalameh_picture_close(fetched.id);
}

bool FetchedPictures::ready(const std::string& sequence) {
  if (!listed_.count(sequence)) return true;
  auto it = fetched_.find(sequence);
  if (it == fetched_.end()) {
    start(sequence);
    return false;
  }
  Fetched& f = it->second;
  if (f.state == State::Fetching) {
    const int state = kalameh_picture_state(f.id);
    if (state > 0) {
      f.state = State::Ready;
      f.aspect = static_cast<float>(kalameh_picture_aspect(f.id));
    } else if (state < 0) {
      f.state = State::Failed;
      log_.warning("pictures: cannot fetch the picture of " + sequence);
      kalameh_picture_close(f.id);
    }
  }
  return f.state != State::Fetching;
}

void FetchedPictures::start(const std::string& sequence) {
  const std::string address = urlFolder_ + "/" + sdl::BakedPictureNames::FileName(sequence);
  fetched_[sequence] = Fetched{kalameh_picture_open(address.c_str()), State::Fetching, 0};
}

float FetchedPictures::aspect(const std::string& sequence) {
  if (!listed_.count(sequence) && said_.insert(sequence).second)
    log_.warning("pictures: no picture was drawn ahead for " + sequence);
  auto it = fetched_.find(sequence);
  return it != fetched_.end() && it->second.state == State::Ready && std::isfinite(it->second.aspect)
             ? it->second.aspect
             : 0;
}

SDL_Surface* FetchedPictures::load(const std::string& sequence, int pixelHeight) {
  const float shape = aspect(sequence);
  if (!(shape > 0) || pixelHeight <= 0) return nullptr;
  int height = pixelHeight;
  int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * shape)));
  if (width > kWidest) {
    width = kWidest;
    height = std::max(1, static_cast<int>(std::lround(static_cast<float>(kWidest) / shape)));
  }
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!picture) return nullptr;
  // RGBA32 rows are exactly width × 4 bytes, as the canvas gives them.
  if (picture->pitch != width * 4 ||
      !kalameh_picture_draw(fetched_[sequence].id, width, height, static_cast<unsigned char*>(picture->pixels))) {
    log_.warning("pictures: the picture of " + sequence + " cannot be drawn");
    SDL_FreeSurface(picture);
    return nullptr;
  }
  record(sequence, picture);
  sdl::StraightAlpha::BleedIntoClear(picture);
  return picture;
}

void FetchedPictures::record(const std::string& sequence, const SDL_Surface* picture) {
  Raster& raster = rasters_[sequence];
  if (picture->h <= raster.height) return;
  raster = Raster{picture->w, picture->h, 0, 0};
  const auto* bytes = static_cast<const unsigned char*>(picture->pixels);
  const long count = static_cast<long>(picture->w) * picture->h;
  for (long i = 0; i < count; ++i) {
    const unsigned char* p = bytes + i * 4;
    if (p[3] < 32 || p[3] >= 224) continue;
    ++raster.soft;
    if (std::max({p[0], p[1], p[2]}) > p[3] + 8) ++raster.brighter;
  }
}

const FetchedPictures::Raster* FetchedPictures::rasterOf(const std::string& sequence) const {
  auto it = rasters_.find(sequence);
  return it == rasters_.end() ? nullptr : &it->second;
}

}  // namespace platform
