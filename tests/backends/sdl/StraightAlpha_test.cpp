// A premultiplied colour picture becomes straight alpha: colours divided by their
// coverage once, and the clear pixels at the drawing's edge coloured like it.

#include "backends/sdl/StraightAlpha.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace kalameh::test {

using platform::sdl::StraightAlpha;

namespace {

struct Rgba {
  int r, g, b, a;
};

class Picture {
 public:
  Picture(int w, int h, Uint32 format = SDL_PIXELFORMAT_ARGB8888)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)) {
    if (surface_) SDL_FillRect(surface_, nullptr, 0);  // clear black, as SDL_ttf leaves it
  }
  ~Picture() { SDL_FreeSurface(surface_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  SDL_Surface* surface() const { return surface_; }
  void set(int x, int y, Rgba c) {
    row(y)[x] = SDL_MapRGBA(surface_->format, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b),
                            static_cast<Uint8>(c.a));
  }
  Rgba get(int x, int y) const {
    Uint8 r, g, b, a;
    SDL_GetRGBA(row(y)[x], surface_->format, &r, &g, &b, &a);
    return {r, g, b, a};
  }

 private:
  Uint32* row(int y) const {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch);
  }
  SDL_Surface* surface_;
};

::testing::AssertionResult Near(Rgba got, Rgba want, int tolerance = 1) {
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance && got.a == want.a)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rgba(" << got.r << "," << got.g << "," << got.b << "," << got.a
                                       << ") instead of rgba(" << want.r << "," << want.g << "," << want.b << ","
                                       << want.a << ")";
}

}  // namespace

TEST(StraightAlphaTest, AnEdgePixelsColourIsDividedByItsCoverageAndOpaquePixelsStayAsTheyAre) {
  Picture p(4, 1);
  p.set(0, 0, {255, 204, 50, 255});  // the yellow square's inside
  p.set(1, 0, {100, 73, 7, 104});    // its edge, as FreeType hands it over
  p.set(2, 0, {64, 32, 0, 64});
  ASSERT_TRUE(StraightAlpha::FromPremultiplied(p.surface()));
  EXPECT_TRUE(Near(p.get(0, 0), {255, 204, 50, 255}));
  EXPECT_TRUE(Near(p.get(1, 0), {245, 179, 17, 104}));
  EXPECT_TRUE(Near(p.get(2, 0), {255, 128, 0, 64}));
}

TEST(StraightAlphaTest, AClearPixelBesideTheDrawingTakesItsColourAndStaysClearAndOnesFarAwayStayBlack) {
  Picture p(5, 3);
  p.set(0, 1, {200, 100, 0, 255});
  p.set(1, 1, {100, 50, 0, 128});  // (200, 100, 0) at half coverage
  ASSERT_TRUE(StraightAlpha::FromPremultiplied(p.surface()));
  // Beside the edge pixel only: its colour, straight.
  EXPECT_TRUE(Near(p.get(2, 1), {200, 100, 0, 0}));
  // Above both drawn pixels: still their one colour, whatever their weights.
  EXPECT_TRUE(Near(p.get(1, 0), {200, 100, 0, 0}));
  // Two pixels away: nothing to mix with, left as it was.
  EXPECT_TRUE(Near(p.get(3, 1), {0, 0, 0, 0}, 0));
  EXPECT_TRUE(Near(p.get(4, 2), {0, 0, 0, 0}, 0));
}

TEST(StraightAlphaTest, ClearPixelsTakeTheColoursOfTheDrawingAsItWasBeforeAnyOfThemChanged) {
  Picture p(3, 1);
  p.set(0, 0, {0, 0, 255, 255});
  ASSERT_TRUE(StraightAlpha::FromPremultiplied(p.surface()));
  EXPECT_TRUE(Near(p.get(1, 0), {0, 0, 255, 0}));
  // Not coloured from its newly coloured neighbour: a clear neighbour weighs nothing.
  EXPECT_TRUE(Near(p.get(2, 0), {0, 0, 0, 0}, 0));
}

// The browser's pictures come straight, in its byte order (RGBA): only the clear pixels
// around the drawing change.
TEST(StraightAlphaTest, BleedingAStraightPictureColoursItsClearEdgeAndKeepsItsDrawnPixels) {
  Picture p(4, 1, SDL_PIXELFORMAT_RGBA32);
  p.set(0, 0, {255, 204, 50, 255});
  p.set(1, 0, {245, 179, 17, 104});
  ASSERT_TRUE(StraightAlpha::BleedIntoClear(p.surface()));
  EXPECT_TRUE(Near(p.get(0, 0), {255, 204, 50, 255}, 0));
  EXPECT_TRUE(Near(p.get(1, 0), {245, 179, 17, 104}, 0));
  EXPECT_TRUE(Near(p.get(2, 0), {245, 179, 17, 0}));
  EXPECT_TRUE(Near(p.get(3, 0), {0, 0, 0, 0}, 0));
}

TEST(StraightAlphaTest, ASurfaceWithoutAnAlphaChannelIsLeftAlone) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGB888);
  ASSERT_NE(s, nullptr);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 10, 20, 30));
  EXPECT_FALSE(StraightAlpha::FromPremultiplied(s));
  EXPECT_FALSE(StraightAlpha::BleedIntoClear(s));
  Uint8 r, g, b;
  SDL_GetRGB(static_cast<Uint32*>(s->pixels)[0], s->format, &r, &g, &b);
  EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({10, 20, 30}));
  SDL_FreeSurface(s);
  EXPECT_FALSE(StraightAlpha::FromPremultiplied(nullptr));
}

}  // namespace kalameh::test
