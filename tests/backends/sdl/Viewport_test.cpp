// The canvas is 1080 units across: a window taller than 9:16 shows it that wide and as
// tall as the window; a wider one shows the 1080 x 1920 layout whole, with bars at the sides.

#include <gtest/gtest.h>

#include "backends/sdl/Viewport.h"

namespace kalameh::test {

using platform::Vec2;
using platform::sdl::Viewport;

TEST(ViewportTest, TheCanvasFillsATallWindowAndFitsAWideOneWhole) {
  struct Case {
    int w, h;
    float scale, left, top, canvasHeight;
  };
  const Case cases[] = {
      {540, 960, 0.5f, 0, 0, 1920},      // the window's first size
      {1080, 960, 0.5f, 270, 0, 1920},   // wide: bars left and right
      {540, 1200, 0.5f, 0, 0, 2400},     // tall: the canvas grows, no bars
      {1080, 2340, 1.0f, 0, 0, 2340},    // 9:19.5
      {1080, 2640, 1.0f, 0, 0, 2640},    // 9:22
      {1080, 1440, 0.75f, 135, 0, 1920}, // 3:4: bars at the sides
      {2160, 3840, 2.0f, 0, 0, 1920},    // a high-density display
  };
  for (const Case& c : cases) {
    Viewport v(c.w, c.h);
    EXPECT_FLOAT_EQ(v.scale(), c.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(v.left(), c.left) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(v.top(), c.top) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(v.canvasSize().y, c.canvasHeight) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(v.canvasSize().x, 1080) << c.w << "x" << c.h;
  }
}

TEST(ViewportTest, ATallCanvasReachesTheWindowsTopAndBottomEdges) {
  Viewport v(1080, 2340);
  EXPECT_EQ(v.toPixels({-540, 1170}), (Vec2{0, 0}));
  EXPECT_EQ(v.toPixels({540, -1170}), (Vec2{1080, 2340}));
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
