#include "backends/sdl/RoundedBoxTexture.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform::sdl {

namespace {

// Sub-samples a side of a pixel the edge crosses: 64 a pixel, a step of 4 in 255.
constexpr int kSamples = 8;

int Quarters(float pixels) { return static_cast<int>(std::lround(pixels * RoundedBoxTexture::kSteps)); }

void AppendNumber(std::string& key, int value) {
  char digits[16];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  key.append(digits, end);
}

}  // namespace

RoundedBoxTexture::RoundedBoxTexture(int radiusX, int radiusY, int marginX, int marginY)
    : radiusX_(std::max(radiusX, 0)),
      radiusY_(std::max(radiusY, 0)),
      marginX_(std::clamp(marginX, 0, kSteps)),
      marginY_(std::clamp(marginY, 0, kSteps)) {}

RoundedBoxTexture RoundedBoxTexture::Nearest(float radiusX, float radiusY, float marginX, float marginY) {
  return {Quarters(radiusX), Quarters(radiusY), Quarters(marginX), Quarters(marginY)};
}

int RoundedBoxTexture::CornerCells(int margin, int radius) {
  return std::max(1, (margin + radius + kSteps - 1) / kSteps);
}

void RoundedBoxTexture::appendKey(std::string& key) const {
  AppendNumber(key, radiusX_);
  key += 'x';
  AppendNumber(key, radiusY_);
  key += '/';
  AppendNumber(key, marginX_);
  key += ',';
  AppendNumber(key, marginY_);
}

bool RoundedBoxTexture::insideCorner(float x, float y) const {
  const float mx = static_cast<float>(marginX_) / kSteps, my = static_cast<float>(marginY_) / kSteps;
  if (x < mx || y < my) return false;
  const float rx = static_cast<float>(radiusX_) / kSteps, ry = static_cast<float>(radiusY_) / kSteps;
  const float cx = mx + rx, cy = my + ry;
  if (x >= cx || y >= cy) return true;
  const float dx = (cx - x) / rx, dy = (cy - y) / ry;
  return dx * dx + dy * dy <= 1;
}

float RoundedBoxTexture::coverage(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
  // The shape is symmetric: every pixel is read from its mirror in the top-left quarter.
  return quarterCoverage(std::min(x, width() - 1 - x), std::min(y, height() - 1 - y));
}

float RoundedBoxTexture::quarterCoverage(int x, int y) const {
  const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
  // The inside is convex, so a pixel whose four corners are in is wholly in; one whose
  // corner nearest the shape is out (outside the margin, or beyond the arc) is wholly out.
  if (insideCorner(fx, fy)) return 1;
  if (!insideCorner(fx + 1, fy + 1)) return 0;
  int in = 0;
  for (int j = 0; j < kSamples; ++j)
    for (int i = 0; i < kSamples; ++i)
      in +=
          insideCorner(fx + (static_cast<float>(i) + 0.5f) / kSamples, fy + (static_cast<float>(j) + 0.5f) / kSamples);
  return static_cast<float>(in) / (kSamples * kSamples);
}

SDL_Surface* RoundedBoxTexture::Bake() const {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width(), height(), 32, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return nullptr;
  const int w = width(), h = height();
  auto at = [&](int x, int y) -> Uint32& {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x];
  };
  // One quarter worked out, the other three mirrored from it.
  for (int y = 0; y < h / 2; ++y)
    for (int x = 0; x < w / 2; ++x) {
      const auto alpha = static_cast<Uint8>(std::lround(quarterCoverage(x, y) * 255));
      const Uint32 pixel = SDL_MapRGBA(surface->format, 255, 255, 255, alpha);
      at(x, y) = at(w - 1 - x, y) = at(x, h - 1 - y) = at(w - 1 - x, h - 1 - y) = pixel;
    }
  return surface;
}

}  // namespace platform::sdl
