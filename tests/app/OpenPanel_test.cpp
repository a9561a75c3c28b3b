// The panel on top is the one whose tagged close control a finger could tap now: shown,
// on the screen, not under another panel's backdrop, and of those the one drawn last.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/OpenPanel.h"
#include "game/scenes/SceneKit.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace kalameh::test {
namespace {

using platform::GameObject;

// Builds layered modal panels on one full-size canvas and checks which close button
// OpenPanel::TopmostClose picks. Every row of a case table has its own build step, run after the
// scene has been reset, and the button found is turned back into its panel's name. Each panel sits
// in a layer with a sorting order of its own, so a case can set the drawing order against the
// order of building.
class OpenPanelTest : public EngineFixture {
 protected:
  void SetUp() override {
    GameObject& canvas = engine.CreateUIObject("Canvas");
    canvas.AddComponent<platform::Canvas>().setPointerReceiver(true);
    canvas.rectTransform()->setSizeDelta(SceneKit::kScreen);
    canvas_ = &canvas;
  }

  GameObject& Rect(const std::string& name, GameObject& parent, platform::Vec2 at, platform::Vec2 size) {
    GameObject& o = engine.CreateUIObject(name, &parent);
    o.rectTransform()->setAnchoredPosition(at);
    o.rectTransform()->setSizeDelta(size);
    return o;
  }

  // A modal panel drawn at `order`: a backdrop that swallows presses, and a close
  // control at its corner (tagged unless `tagged` is false). Returns the panel.
  GameObject& Panel(const std::string& name, int order, bool tagged = true) {
    // The layer carries the name and the sorting order, while the object returned is the inner
    // "Panel". A case can thus hide, move or shrink the panel with its layer left in place, or
    // reach the layer through parent().
    GameObject& layer = Rect(name, *canvas_, {0, 0}, SceneKit::kScreen);
    auto& sorting = layer.AddComponent<platform::Canvas>();
    sorting.setOverrideSorting(true);
    sorting.setSortingOrder(order);
    sorting.setPointerReceiver(true);
    GameObject& panel = Rect("Panel", layer, {0, 0}, SceneKit::kScreen);
    // Built before the close control, which is therefore drawn over it and stays reachable, while
    // lower layers are covered.
    Rect("Backdrop", panel, {0, 0}, SceneKit::kScreen).AddComponent<platform::Image>().setBlocksPresses(true);
    GameObject& close = Rect("Close", panel, {370, 480}, {100, 100});
    close.AddComponent<platform::Image>();
    platform::Button& button = close.AddComponent<platform::Button>();
    if (tagged) SceneKit::ClosesPanel(button);
    return panel;
  }

  std::string Found() {
    platform::Button* close = OpenPanel::TopmostClose(engine);
    // Two steps up from the close button: first the inner "Panel", then the layer that holds the
    // name.
    return close ? close->gameObject().parent()->parent()->name() : "none";
  }

  GameObject* canvas_ = nullptr;
};

TEST_F(OpenPanelTest, TheTopmostOpenPanelIsTheOneWhoseCloseAFingerCouldTapNow) {
  struct Case {
    const char* what;
    // Kept as a function because it must run after the loop has made a new canvas, not while the
    // table is being filled.
    std::function<void()> build;
    const char* found;  // the panel whose close is the topmost open one
  };
  // The parked panel moves its close from y 480 to 480 - 2400 = -1920, below the screen. In the
  // Win case the untagged panel at order 60 covers Settings at 50, so neither close is found.
  const Case cases[] = {
      {"no panel", [] {}, "none"},
      {"one open panel", [&] { Panel("Missions", 30); }, "Missions"},
      {"a hidden panel", [&] { Panel("Missions", 30).SetActive(false); }, "none"},
      {"a panel parked below the screen",
       [&] { Panel("Promotion", 42).rectTransform()->setAnchoredPosition({0, -2400}); }, "none"},
      {"a panel shrunk to nothing", [&] { Panel("Settings", 10).transform().setLocalScale({0, 0, 0}); }, "none"},
      {"the higher order though built first",
       [&] {
         Panel("Help", 20);
         Panel("Settings", 10);
       },
       "Help"},
      {"the one built later at the same order",
       [&] {
         Panel("Missions", 30);
         Panel("Calendar", 30);
       },
       "Calendar"},
      {"a panel with no close over an open one",
       [&] {
         Panel("Settings", 50);
         Panel("Win", 60, false);
       },
       "none"},
      {"a close that refuses presses still swallows back",
       [&] {
         Panel("Missions", 30);
         // The locked close is still the one found, so back does not fall through to Missions
         // beneath it.
         Panel("Calendar", 30).FindChild("Close")->GetComponent<platform::Button>()->setInteractable(false);
       },
       "Calendar"},
      {"a close in a layer that takes no presses",
       [&] { Panel("Notice", 60).parent()->GetComponent<platform::Canvas>()->setPointerReceiver(false); }, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Run by hand between cases so that panels of an earlier case do not compete with this one's,
    // and so that canvas_ points at the new canvas before build uses it.
    TearDown();
    SetUp();
    c.build();
    EXPECT_EQ(Found(), c.found);
  }
}

}  // namespace
}  // namespace kalameh::test
