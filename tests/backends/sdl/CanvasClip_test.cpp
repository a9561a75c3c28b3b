// A screen wider than 9:16 (a tablet at 3:4, a phone held sideways) shows the 1080 x 1920
// canvas whole with bars beside it: the bars take the scene's backdrop and nothing else,
// however far an element reaches beyond the canvas, while the canvas shows its game.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "DrawingFixture.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/Screen.h"

namespace kalameh::test {

using platform::Color;
using platform::Vec2;
using Rgba = platform::sdl::OffscreenRenderer::Rgba;

namespace {

constexpr Rgba kBackdropPx{40, 80, 120, 255}, kGamePx{10, 20, 30, 255};

bool Near(Rgba a, Rgba b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class CanvasClipTest : public EngineFixture {
 protected:
  // A scene on the layout's canvas: its background, a band wider than the canvas, a
  // panel parked below, a ribbon parked above and a card waiting beside the right edge.
  void SetUp() override {
    engine.system<platform::Screen>().set({1080, 1920});
    engine.system<platform::Screen>().setBackdrop({40 / 255.0f, 80 / 255.0f, 120 / 255.0f, 1});
    root = &engine.CreateUIObject("Canvas");
    root->AddComponent<platform::Canvas>();
    add("Background", {10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1}, {0, 0}, {1080, 1920}).setStretchesHeight(true);
    add("Band", {0, 1, 0, 1}, {0, -300}, {1800, 100});
    add("Panel", {1, 0, 0, 1}, {0, -2400}, {1080, 1920}).setVerticalAnchor(platform::VerticalAnchor::BelowBottom);
    add("Ribbon", {1, 0, 1, 1}, {0, 1150}, {1000, 150}).setVerticalAnchor(platform::VerticalAnchor::AboveTop);
    add("Beside", {1, 1, 0, 1}, {630, 400}, {160, 300});
  }

  platform::RectTransform& add(const std::string& name, Color color, Vec2 at, Vec2 size) {
    platform::GameObject& o = engine.CreateUIObject(name, root);
    o.rectTransform()->setAnchoredPosition(at);
    o.rectTransform()->setSizeDelta(size);
    o.AddComponent<platform::Image>().setColor(color);
    return *o.rectTransform();
  }

  // The first pixel found in a column band [from, to) of the picture that is not the
  // backdrop, described; empty when every one is.
  static std::string FirstNotBackdrop(const platform::sdl::OffscreenRenderer& picture, int from, int to) {
    for (int x = from; x < to; ++x)
      for (int y = 0; y < picture.height(); ++y)
        if (const Rgba px = picture.pixel(x, y); !(px == kBackdropPx))
          return "(" + std::to_string(x) + ", " + std::to_string(y) + ") is rgba(" + std::to_string(px.r) + "," +
                 std::to_string(px.g) + "," + std::to_string(px.b) + ")";
    return {};
  }

  static Rgba At(const platform::sdl::OffscreenRenderer& picture, Vec2 canvasPoint) {
    const Vec2 px = platform::sdl::Viewport(picture.width(), picture.height()).toPixels(canvasPoint);
    return picture.pixel(static_cast<int>(std::floor(px.x)), static_cast<int>(std::floor(px.y)));
  }

  platform::GameObject* root = nullptr;
};

}  // namespace

TEST_F(CanvasClipTest, TheBarsBesideAWideScreensCanvasShowTheBackdropAloneAndTheCanvasItsGame) {
  struct Case {
    const char* what;
    int width, height;
  };
  const Case cases[] = {{"a tablet at 3:4", 720, 960}, {"a phone held sideways", 960, 540}, {"a square", 600, 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::sdl::OffscreenRenderer picture(c.width, c.height);
    ASSERT_TRUE(picture.ok()) << picture.error();
    picture.Render(engine);
    const platform::sdl::Viewport view(c.width, c.height);
    ASSERT_GT(view.left(), 10) << "no bars to look at";
    EXPECT_EQ(FirstNotBackdrop(picture, 0, static_cast<int>(std::floor(view.left()))), "") << "the left bar";
    EXPECT_EQ(FirstNotBackdrop(picture, static_cast<int>(std::ceil(view.left() + view.width())), c.width), "")
        << "the right bar";
    // The canvas still draws what stands on it, the band that overreaches it too.
    EXPECT_TRUE(Near(At(picture, {0, 0}), kGamePx)) << At(picture, {0, 0});
    EXPECT_TRUE(Near(At(picture, {0, -300}), {0, 255, 0, 255})) << At(picture, {0, -300});
    EXPECT_TRUE(Near(At(picture, {530, -300}), {0, 255, 0, 255})) << At(picture, {530, -300});
    EXPECT_TRUE(Near(At(picture, {0, 955}), kGamePx)) << "under the parked ribbon";
    EXPECT_TRUE(Near(At(picture, {0, -955}), kGamePx)) << "over the parked panel";
  }
}

TEST_F(CanvasClipTest, AClipTheTargetAlreadyHadStillHoldsInsideTheCanvasFrameAfterFrame) {
  platform::sdl::OffscreenRenderer picture(720, 960);
  ASSERT_TRUE(picture.ok()) << picture.error();
  // Only the top half is painted; the clear still covers the whole picture.
  picture.limitPaintingTo(0, 0, 720, 480);
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame == 0 ? "the first frame" : "the next");
    picture.Render(engine);
    EXPECT_TRUE(Near(At(picture, {0, 400}), kGamePx)) << At(picture, {0, 400});
    EXPECT_TRUE(Near(At(picture, {0, -400}), kBackdropPx)) << At(picture, {0, -400});
  }
  // A band wholly in a bar paints nothing of the game, not everything.
  picture.limitPaintingTo(0, 0, 60, 960);
  picture.Render(engine);
  EXPECT_TRUE(Near(At(picture, {0, 400}), kBackdropPx)) << At(picture, {0, 400});
  EXPECT_EQ(FirstNotBackdrop(picture, 0, 720), "");
  picture.limitPaintingTo(0, 0, 0, 0);
  picture.Render(engine);
  EXPECT_TRUE(Near(At(picture, {0, -400}), kGamePx)) << "the whole canvas again";
}

TEST_F(CanvasClipTest, WithoutABackdropTheBarsTakeTheRenderersBackground) {
  platform::Engine bare;
  platform::sdl::OffscreenRenderer picture(720, 960);
  ASSERT_TRUE(picture.ok()) << picture.error();
  picture.scene().setBackground({40 / 255.0f, 80 / 255.0f, 120 / 255.0f, 1});
  picture.Render(bare);
  EXPECT_EQ(FirstNotBackdrop(picture, 0, 720), "");
}

}  // namespace kalameh::test
