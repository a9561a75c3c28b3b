/*
 * Draws an engine's scene into a surface in memory with SDL's software renderer and saves it as a
 * PNG. The constructor makes the surface, the renderer and the scene renderer in that order, each
 * resting on the one before; a failure leaves ok() false and the reason in error(). Render fills
 * the surface, which pixel and SavePng then read. Saving encodes into memory first and writes the
 * file second, and the stage that fails supplies the reason.
 */
#include "backends/sdl/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "backends/sdl/SceneRenderer.h"
#include "backends/sdl/Viewport.h"

namespace platform::sdl {

struct OffscreenRenderer::Parts {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SceneRenderer> scene;
  std::string error;

  ~Parts() {
    scene.reset();  // its textures belong to the renderer
    // The renderer draws into the surface, so it goes before it; either may be null after a failed
    // start.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

OffscreenRenderer::OffscreenRenderer(int width, int height) : parts_(std::make_unique<Parts>()) {
  // SDL reads this hint when a texture is created, so it must be set before the scene renderer
  // makes any.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  parts_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
  if (parts_->surface) parts_->renderer = SDL_CreateSoftwareRenderer(parts_->surface);
  // One test covers both failures, since without a surface the renderer stays null.
  if (!parts_->renderer) {
    parts_->error = std::string("the software renderer could not start: ") + SDL_GetError();
    return;
  }
  parts_->scene = std::make_unique<SceneRenderer>(parts_->renderer);
}

// Defined here because unique_ptr needs the complete Parts to delete it.
OffscreenRenderer::~OffscreenRenderer() = default;

bool OffscreenRenderer::ok() const { return parts_->renderer != nullptr; }
const std::string& OffscreenRenderer::error() const { return parts_->error; }
int OffscreenRenderer::width() const { return parts_->surface ? parts_->surface->w : 0; }
int OffscreenRenderer::height() const { return parts_->surface ? parts_->surface->h : 0; }
// Call this only when ok() is true; after a failed start there is no scene to refer to.
SceneRenderer& OffscreenRenderer::scene() { return *parts_->scene; }

void OffscreenRenderer::limitPaintingTo(int x, int y, int width, int height) {
  if (!ok()) return;
  SDL_Rect area{x, y, width, height};
  // A width or height of zero or less lifts the limit. SDL copies the rectangle, so a local one
  // will do.
  SDL_RenderSetClipRect(parts_->renderer, width > 0 && height > 0 ? &area : nullptr);
}

void OffscreenRenderer::Render(const Engine& engine) {
  if (!ok()) return;
  parts_->scene->Draw(engine, Viewport(width(), height()));
  // SDL may hold drawing commands back; presenting carries them out, so the surface can be read
  // afterwards.
  SDL_RenderPresent(parts_->renderer);
}

OffscreenRenderer::Rgba OffscreenRenderer::pixel(int x, int y) const {
  const SDL_Surface* s = parts_->surface;
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
  // The pitch is in bytes and a pixel takes 4: with a pitch of 400, pixel (3, 2) lies at 800 + 12
  // = 812.
  Uint32 value = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
  Rgba out;
  SDL_GetRGBA(value, s->format, &out.r, &out.g, &out.b, &out.a);
  return out;
}

namespace {

// The PNG is made in memory first: SDL_image does not report every failed write of a
// file (a full disk, /dev/full), so the file is written here, where each step is checked.
struct Bytes {
  std::vector<unsigned char> data;
  std::size_t at = 0;
};

Bytes& BytesOf(SDL_RWops* rw) { return *static_cast<Bytes*>(rw->hidden.unknown.data1); }

Sint64 SDLCALL BytesSize(SDL_RWops* rw) { return static_cast<Sint64>(BytesOf(rw).data.size()); }

Sint64 SDLCALL BytesSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  Bytes& b = BytesOf(rw);
  const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(b.at)
                                                                          : static_cast<Sint64>(b.data.size());
  // SDL_SetError returns -1, which is how a seek reports failure.
  if (base + offset < 0) return SDL_SetError("seek before the start");
  // A position past the end is allowed; the next write fills the gap with zeros.
  b.at = static_cast<std::size_t>(base + offset);
  return static_cast<Sint64>(b.at);
}

size_t SDLCALL BytesRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t SDLCALL BytesWrite(SDL_RWops* rw, const void* from, size_t size, size_t count) {
  Bytes& b = BytesOf(rw);
  // Dividing avoids the overflow that size * count could run into.
  if (size != 0 && count > SIZE_MAX / size) return 0;
  const std::size_t n = size * count;
  // Grows only when the write passes the end, so going back to overwrite earlier bytes keeps those
  // behind them.
  if (b.data.size() < b.at + n) b.data.resize(b.at + n);
  std::memcpy(b.data.data() + b.at, from, n);
  b.at += n;
  // SDL expects the number of items here, not of bytes.
  return count;
}

int SDLCALL BytesClose(SDL_RWops* rw) {
  // Frees the stream alone; the bytes belong to the caller of EncodePng.
  SDL_FreeRW(rw);
  return 0;
}

// The surface as PNG bytes; false with the reason when SDL_image cannot encode it.
bool EncodePng(SDL_Surface* surface, Bytes& out, std::string& why) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    why = SDL_GetError();
    return false;
  }
  rw->size = BytesSize;
  rw->seek = BytesSeek;
  rw->read = BytesRead;
  rw->write = BytesWrite;
  rw->close = BytesClose;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  // The final 1 has SDL_image close the stream, which frees rw through BytesClose, so it must not
  // be freed again here.
  if (IMG_SavePNG_RW(surface, rw, 1) != 0) {
    why = IMG_GetError();
    return false;
  }
  if (out.data.empty()) {
    why = "the picture came out empty";
    return false;
  }
  return true;
}

// Writes all the bytes and closes the file; false with the reason when any step fails.
bool WriteWhole(const std::string& path, const std::vector<unsigned char>& bytes, std::string& why) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    why = std::strerror(errno);
    return false;
  }
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // The flush comes first in the expression so that it runs even after a short write; it brings
  // out errors still waiting in the buffer.
  written = std::fflush(file) == 0 && written;
  // Read errno before fclose can change it.
  if (!written) why = std::strerror(errno);
  // The file is closed in any case, but a close error is reported only when nothing failed
  // earlier.
  if (std::fclose(file) != 0 && written) {
    why = std::strerror(errno);
    written = false;
  }
  return written;
}

}  // namespace

bool OffscreenRenderer::SavePng(const std::string& path, std::string& why) const {
  if (!ok()) {
    why = parts_->error;
    return false;
  }
  Bytes png;
  std::string reason;
  // The file is opened only after encoding has succeeded, so a failed encoding leaves an existing
  // file as it was.
  if (!EncodePng(parts_->surface, png, reason) || !WriteWhole(path, png.data, reason)) {
    why = "cannot write " + path + ": " + reason;
    return false;
  }
  return true;
}

bool OffscreenRenderer::Screenshot(const Engine& engine, const std::string& path, std::string& why) {
  OffscreenRenderer renderer;
  // A failed start needs no check here: Render then does nothing and SavePng returns false with
  // the reason.
  renderer.Render(engine);
  return renderer.SavePng(path, why);
}

}  // namespace platform::sdl
