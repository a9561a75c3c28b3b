// The test ad network's panel and strip: drawn over the game, and offered presses first.

#include <gtest/gtest.h>

#include "DrawingFixture.h"
#include "backends/sdl/AdOverlay.h"

namespace kalameh::test {

using platform::sdl::AdOverlay;

TEST(AdOverlayTest, AShownPanelTakesEveryPressAndItsCloseControlCloses) {
  AdOverlay overlay;
  std::vector<std::string> calls;
  EXPECT_FALSE(overlay.Press({0, 0}));
  overlay.ShowPanel({"Test ad", "rewarded", [&] { calls.push_back("close"); }, [&] { calls.push_back("click"); }});
  EXPECT_TRUE(overlay.Press(AdOverlay::kCloseBox.centre));
  EXPECT_TRUE(overlay.Press({0, 0}));
  EXPECT_TRUE(overlay.Press({-500, -900}));
  EXPECT_EQ(calls, (std::vector<std::string>{"close", "click", "click"}));
}

TEST(AdOverlayTest, TheStripTakesOnlyPressesOnItAndACallbackMayHideIt) {
  AdOverlay overlay;
  int clicks = 0;
  overlay.ShowStrip({"Test banner", [&] {
                       ++clicks;
                       overlay.HideStrip();
                     }});
  EXPECT_FALSE(overlay.Press({0, 0}));
  EXPECT_TRUE(overlay.Press(AdOverlay::kStripBox.centre));
  EXPECT_FALSE(overlay.stripShown());
  EXPECT_FALSE(overlay.Press(AdOverlay::kStripBox.centre));
  EXPECT_EQ(clicks, 1);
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

}  // namespace kalameh::test
