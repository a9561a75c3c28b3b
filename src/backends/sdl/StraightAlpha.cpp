#include "backends/sdl/StraightAlpha.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace platform::sdl {

namespace {

// One 32-bit surface's channels, read and written in place through its masks' shifts.
class Pixels {
 public:
  explicit Pixels(SDL_Surface* s)
      : s_(s), r_(s->format->Rshift), g_(s->format->Gshift), b_(s->format->Bshift), a_(s->format->Ashift) {}

  Uint32* row(int y) const { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s_->pixels) + y * s_->pitch); }
  int alpha(Uint32 p) const { return static_cast<int>((p >> a_) & 0xFF); }
  int red(Uint32 p) const { return static_cast<int>((p >> r_) & 0xFF); }
  int green(Uint32 p) const { return static_cast<int>((p >> g_) & 0xFF); }
  int blue(Uint32 p) const { return static_cast<int>((p >> b_) & 0xFF); }
  Uint32 make(int r, int g, int b, int a) const {
    return static_cast<Uint32>(r) << r_ | static_cast<Uint32>(g) << g_ | static_cast<Uint32>(b) << b_ |
           static_cast<Uint32>(a) << a_;
  }
  int width() const { return s_->w; }
  int height() const { return s_->h; }

 private:
  SDL_Surface* s_;
  int r_, g_, b_, a_;
};

bool Readable(const SDL_Surface* surface) {
  return surface && surface->format->BytesPerPixel == 4 && surface->format->Amask != 0;
}

int Divide(int colour, int alpha) { return std::min(255, (colour * 255 + alpha / 2) / alpha); }

void Unpremultiply(const Pixels& px) {
  for (int y = 0; y < px.height(); ++y) {
    Uint32* row = px.row(y);
    for (int x = 0; x < px.width(); ++x) {
      const int a = px.alpha(row[x]);
      if (a > 0 && a < 255)
        row[x] = px.make(Divide(px.red(row[x]), a), Divide(px.green(row[x]), a), Divide(px.blue(row[x]), a), a);
    }
  }
}

// A clear pixel takes its drawn neighbours' colours, each weighed by its alpha, and stays
// clear; one with no drawn neighbour keeps its own. Clear pixels weigh nothing, so the
// pixels already coloured in this pass change no later one: it works in place.
void Bleed(const Pixels& px) {
  const int w = px.width(), h = px.height();
  for (int y = 0; y < h; ++y) {
    Uint32* row = px.row(y);
    for (int x = 0; x < w; ++x) {
      if (px.alpha(row[x]) != 0) continue;
      long r = 0, g = 0, b = 0, weight = 0;
      for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, h - 1); ++ny) {
        const Uint32* near = px.row(ny);
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, w - 1); ++nx) {
          const int a = px.alpha(near[nx]);
          if (a == 0) continue;
          r += px.red(near[nx]) * a;
          g += px.green(near[nx]) * a;
          b += px.blue(near[nx]) * a;
          weight += a;
        }
      }
      if (weight > 0)
        row[x] = px.make(static_cast<int>(r / weight), static_cast<int>(g / weight), static_cast<int>(b / weight), 0);
    }
  }
}

}  // namespace

bool StraightAlpha::FromPremultiplied(SDL_Surface* surface) {
  if (!Readable(surface) || SDL_LockSurface(surface) != 0) return false;
  const Pixels px(surface);
  Unpremultiply(px);
  Bleed(px);
  SDL_UnlockSurface(surface);
  return true;
}

bool StraightAlpha::BleedIntoClear(SDL_Surface* surface) {
  if (!Readable(surface) || SDL_LockSurface(surface) != 0) return false;
  Bleed(Pixels(surface));
  SDL_UnlockSurface(surface);
  return true;
}

}  // namespace platform::sdl
