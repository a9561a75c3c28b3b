// The picture rounded boxes are drawn from: its coverage adds up to the rounded
// rectangle's area, its straight middle matches the edges, and its edges sit where the
// margin says.

#include "backends/sdl/RoundedBoxTexture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace platform::sdl {

namespace {

struct Shape {
  const char* what;
  int radiusX, radiusY, marginX, marginY;  // eighths of a pixel
};

constexpr Shape kShapes[] = {
    {"square corners on whole pixels", 0, 0, 0, 0},
    {"square corners inside their pixels", 0, 0, 3, 5},
    {"a button's corners", 120, 120, 4, 4},
    {"a panel's corners, edges off the grid", 290, 290, 1, 7},
    {"squeezed corners", 80, 40, 8, 2},
};

}  // namespace

TEST(RoundedBoxTextureTest, CoverageAddsUpToTheShapesAreaAndTheMiddleIsTheStraightEdge) {
  for (const Shape& s : kShapes) {
    const RoundedBoxTexture shape(s.radiusX, s.radiusY, s.marginX, s.marginY);
    const float eighth = 1.0f / RoundedBoxTexture::kSteps;
    const float rx = s.radiusX * eighth, ry = s.radiusY * eighth;
    const float w = shape.width() - 2 * s.marginX * eighth, h = shape.height() - 2 * s.marginY * eighth;
    const double area = w * h - (4 - std::numbers::pi) * rx * ry;
    double covered = 0;
    for (int y = 0; y < shape.height(); ++y)
      for (int x = 0; x < shape.width(); ++x) covered += shape.coverage(x, y);
    EXPECT_NEAR(covered, area, 0.01 * area + 0.5) << s.what;

    // The middle columns have the straight top and bottom edges' profile: the outermost
    // row covered by what the margin leaves, the rest whole; the middle rows likewise.
    const float edgeRow = 1 - s.marginY * eighth, edgeColumn = 1 - s.marginX * eighth;
    for (int x : {shape.cornerX(), shape.cornerX() + 1}) {
      EXPECT_NEAR(shape.coverage(x, 0), edgeRow, 1.0 / 64) << s.what << " column " << x;
      EXPECT_FLOAT_EQ(shape.coverage(x, shape.height() - 1), shape.coverage(x, 0)) << s.what;
      for (int y = 1; y < shape.height() - 1; ++y)
        EXPECT_FLOAT_EQ(shape.coverage(x, y), 1) << s.what << " " << x << "," << y;
    }
    for (int y : {shape.cornerY(), shape.cornerY() + 1}) {
      EXPECT_NEAR(shape.coverage(0, y), edgeColumn, 1.0 / 64) << s.what << " row " << y;
      EXPECT_FLOAT_EQ(shape.coverage(shape.width() - 1, y), shape.coverage(0, y)) << s.what;
    }
    EXPECT_EQ(shape.coverage(-1, 0), 0);
    EXPECT_EQ(shape.coverage(shape.width(), 0), 0);
  }
}

TEST(RoundedBoxTextureTest, TheCornerCellsHoldTheWholeArcAndThePictureIsWhiteWithItsCoverageAsAlpha) {
  const RoundedBoxTexture shape(150, 150, 6, 2);  // 18.75 px, edges 0.75 and 0.25 px in
  EXPECT_EQ(shape.cornerX(), 20);                 // 0.75 + 18.75 = 19.5
  EXPECT_EQ(shape.cornerY(), 19);                 // 0.25 + 18.75 = 19
  EXPECT_EQ(shape.width(), 42);
  SDL_Surface* surface = shape.Bake();
  ASSERT_NE(surface, nullptr);
  ASSERT_EQ(surface->w, shape.width());
  ASSERT_EQ(surface->h, shape.height());
  for (auto [x, y] : {std::pair{0, 0}, std::pair{3, 4}, std::pair{20, 0}, std::pair{21, 19}, std::pair{41, 37}}) {
    Uint8 r, g, b, a;
    const Uint32 value =
        *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4);
    SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
    EXPECT_EQ(r & g & b, 255) << x << "," << y;
    EXPECT_EQ(a, std::lround(shape.coverage(x, y) * 255)) << x << "," << y;
  }
  SDL_FreeSurface(surface);
}

TEST(RoundedBoxTextureTest, NearestRoundsToEighthsAndKeepsMarginsWithinAPixel) {
  const RoundedBoxTexture shape = RoundedBoxTexture::Nearest(15.1f, -2, 0.3f, 1.4f);
  EXPECT_EQ(shape.radiusX(), 121);
  EXPECT_EQ(shape.radiusY(), 0);
  EXPECT_EQ(shape.marginX(), 2);
  EXPECT_EQ(shape.marginY(), RoundedBoxTexture::kSteps);
  // Pictures for different shapes go by different keys.
  std::string a, b;
  shape.appendKey(a);
  RoundedBoxTexture(121, 0, 2, 7).appendKey(b);
  EXPECT_NE(a, b);
}

}  // namespace platform::sdl
