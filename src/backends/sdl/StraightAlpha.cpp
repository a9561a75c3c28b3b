#include "backends/sdl/StraightAlpha.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform::sdl {

namespace {

struct Pixel {
  std::uint8_t r, g, b, a;
};

// The surface's pixels, row after row, as colour and alpha.
std::vector<Pixel> Read(SDL_Surface* s) {
  std::vector<Pixel> out;
  out.reserve(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Pixel p{};
      SDL_GetRGBA(row[x], s->format, &p.r, &p.g, &p.b, &p.a);
      out.push_back(p);
    }
  }
  return out;
}

void Write(const std::vector<Pixel>& pixels, SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const Pixel& p =
          pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w) + static_cast<std::size_t>(x)];
      row[x] = SDL_MapRGBA(s->format, p.r, p.g, p.b, p.a);
    }
  }
}

std::uint8_t Divide(std::uint8_t colour, std::uint8_t alpha) {
  return static_cast<std::uint8_t>(std::min(255, (colour * 255 + alpha / 2) / alpha));
}

void Unpremultiply(std::vector<Pixel>& pixels) {
  for (Pixel& p : pixels)
    if (p.a > 0 && p.a < 255) p = {Divide(p.r, p.a), Divide(p.g, p.a), Divide(p.b, p.a), p.a};
}

// A clear pixel's colour: its drawn neighbours' colours, each weighed by its alpha; or
// its own when no neighbour is drawn.
Pixel EdgeColour(const std::vector<Pixel>& pixels, int w, int h, int x, int y) {
  long r = 0, g = 0, b = 0, weight = 0;
  for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, h - 1); ++ny)
    for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, w - 1); ++nx) {
      const Pixel& n =
          pixels[static_cast<std::size_t>(ny) * static_cast<std::size_t>(w) + static_cast<std::size_t>(nx)];
      r += n.r * n.a;
      g += n.g * n.a;
      b += n.b * n.a;
      weight += n.a;
    }
  const Pixel& own = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
  if (weight == 0) return own;
  return {static_cast<std::uint8_t>(r / weight), static_cast<std::uint8_t>(g / weight),
          static_cast<std::uint8_t>(b / weight), 0};
}

std::vector<Pixel> BleedIntoClear(const std::vector<Pixel>& pixels, int w, int h) {
  std::vector<Pixel> out = pixels;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
      if (pixels[i].a == 0) out[i] = EdgeColour(pixels, w, h, x, y);
    }
  return out;
}

}  // namespace

bool StraightAlpha::FromPremultiplied(SDL_Surface* surface) {
  if (!surface || surface->format->BytesPerPixel != 4 || surface->format->Amask == 0) return false;
  if (SDL_LockSurface(surface) != 0) return false;
  std::vector<Pixel> pixels = Read(surface);
  Unpremultiply(pixels);
  Write(BleedIntoClear(pixels, surface->w, surface->h), surface);
  SDL_UnlockSurface(surface);
  return true;
}

}  // namespace platform::sdl
