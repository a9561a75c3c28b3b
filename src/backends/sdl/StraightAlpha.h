#pragma once
// StraightAlpha: makes a colour-emoji surface fit for the renderer's plain alpha blending.
//
// FreeType hands colour bitmaps over premultiplied (each colour already multiplied by its
// pixel's coverage) and SDL_ttf passes them on as they are, while every texture here is
// blended as straight alpha (colour × alpha + under × (1 − alpha)). Blended so, an edge
// pixel's colour is multiplied by its alpha twice and every emoji gets a dark rim.
// Dividing the colour by the alpha once, where the emoji is rasterized, fixes every place
// that draws it: the desktop's scenes, the baked pictures of the browser and the icons.
//
// The clear pixels around the drawing are black; scaled with linear filtering, an edge
// pixel is mixed with them, and the mix darkens again. So each clear pixel touching the
// drawing takes the colour of its drawn neighbours (still fully clear): the filter then
// mixes towards the emoji's own colour. A picture that comes straight already (the
// browser rasterizes its vector pictures so) needs only that step: BleedIntoClear.

struct SDL_Surface;

namespace platform::sdl {

class StraightAlpha {
 public:
  // Works in place on a 32-bit surface with an alpha channel (SDL_ttf's ARGB8888).
  // Returns false, leaving the surface as it was, for one it cannot read.
  static bool FromPremultiplied(SDL_Surface* surface);
  // Only colours the clear pixels touching the drawing, for a surface already straight.
  static bool BleedIntoClear(SDL_Surface* surface);
};

}  // namespace platform::sdl
