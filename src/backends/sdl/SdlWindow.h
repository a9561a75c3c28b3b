#pragma once
// SdlWindow: the game's window — resizable, portrait, 540 x 960 points at start — and
// the renderer that shows the canvas in it (Viewport): 1080 units across and as tall as
// a tall window, or, in a wider one, 1080 x 1920 whole between bars of the backdrop.
// On a high-density display the canvas is drawn at the display's own pixel count, so
// it stays crisp.
//
// It takes an accelerated renderer with vertical sync when there is one, and SDL's
// software renderer otherwise. SDL's video must be started (SDL_Init) before, and
// stopped after, its life.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/object/Vec.h"
#include "backends/sdl/FrameFingerprint.h"
#include "backends/sdl/SceneRenderer.h"
#include "backends/sdl/Viewport.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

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

  // Draws the engine's tree and shows it — unless the frame would look exactly like the
  // one on screen (FrameFingerprint), which stays, however long: a still screen makes no
  // draw call. What is on screen is drawn again after any window event (exposed,
  // resized, shown, restored), a lost renderer, a call of Invalidate, and after a frame
  // that left out a picture still on its way (SceneRenderer::picturesWaiting).
  void Present(const Engine& engine);
  // What is on screen is out of date though the tree did not change (a picture that was
  // on its way has come): the next Present draws.
  void Invalidate() { mustRedraw_ = true; }
  // Frames drawn and frames left undrawn as unchanged, since the window opened.
  long framesDrawn() const { return drawn_; }
  long framesKept() const { return kept_; }
  // The canvas point under a window point (in the window's own points, as mouse events give).
  Vec2 CanvasPointAt(float windowX, float windowY) const;
  // The canvas point under a touch, given as a fraction (0..1) of the window's width and height.
  Vec2 CanvasPointAtFraction(float fx, float fy) const;
  Viewport viewport() const;
  // The refresh rate (Hz) of the display the window is on; 0 when SDL does not know it.
  int refreshRate() const;
  // The colour (r, g, b) at a pixel of the window's last drawn frame, read back from the
  // renderer; -1 when it cannot be read. For tests and diagnostics: reading is slow.
  int PixelAt(int x, int y) const;

  SceneRenderer& scene() { return *scene_; }
  // The last frame's fingerprint walk (what it visited and culled).
  const FrameFingerprint& fingerprint() const { return fingerprint_; }
  SDL_Window* window() const { return window_; }

 private:
  static int WatchEvents(void* self, SDL_Event* event);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
  std::string error_;
  FrameFingerprint fingerprint_;
  std::uint64_t shownFingerprint_ = 0;
  bool mustRedraw_ = true;
  long drawn_ = 0, kept_ = 0;
};

}  // namespace platform::sdl
