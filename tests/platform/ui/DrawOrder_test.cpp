// The draw order walk that rendering, hit testing and the dump share.

#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/DrawOrder.h"
#include "support/EngineFixture.h"

namespace kalameh::test {

using platform::Canvas;
using platform::DrawOrder;
using platform::GameObject;

// Builds small hierarchies of UI objects and canvases, and compares the whole draw order as a list
// of short strings. ui() and canvas() set up the objects, and walk() turns each item of
// DrawOrder::Walk into text, first drawn first. One comparison thus covers position, effective
// canvas order and whether presses reach the object.
class DrawOrderTest : public EngineFixture {
 protected:
  GameObject& ui(const std::string& name, GameObject* parent = nullptr) { return engine.CreateUIObject(name, parent); }
  void canvas(GameObject& object, bool overrideSorting, int order, bool receiver = true) {
    Canvas& c = object.AddComponent<Canvas>();
    c.setOverrideSorting(overrideSorting);
    c.setSortingOrder(order);
    c.setPointerReceiver(receiver);
  }
  // "name:order" for each object, plus "!" where presses cannot reach it.
  std::vector<std::string> walk(bool includeHidden) {
    std::vector<std::string> out;
    for (const auto& item : DrawOrder::Walk(engine, includeHidden))
      out.push_back(item.object->name() + ":" + std::to_string(item.canvasOrder) + (item.reachable ? "" : "!"));
    return out;
  }
};

TEST_F(DrawOrderTest, WalkIsHierarchyOrderWithHigherCanvasOrdersDrawnLater) {
  GameObject& menu = ui("Menu");
  canvas(menu, false, 0);
  ui("Background", &menu);
  GameObject& popup = ui("Popup", &menu);
  // Without a pointer receiver, both the popup and the text inside it are marked "!".
  canvas(popup, true, 3, false);
  ui("PopupText", &popup);
  GameObject& plain = ui("Plain", &menu);
  canvas(plain, false, 9);  // nested without the override: the menu's order
  ui("Footer", &menu);
  GameObject& hud = ui("Hud");
  canvas(hud, false, -2);  // a root canvas sorts by its order
  ui("Coins", &hud);
  ui("Loose");
  // Orders ascend -2, 0, 3, and equal orders keep hierarchy order. Loose has no canvas and counts
  // as 0, so it follows the menu's elements but comes before the popup.
  EXPECT_EQ(walk(false), (std::vector<std::string>{"Hud:-2", "Coins:-2", "Menu:0", "Background:0", "Plain:0",
                                                    "Footer:0", "Loose:0", "Popup:3!", "PopupText:3!"}));
}

TEST_F(DrawOrderTest, HiddenObjectsAreLeftOutUnlessAskedForAndThenSitWhereTheyWouldDraw) {
  GameObject& menu = ui("Menu");
  canvas(menu, false, 0);
  GameObject& panel = ui("Panel", &menu);
  canvas(panel, true, 5);
  ui("PanelButton", &panel);
  ui("Visible", &menu);
  panel.SetActive(false);
  EXPECT_EQ(walk(false), (std::vector<std::string>{"Menu:0", "Visible:0"}));
  // The hidden panel keeps its order of 5, so it comes after Visible although it was made earlier.
  EXPECT_EQ(walk(true), (std::vector<std::string>{"Menu:0", "Visible:0", "Panel:5", "PanelButton:5"}));
}

TEST_F(DrawOrderTest, DisabledCanvasCountsAsAbsent) {
  GameObject& menu = ui("Menu");
  canvas(menu, false, 0);
  GameObject& layer = ui("Layer", &menu);
  canvas(layer, true, 4, false);
  ui("Inside", &layer);
  ui("After", &menu);
  // Turns off all that the canvas did: Layer and Inside fall back from order 4 to the menu's 0 and
  // can be reached by presses again.
  layer.GetComponent<Canvas>()->setEnabled(false);
  EXPECT_EQ(walk(false), (std::vector<std::string>{"Menu:0", "Layer:0", "Inside:0", "After:0"}));
  // The search upwards passes over the disabled canvas on Layer and finds the menu's.
  EXPECT_EQ(Canvas::FindNearest(*layer.FindChild("Inside")), menu.GetComponent<Canvas>());
}

}  // namespace kalameh::test
