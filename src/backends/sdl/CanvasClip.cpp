#include "backends/sdl/CanvasClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// The canvas's rectangle in whole pixels: its edges rounded, so two canvases side by
// side would share their border pixel rather than both miss it.
SDL_Rect CanvasPixels(const Viewport& viewport) {
  const int left = static_cast<int>(std::lround(viewport.left()));
  const int top = static_cast<int>(std::lround(viewport.top()));
  const int right = static_cast<int>(std::lround(viewport.left() + viewport.width()));
  const int bottom = static_cast<int>(std::lround(viewport.top() + viewport.height()));
  return {left, top, right - left, bottom - top};
}

}  // namespace

CanvasClip::CanvasClip(SDL_Renderer* renderer, const Viewport& viewport, Color background) : renderer_(renderer) {
  // SDL clears the whole target, whatever the clip.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g), Channel(background.b),
                         Channel(background.a));
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_Rect clip = CanvasPixels(viewport);
  hadClip_ = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  if (hadClip_) {
    SDL_Rect own{};
    SDL_RenderGetClipRect(renderer_, &own);
    before_[0] = own.x, before_[1] = own.y, before_[2] = own.w, before_[3] = own.h;
    SDL_Rect both{};
    // No overlap: nothing is painted (an empty clip), rather than everything.
    if (!SDL_IntersectRect(&own, &clip, &both)) both = {clip.x, clip.y, 0, 0};
    clip = both;
  }
  SDL_RenderSetClipRect(renderer_, &clip);
}

CanvasClip::~CanvasClip() {
  const SDL_Rect own{before_[0], before_[1], before_[2], before_[3]};
  SDL_RenderSetClipRect(renderer_, hadClip_ ? &own : nullptr);
}

}  // namespace platform::sdl
