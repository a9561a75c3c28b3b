// Rounded boxes drawn by the software renderer against the true shape: each pixel's
// colour is the box's colour over the backdrop by the share of the pixel the rounded
// rectangle covers (worked out here by sampling the pixel 16 x 16 times). Pixels wholly
// inside are exactly the box's colour blended once, pixels wholly outside are untouched,
// and the pixels the edge crosses are near their share.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "DrawingFixture.h"
#include "backends/sdl/RoundedRect.h"
#include "platform/object/RectTransform.h"

namespace kalameh::test {

using platform::Color;
using platform::Vec2;

namespace {

constexpr int kSamples = 16;

// How near a drawn box must come to the true shape.
struct Tolerance {
  float pixel;   // the most an edge pixel's share may stray (0: not held pixel by pixel)
  float mean;    // the most it may stray on average over the edge pixels
  float amount;  // the most the colour drawn over the edge pixels may differ, as a part of the true amount
  float guard;   // pixels farther than this past a pixel's own reach from the edge are wholly in or out
};

std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// What SDL's own blend of one fill gives over the backdrop: the inside's exact colour.
DrawingFixture::Rgba BlendedOnce(Color color) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  const DrawingFixture::Rgba bg = DrawingFixture::kBackground;
  SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, bg.a);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
  SDL_RenderFillRect(renderer, nullptr);
  SDL_RenderPresent(renderer);
  DrawingFixture::Rgba out;
  SDL_GetRGBA(*static_cast<Uint32*>(surface->pixels), surface->format, &out.r, &out.g, &out.b, &out.a);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return out;
}

