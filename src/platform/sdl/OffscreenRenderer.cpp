/*
 * Draws an engine's scene into a surface in memory with SDL's software renderer, to be read pixel
 * by pixel or saved as a PNG. The constructor makes the surface, the renderer and the scene in
 * that order, each resting on the one before, and keeps an error text when SDL refuses. Painting
 * and saving check ok() first; Render comes before pixel or SavePng, which read whatever the
 * surface holds.
 */
#include "platform/sdl/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/Viewport.h"

namespace platform::sdl {

struct OffscreenRenderer::Parts {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SceneRenderer> scene;
  std::string error;

  ~Parts() {
    scene.reset();  // its textures belong to the renderer
    // The software renderer draws into the surface but does not own it, so it goes first and the
    // surface is freed separately.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

OffscreenRenderer::OffscreenRenderer(int width, int height) : parts_(std::make_unique<Parts>()) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  parts_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
  if (parts_->surface) parts_->renderer = SDL_CreateSoftwareRenderer(parts_->surface);
  // Catches a failed surface too, since the renderer then stays null. The scene also stays null,
  // so scene() may be called only when ok().
  if (!parts_->renderer) {
    parts_->error = std::string("the software renderer could not start: ") + SDL_GetError();
    return;
  }
  parts_->scene = std::make_unique<SceneRenderer>(parts_->renderer);
}

OffscreenRenderer::~OffscreenRenderer() = default;

bool OffscreenRenderer::ok() const { return parts_->renderer != nullptr; }
const std::string& OffscreenRenderer::error() const { return parts_->error; }
int OffscreenRenderer::width() const { return parts_->surface ? parts_->surface->w : 0; }
int OffscreenRenderer::height() const { return parts_->surface ? parts_->surface->h : 0; }
SceneRenderer& OffscreenRenderer::scene() { return *parts_->scene; }

void OffscreenRenderer::limitPaintingTo(int x, int y, int width, int height) {
  if (!ok()) return;
  SDL_Rect area{x, y, width, height};
  SDL_RenderSetClipRect(parts_->renderer, width > 0 && height > 0 ? &area : nullptr);
}

void OffscreenRenderer::Render(const Engine& engine) {
  if (!ok()) return;
  parts_->scene->Draw(engine, Viewport(width(), height()));
  SDL_RenderPresent(parts_->renderer);
}

OffscreenRenderer::Rgba OffscreenRenderer::pixel(int x, int y) const {
  const SDL_Surface* s = parts_->surface;
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
  // Rows lie pitch bytes apart, and each pixel takes 4 bytes in the 32-bit format chosen above.
  Uint32 value = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
  Rgba out;
  SDL_GetRGBA(value, s->format, &out.r, &out.g, &out.b, &out.a);
  return out;
}

bool OffscreenRenderer::SavePng(const std::string& path, std::string& why) const {
  if (!ok()) {
    why = parts_->error;
    return false;
  }
  if (IMG_SavePNG(parts_->surface, path.c_str()) != 0) {
    why = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

bool OffscreenRenderer::Screenshot(const Engine& engine, const std::string& path, std::string& why) {
  OffscreenRenderer renderer;
  // Needs no check: after a failed start Render does nothing and SavePng hands the error on in
  // why.
  renderer.Render(engine);
  return renderer.SavePng(path, why);
}

}  // namespace platform::sdl
