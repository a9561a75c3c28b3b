/*
 * Owns the window, its renderer and the scene drawn through it, and skips frames that would repeat
 * what is shown. Present compares a fingerprint of the engine's tree with that of the last drawn
 * frame, while an event watch sets a flag that forces a redraw whatever the fingerprints say.
 * Input positions travel the other way, from window points through fractions and output pixels to
 * canvas units.
 */
#include "backends/sdl/SdlWindow.h"

#include <SDL.h>


namespace platform::sdl {

SdlWindow::SdlWindow(const std::string& title) {
  // SDL reads this hint when a texture is created, so it is set before the scene can make one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kStartWidth, kStartHeight,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error_ = std::string("cannot open the window: ") + SDL_GetError();
    return;
  }
  SDL_SetWindowMinimumSize(window_, kStartWidth / 3, kStartHeight / 3);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  // With no renderer the window itself stays open, but there is no scene and no event watch; the
  // destructor copes with this half-built state.
  if (!renderer_) {
    error_ = std::string("cannot draw in the window: ") + SDL_GetError();
    return;
  }
  scene_ = std::make_unique<SceneRenderer>(renderer_);
  SDL_AddEventWatch(&SdlWindow::WatchEvents, this);
}

SdlWindow::~SdlWindow() {
  // The watch holds a bare pointer to this object, so it goes first, before anything it could
  // touch is torn down.
  SDL_DelEventWatch(&SdlWindow::WatchEvents, this);
  scene_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

Viewport SdlWindow::viewport() const {
  int w = kStartWidth, h = kStartHeight;
  // This size is in pixels, which on a high-density display is larger than the window's size in
  // points.
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Viewport(w, h);
}

int SdlWindow::refreshRate() const {
  SDL_DisplayMode mode{};
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : -1;
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

// What is on screen may be gone after a window event (uncovered, resized) or a lost
// renderer: the next frame draws whatever it holds.
int SdlWindow::WatchEvents(void* self, SDL_Event* event) {
  auto* window = static_cast<SdlWindow*>(self);
  if (event->type == SDL_WINDOWEVENT || event->type == SDL_RENDER_TARGETS_RESET ||
      event->type == SDL_RENDER_DEVICE_RESET)
    window->mustRedraw_ = true;
  return 0;
}

void SdlWindow::Present(const Engine& engine) {
  if (!ok()) return;
  const Viewport view = viewport();
  const std::uint64_t fingerprint = fingerprint_.of(engine, view, scene_->overlay());
  // The flag starts out true, so the first frame is drawn even if its fingerprint happened to
  // equal the initial 0.
  if (!mustRedraw_ && fingerprint == shownFingerprint_) {
    ++kept_;
    return;
  }
  scene_->Draw(engine, view);
  SDL_RenderPresent(renderer_);
  shownFingerprint_ = fingerprint;
  // A picture left out because it was on its way shows as soon as it comes, even on a
  // still screen.
  mustRedraw_ = scene_->picturesWaiting();
  ++drawn_;
}

Vec2 SdlWindow::CanvasPointAt(float windowX, float windowY) const {
  int w = 1, h = 1;
  SDL_GetWindowSize(window_, &w, &h);
  // Dividing by the window's size in points removes the display's density: x 270 of 540 is 0.5,
  // which on an output 1080 pixels wide becomes pixel 540. The lower bound of 1 prevents a
  // division by zero.
  return CanvasPointAtFraction(windowX / static_cast<float>(std::max(w, 1)), windowY / static_cast<float>(std::max(h, 1)));
}

Vec2 SdlWindow::CanvasPointAtFraction(float fx, float fy) const {
  Viewport v = viewport();
  return v.toCanvas({fx * static_cast<float>(v.pixelWidth()), fy * static_cast<float>(v.pixelHeight())});
}

}  // namespace platform::sdl

namespace platform::sdl {

int SdlWindow::PixelAt(int x, int y) const {
  if (!renderer_) return -1;
  Uint32 pixel = 0;
  SDL_Rect at{x, y, 1, 1};
  if (SDL_RenderReadPixels(renderer_, &at, SDL_PIXELFORMAT_RGB888, &pixel, 4) != 0) return -1;
  // The mask drops the format's unused top byte, so a colour is never negative and cannot be
  // mistaken for the -1 of a failure.
  return static_cast<int>(pixel & 0xFFFFFF);
}

}  // namespace platform::sdl
