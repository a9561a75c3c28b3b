// The test ad network's panel and strip: drawn over the game, and offered presses first,
// on a phone of any height: the panel covers what is seen, its close control stands in
// the visible top corner clear of a notch, the strip at the visible foot.

#include <gtest/gtest.h>

#include <cmath>

#include "DrawingFixture.h"
#include "backends/sdl/AdOverlay.h"
#include "platform/ui/Screen.h"

namespace kalameh::test {

using platform::Vec2;
using platform::sdl::AdOverlay;

namespace {

// Phones of 9:16, 9:19.5 and 9:22, the taller ones with a notch and a home bar.
const AdOverlay::Frame kFrames[] = {
    {{1080, 1920}, 0, 0},
    {{1080, 2340}, 90, 60},
    {{1080, 2640}, 120, 80},
};

std::string Named(const AdOverlay::Frame& frame) {
  return "1080x" + std::to_string(static_cast<int>(frame.size.y)) + " insets " +
         std::to_string(static_cast<int>(frame.insetTop)) + "/" + std::to_string(static_cast<int>(frame.insetBottom));
}

// Where the 9:16 layout had them: a taller screen must not keep them there.
constexpr Vec2 kLayoutClose{440, 860}, kLayoutStrip{0, -885};

}  // namespace

TEST(AdOverlayTest, AShownPanelTakesEveryPressAndItsCloseControlCloses) {
  for (const AdOverlay::Frame& frame : kFrames) {
    SCOPED_TRACE(Named(frame));
    AdOverlay overlay;
    std::vector<std::string> calls;
    EXPECT_FALSE(overlay.Press({0, 0}, frame));
    overlay.ShowPanel({"Test ad", "rewarded", [&] { calls.push_back("close"); }, [&] { calls.push_back("click"); }});
    EXPECT_TRUE(overlay.Press(AdOverlay::CloseBox(frame).centre, frame));
    EXPECT_TRUE(overlay.Press({0, 0}, frame));
    EXPECT_TRUE(overlay.Press({-500, -frame.size.y / 2 + 10}, frame));
    EXPECT_TRUE(overlay.Press(frame.size.y > 1920 ? kLayoutClose : Vec2{0, 0}, frame));
    EXPECT_EQ(calls, (std::vector<std::string>{"close", "click", "click", "click"}));
  }
}

TEST(AdOverlayTest, TheStripTakesOnlyPressesOnItAndACallbackMayHideIt) {
  for (const AdOverlay::Frame& frame : kFrames) {
    SCOPED_TRACE(Named(frame));
    AdOverlay overlay;
    int clicks = 0;
    overlay.ShowStrip({"Test banner", [&] {
                         ++clicks;
                         overlay.HideStrip();
                       }});
    EXPECT_FALSE(overlay.Press({0, 0}, frame));
    if (frame.size.y > 1920) {
      EXPECT_FALSE(overlay.Press(kLayoutStrip, frame)) << "where the layout's strip was";
    }
    EXPECT_TRUE(overlay.Press(AdOverlay::StripBox(frame).centre, frame));
    EXPECT_FALSE(overlay.stripShown());
    EXPECT_FALSE(overlay.Press(AdOverlay::StripBox(frame).centre, frame));
    EXPECT_EQ(clicks, 1);
  }
}

TEST(AdOverlayTest, ThePanelCoversTheVisibleCanvasWithItsCloseInTheSafeTopCornerAndTheStripAtTheFoot) {
  for (const AdOverlay::Frame& frame : kFrames) {
    SCOPED_TRACE(Named(frame));
    const float top = frame.size.y / 2, bottom = -frame.size.y / 2;
    const AdOverlay::Box panel = AdOverlay::PanelBox(frame);
    EXPECT_EQ(panel.centre, (Vec2{0, 0}));
    EXPECT_EQ(panel.size, frame.size);
    const AdOverlay::Box close = AdOverlay::CloseBox(frame);
    EXPECT_FLOAT_EQ(close.centre.x + close.size.x / 2, 540 - AdOverlay::kCloseMargin);
    EXPECT_FLOAT_EQ(close.centre.y + close.size.y / 2, top - frame.insetTop - AdOverlay::kCloseMargin);
    EXPECT_GE(close.size.x, 132) << "a fingertip";
    const AdOverlay::Box strip = AdOverlay::StripBox(frame);
    EXPECT_FLOAT_EQ(strip.centre.y - strip.size.y / 2, bottom + frame.insetBottom);
    EXPECT_FLOAT_EQ(strip.size.x, 1080);
  }
  // A screen the engine knows lends its insets; without one there are none.
  platform::Engine engine;
  engine.system<platform::Screen>().set({1080, 2340}, 90, 60);
  const AdOverlay::Frame known = AdOverlay::FrameOf({1080, 2340}, &engine.system<platform::Screen>());
  EXPECT_EQ(known.size, (Vec2{1080, 2340}));
  EXPECT_FLOAT_EQ(known.insetTop, 90);
  EXPECT_FLOAT_EQ(known.insetBottom, 60);
  EXPECT_FLOAT_EQ(AdOverlay::FrameOf({1080, 2340}, nullptr).insetTop, 0);
}

class AdOverlayDrawingTest : public DrawingFixture {};

TEST_F(AdOverlayDrawingTest, ThePanelAndTheStripAreDrawnAboveTheGame) {
  auto& top = image("Top", {1, 0, 0, 1}, {0, 0}, {1080, 1920});
  top.gameObject().AddComponent<platform::Canvas>().setSortingOrder(100);
  AdOverlay overlay;
  renderer.scene().setOverlay(&overlay);
  overlay.ShowStrip({"Test banner", nullptr});
  render();
  EXPECT_TRUE(Near(at({-500, 0}), {255, 0, 0, 255}));  // the game, where the strip is not
  EXPECT_TRUE(Near(at({-530, -950}), {245, 240, 209, 255})) << at({-530, -950});
  overlay.ShowPanel({"Test ad", "", nullptr, nullptr});
  render();
  Rgba panel = at({-500, 0});
  EXPECT_LT(panel.r, 40) << panel;
  renderer.scene().setOverlay(nullptr);
}

// On a taller phone the panel reaches the visible top and foot, its close disc stands
// where presses find it, and the strip sits on the home bar's inset.
TEST_F(AdOverlayDrawingTest, OnATallPhoneThePanelAndTheStripStandWherePressesFindThem) {
  for (const AdOverlay::Frame& frame : kFrames) {
    SCOPED_TRACE(Named(frame));
    engine.system<platform::Screen>().set(frame.size, frame.insetTop, frame.insetBottom);
    platform::sdl::OffscreenRenderer tall(540, static_cast<int>(frame.size.y / 2));
    ASSERT_TRUE(tall.ok()) << tall.error();
    const platform::sdl::Viewport view(tall.width(), tall.height());
    ASSERT_FLOAT_EQ(view.canvasSize().y, frame.size.y);
    auto pixel = [&](Vec2 p) {
      const Vec2 px = view.toPixels(p);
      return tall.pixel(static_cast<int>(std::floor(px.x)), static_cast<int>(std::floor(px.y)));
    };
    AdOverlay overlay;
    tall.scene().setOverlay(&overlay);
    overlay.ShowStrip({"Test banner", nullptr});
    tall.Render(engine);
    const AdOverlay::Box strip = AdOverlay::StripBox(frame);
    const float stripFoot = strip.centre.y - strip.size.y / 2;
    EXPECT_TRUE(Near(pixel({-530, stripFoot + 6}), {245, 240, 209, 255})) << pixel({-530, stripFoot + 6});
    if (frame.insetBottom > 0) {
      EXPECT_FALSE(Near(pixel({-530, stripFoot - 10}), {245, 240, 209, 255})) << "on the home bar's inset";
    }
    overlay.HideStrip();
    overlay.ShowPanel({"Test ad", "", nullptr, nullptr});
    tall.Render(engine);
    const float half = frame.size.y / 2;
    for (Vec2 corner : {Vec2{-530, half - 6}, Vec2{-530, -half + 6}, Vec2{0, half - 6}}) {
      const Rgba px = pixel(corner);
      EXPECT_LT(px.r, 40) << "the panel at " << corner.x << ", " << corner.y << ": " << px;
    }
    // The close disc, beside its mark.
    const AdOverlay::Box close = AdOverlay::CloseBox(frame);
    const Rgba disc = pixel({close.centre.x, close.centre.y + close.size.y * 0.4f});
    EXPECT_GT(disc.r, 200) << disc;
    tall.scene().setOverlay(nullptr);
  }
}

}  // namespace kalameh::test
