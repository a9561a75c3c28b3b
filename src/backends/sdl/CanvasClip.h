#pragma once
// CanvasClip: one frame's start and end on an SDL renderer. Made, it clears the whole
// target to the background — the bars beside a canvas shown whole on a screen wider
// than 9:16 too, so the game's backdrop reaches the window's sides — and holds the
// drawing to the canvas's rectangle, so nothing that reaches beyond the visible canvas
// (an element wider than it, one waiting beside it, the soft edge of a background)
// shows in the bars. A clip the target already had (a benchmark's painted band) still
// holds inside the canvas's, and is given back when the frame's clip goes.

#include "backends/sdl/Viewport.h"
#include "platform/ui/Color.h"

struct SDL_Renderer;

namespace platform::sdl {

class CanvasClip {
 public:
  CanvasClip(SDL_Renderer* renderer, const Viewport& viewport, Color background);
  ~CanvasClip();
  CanvasClip(const CanvasClip&) = delete;
  CanvasClip& operator=(const CanvasClip&) = delete;

 private:
  SDL_Renderer* renderer_;
  bool hadClip_ = false;
  int before_[4] = {};  // the target's own clip: x, y, width, height
};

}  // namespace platform::sdl