// The signed distance from a point to the edge of a rounded rectangle centred on the
// origin (negative inside), in the rectangle's units.
float DistanceToEdge(Vec2 p, Vec2 half, float radius) {
  const float qx = std::abs(p.x) - (half.x - radius), qy = std::abs(p.y) - (half.y - radius);
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

struct BoxCase {
  const char* what;
  Vec2 centre, size;  // canvas units; at 540 x 960 a pixel is two units
  float degrees, scale;
  Color color;
  Tolerance tolerance;
};

// Boxes along the pixel grid keep each corner within a sixteenth of a pixel of its place
// and size (corner pictures are made for radii and edge positions rounded to eighths; a
// straight edge's pixels are worked out exactly), so an edge pixel's share strays by
// about that much, plus the pictures' 64 samples a pixel: held to 0.1 (0.06 seen).
// KALAMEH_BOX_FIGURES=1 prints what each box came to.
constexpr Tolerance kOnGrid{0.1f, 0.03f, 0.02f, 0.2f};
// Turned boxes go through SDL's software triangles, which put every corner on a whole
// pixel and read the picture's nearest pixel without blending: an edge pixel can be a
// whole step off, and a corner can be drawn a pixel out of place, so they are held on
// average, by their amount of colour, and by an exact inside and outside from two pixels
// past the edge.
constexpr Tolerance kTurned{0, 0.1f, 0.05f, 2};

const BoxCase kCases[] = {
    {"panel on whole pixels", {-270, 700}, {400, 240}, 0, 1, {0.9f, 0.3f, 0.2f, 1}, kOnGrid},
    {"button with edges inside pixels", {250.3f, 690.7f}, {301, 151}, 0, 1, {0.2f, 0.6f, 1, 1}, kOnGrid},
    {"glass, partly clear", {-250.5f, 300.25f}, {333, 211}, 0, 1, {1, 1, 1, 0.45f}, kOnGrid},
    {"popped to 1.37", {250, 300}, {150, 150}, 0, 1.37f, {0.95f, 0.8f, 0.1f, 1}, kOnGrid},
    {"a quarter turn", {250.5f, -30.25f}, {200, 120}, 90, 1, {0.8f, 0.2f, 0.9f, 0.8f}, kOnGrid},
    {"a small dot", {-100.7f, -30.1f}, {9, 5}, 0, 1, {1, 0.9f, 0.2f, 1}, kOnGrid},
    {"strip across the screen, square", {0, -700.3f}, {1080, 101}, 0, 1, {0.1f, 0.2f, 0.9f, 0.7f}, kOnGrid},
    {"turned 30 degrees", {-250, -330}, {300, 200}, 30, 1, {0.3f, 0.9f, 0.4f, 1}, kTurned},
    // Too small for the corners to have pixels of their own.
    {"a speck inside one pixel", {-59, -31}, {1.2f, 1.2f}, 0, 1, {1, 1, 1, 1}, kOnGrid},
    {"a speck across pixels", {-40.5f, -31.3f}, {4.6f, 3.3f}, 0, 1, {1, 0.5f, 1, 0.9f}, kOnGrid},
};

class RoundedBoxesTest : public DrawingFixture {
 protected:
  platform::Image& box(const BoxCase& c) {
    platform::Image& i = image(c.what, c.color, c.centre, c.size);
    i.transform().setLocalRotationZ(c.degrees);
    i.transform().setLocalScale({c.scale, c.scale, 1});
    return i;
  }
};

struct Findings {
  int edgePixels = 0, wrongInside = 0, wrongOutside = 0, wrongEdge = 0;
  float worstShare = 0;
  // Over the edge pixels: the shares shown, the true ones, how far apart, and what the
  // picture's 8 bits a channel account for.
  double shown = 0, covered = 0, offSum = 0, rounding = 0;
  std::string first;
};

Findings Compare(const platform::sdl::OffscreenRenderer& renderer, const platform::RectTransform& rect,
                 const BoxCase& c) {
  const platform::sdl::Viewport viewport(renderer.width(), renderer.height());
  const platform::Affine2D toLocal = rect.localToWorld().inverse();
  const Vec2 half = c.size * 0.5f;
  const float radius = std::min(platform::sdl::RoundedRect::RadiusFor(c.size), std::min(half.x, half.y));
  const float pixelsPerUnit = viewport.scale() * c.scale;
  const float reach = std::sqrt(0.5f) + c.tolerance.guard;  // from a pixel's centre to its corners, and the guard
  const DrawingFixture::Rgba inside = BlendedOnce(c.color), bg = DrawingFixture::kBackground;
  // The pixels around the box, a few beyond its corners.
  Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
  for (Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{-half.x, half.y}, Vec2{half.x, half.y}}) {
    const Vec2 p = viewport.toPixels(rect.localToWorld().apply({corner.x, corner.y, 0}).xy());
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  const int x0 = std::max(0, static_cast<int>(low.x) - 3),
            x1 = std::min(renderer.width() - 1, static_cast<int>(high.x) + 3);
  const int y0 = std::max(0, static_cast<int>(low.y) - 3),
            y1 = std::min(renderer.height() - 1, static_cast<int>(high.y) + 3);
  Findings f;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      auto local = [&](float px, float py) {
        return toLocal.apply({viewport.toCanvas({px, py}).x, viewport.toCanvas({px, py}).y, 0}).xy();
      };
      const float distance = DistanceToEdge(local(x + 0.5f, y + 0.5f), half, radius) * pixelsPerUnit;
      const DrawingFixture::Rgba got = renderer.pixel(x, y);
      std::string where = std::string(c.what) + " at " + std::to_string(x) + "," + std::to_string(y);
      if (distance < -reach) {
        if (!(got == inside) && f.wrongInside++ == 0 && f.first.empty()) f.first = where + " inside";
        continue;
      }
      if (distance > reach) {
        if (!(got == bg) && f.wrongOutside++ == 0 && f.first.empty()) f.first = where + " outside";
        continue;
      }
      int in = 0;
      for (int j = 0; j < kSamples; ++j)
        for (int i = 0; i < kSamples; ++i)
          in += DistanceToEdge(local(x + (i + 0.5f) / kSamples, y + (j + 0.5f) / kSamples), half, radius) <= 0;
      const float share = c.color.a * static_cast<float>(in) / (kSamples * kSamples);
      // The share the pixel shows, read back from the channel that moved most.
      const float channels[3][2] = {{float(got.r - bg.r), c.color.r * 255 - bg.r},
                                    {float(got.g - bg.g), c.color.g * 255 - bg.g},
                                    {float(got.b - bg.b), c.color.b * 255 - bg.b}};
      int widest = 0;
      for (int k = 1; k < 3; ++k)
        if (std::abs(channels[k][1]) > std::abs(channels[widest][1])) widest = k;
      const float shown = channels[widest][0] / channels[widest][1];
      const float off = std::abs(shown - share) - 1.5f / std::abs(channels[widest][1]);  // rounding of both
      ++f.edgePixels;
      f.shown += shown;
      f.covered += share;
      f.offSum += std::abs(shown - share);
      f.rounding += 1.5f / std::abs(channels[widest][1]);
      f.worstShare = std::max(f.worstShare, off);
      if (c.tolerance.pixel > 0 && off > c.tolerance.pixel && f.wrongEdge++ == 0 && f.first.empty())
        f.first = where + ": shows " + std::to_string(shown) + " of the colour, covers " + std::to_string(share);
    }
  return f;
}

}  // namespace

