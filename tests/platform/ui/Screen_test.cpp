// A root canvas takes the screen's height; what hangs from an edge follows that edge,
// what stretches grows with it, what is parked stays as far beyond its edge, and the
// rest keeps its place about the centre.

#include <gtest/gtest.h>

#include "platform/object/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "support/EngineFixture.h"

namespace kalameh::test {

using platform::GameObject;
using platform::RectTransform;
using platform::Screen;
using platform::Vec2;
using platform::VerticalAnchor;

class ScreenTest : public EngineFixture {
 protected:
  // A canvas of the layout's size, woken, with one child of the given kind.
  RectTransform& ChildOnCanvas(VerticalAnchor anchor, bool stretches, Vec2 pos, Vec2 size) {
    GameObject& root = engine.CreateUIObject("Canvas");
    root.rectTransform()->setSizeDelta(Screen::kLayoutSize);
    GameObject& child = engine.CreateUIObject("Child", &root);
    child.rectTransform()->setSizeDelta(size);
    child.rectTransform()->setAnchoredPosition(pos);
    child.rectTransform()->setVerticalAnchor(anchor);
    child.rectTransform()->setStretchesHeight(stretches);
    root.AddComponent<platform::Canvas>();
    return *child.rectTransform();
  }

  // An element laid out at 9:16, then on a screen of another height and insets.
  struct Case {
    const char* what;
    VerticalAnchor anchor;
    bool stretches;
    Vec2 pos, size;
    float height, insetTop, insetBottom;
    float expectedY, expectedHeight;
  };
  // The element takes its expected place and height there, keeps its x, and has its own
  // place and height again back at 9:16.
  void Follow(const Case& c) {
    engine.system<Screen>().set({1080, 1920});
    RectTransform& child = ChildOnCanvas(c.anchor, c.stretches, c.pos, c.size);
    engine.system<Screen>().set({1080, c.height}, c.insetTop, c.insetBottom);
    EXPECT_FLOAT_EQ(child.anchoredPosition().y, c.expectedY) << c.what;
    EXPECT_FLOAT_EQ(child.anchoredPosition().x, c.pos.x) << c.what;
    EXPECT_FLOAT_EQ(child.sizeDelta().y, c.expectedHeight) << c.what;
    engine.system<Screen>().set({1080, 1920});
    EXPECT_FLOAT_EQ(child.anchoredPosition().y, c.pos.y) << c.what << ", back at 9:16";
    EXPECT_FLOAT_EQ(child.sizeDelta().y, c.size.y) << c.what << ", back at 9:16";
  }
};

TEST_F(ScreenTest, EachAnchorKeepsItsEdgeDistanceWhenTheScreenGrows) {
  const Case cases[] = {
      {"centred", VerticalAnchor::Centre, false, {0, 460}, {540, 540}, 2340, 0, 0, 460, 540},
      {"top bar", VerticalAnchor::Top, false, {430, 850}, {130, 130}, 2340, 0, 0, 1060, 130},
      {"top bar under a notch", VerticalAnchor::Top, false, {430, 850}, {130, 130}, 2340, 90, 0, 970, 130},
      {"bottom row", VerticalAnchor::Bottom, false, {160, -600}, {150, 150}, 2640, 0, 0, -960, 150},
      {"bottom row over a home bar", VerticalAnchor::Bottom, false, {0, -850}, {140, 140}, 2640, 0, 60, -1150, 140},
      {"background", VerticalAnchor::Centre, true, {0, 0}, {1080, 1920}, 2640, 90, 60, 0, 2640},
      {"parked above", VerticalAnchor::AboveTop, false, {0, 1150}, {1000, 150}, 2340, 90, 0, 1360, 150},
      {"parked below, a screenful", VerticalAnchor::BelowBottom, true, {0, -2400}, {1080, 1920}, 2640, 0, 0, -3120,
       2640},
      {"the layout's own height", VerticalAnchor::Top, false, {430, 850}, {130, 130}, 1920, 0, 0, 850, 130},
      {"a shorter screen counts as the layout's", VerticalAnchor::Top, false, {430, 850}, {130, 130}, 1440, 0, 0, 850,
       130},
  };
  for (const Case& c : cases) Follow(c);
}

// A parked element brought into view (the phone turned, or its browser's bar hid, while
// a panel was open) is shown, not parked: it keeps its place from the edge it came in
// over, a screenful keeps covering the screen, and only what is wholly out of sight
// moves on as parked.
TEST_F(ScreenTest, AParkedElementBroughtIntoViewKeepsItsShownPlaceWhenTheScreenChanges) {
  const Case cases[] = {
      {"an open screenful panel", VerticalAnchor::BelowBottom, true, {0, 0}, {1080, 1920}, 2640, 90, 60, 0, 2640},
      {"a screenful panel halfway in", VerticalAnchor::BelowBottom, true, {0, -900}, {1080, 1920}, 2340, 0, 0, -900,
       2340},
      {"the ribbon slid down", VerticalAnchor::AboveTop, false, {0, 700}, {1000, 150}, 2340, 90, 0, 820, 150},
      {"the ribbon's foot just inside the top", VerticalAnchor::AboveTop, false, {0, 1030}, {1000, 150}, 2340, 0, 0,
       1240, 150},
      {"a card slid up", VerticalAnchor::BelowBottom, false, {0, -600}, {880, 900}, 2640, 0, 60, -900, 900},
      {"a screenful panel touching the bottom edge", VerticalAnchor::BelowBottom, true, {0, -1920}, {1080, 1920},
       2340, 0, 0, -2340, 2340},
      {"the ribbon touching the top edge", VerticalAnchor::AboveTop, false, {0, 1035}, {1000, 150}, 2340, 0, 0, 1245,
       150},
  };
  for (const Case& c : cases) Follow(c);
}

TEST_F(ScreenTest, ACanvasMadeForATallScreenIsLaidOutForItAsItWakes) {
  engine.system<Screen>().set({1080, 2340});
  RectTransform& top = ChildOnCanvas(VerticalAnchor::Top, false, {430, 850}, {130, 130});
  EXPECT_FLOAT_EQ(top.anchoredPosition().y, 1060);
  EXPECT_FLOAT_EQ(top.gameObject().parent()->rectTransform()->sizeDelta().y, 2340);
}

TEST_F(ScreenTest, AStretchingLayerPassesTheEdgesOnToWhatHangsInIt) {
  engine.system<Screen>().set({1080, 1920});
  RectTransform& layer = ChildOnCanvas(VerticalAnchor::Centre, true, {0, 0}, {1080, 1920});
  GameObject& note = engine.CreateUIObject("Note", &layer.gameObject());
  note.rectTransform()->setSizeDelta({960, 150});
  note.rectTransform()->setAnchoredPosition({0, 700});
  note.rectTransform()->setVerticalAnchor(VerticalAnchor::Top);
  engine.system<Screen>().set({1080, 2340}, 50, 0);
  EXPECT_FLOAT_EQ(layer.innerTop(), 1170 - 50);
  EXPECT_FLOAT_EQ(note.rectTransform()->anchoredPosition().y, 700 + 210 - 50);
}

TEST_F(ScreenTest, ANestedCanvasIsNotResizedToTheScreen) {
  engine.system<Screen>().set({1080, 1920});
  GameObject& root = engine.CreateUIObject("Canvas");
  root.rectTransform()->setSizeDelta(Screen::kLayoutSize);
  GameObject& grid = engine.CreateUIObject("Grid", &root);
  grid.rectTransform()->setSizeDelta({10, 10});
  grid.AddComponent<platform::Canvas>();
  root.AddComponent<platform::Canvas>();
  engine.system<Screen>().set({1080, 2640});
  EXPECT_FLOAT_EQ(root.rectTransform()->sizeDelta().y, 2640);
  EXPECT_EQ(grid.rectTransform()->sizeDelta(), (Vec2{10, 10}));
}

}  // namespace kalameh::test
