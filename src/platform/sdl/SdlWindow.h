#pragma once
// SdlWindow: the game's window — resizable, portrait, 540 x 960 points at start — and
// the renderer that shows the 1080 x 1920 canvas in it, scaled to fit and letterboxed.
// On a high-density display the canvas is drawn at the display's own pixel count, so
// it stays crisp.
//
// It takes an accelerated renderer with vertical sync when there is one, and SDL's
// software renderer otherwise. SDL's video must be started (SDL_Init) before, and
// stopped after, its life.

#include <memory>
#include <string>

#include "platform/object/Vec.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/Viewport.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platform::sdl {

class SdlWindow {
 public:
  static constexpr int kStartWidth = 540, kStartHeight = 960;

  explicit SdlWindow(const std::string& title);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // False (with error()) when the window or its renderer could not be made.
  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }

  // Draws the engine's tree and shows it.
  void Present(const Engine& engine);
  // The canvas point under a window point (in the window's own points, as mouse events give).
  Vec2 CanvasPointAt(float windowX, float windowY) const;
  // The canvas point under a touch, given as a fraction (0..1) of the window's width and height.
  Vec2 CanvasPointAtFraction(float fx, float fy) const;
  Viewport viewport() const;
  // The colour (r, g, b) at a pixel of the window's last drawn frame, read back from the
  // renderer; -1 when it cannot be read. For tests and diagnostics: reading is slow.
  int PixelAt(int x, int y) const;

  SceneRenderer& scene() { return *scene_; }
  SDL_Window* window() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
  std::string error_;
};

}  // namespace platform::sdl