TEST_F(RoundedBoxesTest, EachBoxCoversItsPixelsByTheShareOfTheTrueShapeAndNothingElseChanges) {
  std::vector<const platform::RectTransform*> rects;
  for (const BoxCase& c : kCases) rects.push_back(box(c).gameObject().rectTransform());
  render();
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const BoxCase& c = kCases[i];
    const Findings f = Compare(renderer, *rects[i], c);
    EXPECT_GT(f.edgePixels, 0) << c.what;
    EXPECT_EQ(f.wrongInside, 0) << f.first;
    EXPECT_EQ(f.wrongOutside, 0) << f.first;
    EXPECT_EQ(f.wrongEdge, 0) << f.first << " (worst " << f.worstShare << ")";
    if (f.edgePixels == 0) continue;
    EXPECT_LE(f.offSum / f.edgePixels, c.tolerance.mean) << c.what;
    EXPECT_NEAR(f.shown, f.covered, c.tolerance.amount * f.covered + f.rounding) << c.what;
    if (std::getenv("KALAMEH_BOX_FIGURES"))
      std::printf("%-34s edge pixels %4d, worst %.3f, mean %.3f, drawn/true %.4f\n", c.what, f.edgePixels, f.worstShare,
                  f.offSum / f.edgePixels, f.shown / f.covered);
  }
}

TEST_F(RoundedBoxesTest, BoxesDrawnAgainMakeNoNewPictureAndOnlyANewPlaceWithinAPixelDoes) {
  platform::Image* first = nullptr;
  for (const BoxCase& c : kCases) {
    platform::Image& i = box(c);
    if (!first) first = &i;
  }
  auto made = [&] { return renderer.scene().stats().boxPicturesCreated; };
  render();
  const auto atFirst = made();
  EXPECT_GT(atFirst, 0u);
  render();
  EXPECT_EQ(made(), atFirst);
  // A whole pixel (two units) further: its edges fall as before inside their pixels.
  const Vec2 start = first->gameObject().rectTransform()->anchoredPosition();
  first->gameObject().rectTransform()->setAnchoredPosition(start + Vec2{2, -4});
  render();
  EXPECT_EQ(made(), atFirst);
  // A quarter of a pixel: new corners.
  first->gameObject().rectTransform()->setAnchoredPosition(start + Vec2{0.5f, 0});
  render();
  EXPECT_GT(made(), atFirst);
  // Texts and pictures keep their own count.
  EXPECT_EQ(renderer.scene().stats().texturesCreated, 0u);
}

}  // namespace kalameh::test
