// The canvas fits the window whole, centred, with bars on the sides left over.

#include <gtest/gtest.h>

#include "backends/sdl/Viewport.h"

namespace kalameh::test {

using platform::Vec2;
using platform::sdl::Viewport;

TEST(ViewportTest, TheCanvasFitsWholeAndCentredWhateverTheWindowShape) {
  struct Case {
    int w, h;
    float scale, left, top;
  };
  const Case cases[] = {
      {540, 960, 0.5f, 0, 0},     // the window's first size
      {1080, 960, 0.5f, 270, 0},  // wide: bars left and right
      {540, 1200, 0.5f, 0, 120},  // tall: bars above and below
      {2160, 3840, 2.0f, 0, 0},   // a high-density display
  };
  for (const Case& c : cases) {
    Viewport v(c.w, c.h);
    EXPECT_FLOAT_EQ(v.scale(), c.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(v.left(), c.left) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(v.top(), c.top) << c.w << "x" << c.h;
  }
}

TEST(ViewportTest, CanvasPointsMapToPixelsWithYUpAndBack) {
  Viewport v(1080, 960);
  EXPECT_EQ(v.toPixels({0, 0}), (Vec2{540, 480}));
  EXPECT_EQ(v.toPixels({-540, 960}), (Vec2{270, 0}));  // top left of the canvas
  EXPECT_EQ(v.toPixels({540, -960}), (Vec2{810, 960}));
  Vec2 back = v.toCanvas(v.toPixels({123, -456}));
  EXPECT_NEAR(back.x, 123, 1e-3);
  EXPECT_NEAR(back.y, -456, 1e-3);
}

TEST(ViewportTest, AnEmptyWindowStillGivesAUsableScale) {
  Viewport v(0, 0);
  EXPECT_GT(v.scale(), 0);
}

}  // namespace kalameh::test
