// Hit testing: which element takes a press at a canvas point, and when presses arrive.

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace kalameh::test {

using platform::Button;
using platform::Canvas;
using platform::GameObject;
using platform::Image;
using platform::InputSystem;
using platform::Vec2;
using Names = std::vector<std::string>;

// Builds a small scene under one root canvas and sends presses at canvas points to see which
// object receives them. Two results are kept apart: press() returns the object that took the
// press, while the click listeners write names into pressed. A button can therefore be seen to
// take a press without being clicked. Most cases dispatch at once through press(); the queue cases
// go through engine.Step() instead.
class InputSystemTest : public EngineFixture {
 protected:
  void SetUp() override {
    root = &engine.CreateUIObject("Canvas");
    root->AddComponent<Canvas>().setPointerReceiver(true);
  }

  // A null parent means the root canvas. Position and size are in the parent's units, so a scaled
  // parent moves and resizes what is put here. Elements made later under the same parent come
  // later in the hierarchy, so the order of calls in a test is part of its setup.
  GameObject& element(const std::string& name, GameObject* parent, Vec2 pos = {}, Vec2 size = {200, 200}) {
    GameObject& o = engine.CreateUIObject(name, parent ? parent : root);
    o.rectTransform()->setAnchoredPosition(pos);
    o.rectTransform()->setSizeDelta(size);
    return o;
  }
  // The listener copies the name because it runs long after this call has returned. It records
  // actual clicks only.
  Button& button(const std::string& name, GameObject* parent = nullptr, Vec2 pos = {}, Vec2 size = {200, 200}) {
    Button& b = element(name, parent, pos, size).AddComponent<Button>();
    b.onClick.AddListener([this, name] { pressed.push_back(name); });
    return b;
  }
  Canvas& canvas(GameObject& object, bool overrideSorting, int order, bool receiver = true) {
    Canvas& c = object.AddComponent<Canvas>();
    c.setOverrideSorting(overrideSorting);
    c.setSortingOrder(order);
    c.setPointerReceiver(receiver);
    return c;
  }
  // Dispatches a press now; the name of the object that took it ("" for none).
  std::string press(Vec2 point) {
    // Bypasses the queue, so no engine step is needed. A returned name says who took the press,
    // not that a click followed: a disabled button is named here and leaves the pressed list
    // untouched.
    GameObject* taker = input().DispatchPress(point);
    return taker ? taker->name() : "";
  }
  InputSystem& input() { return engine.system<InputSystem>(); }
  // Hands over the recorded clicks and leaves the list empty, so each case in a loop starts from
  // nothing.
  Names take() { return std::exchange(pressed, {}); }

  GameObject* root = nullptr;
  Names pressed;
};

TEST_F(InputSystemTest, OfOverlappingButtonsTheLaterInHierarchyTakesThePress) {
  GameObject& earlier = button("Earlier", nullptr, {-50, 0}).gameObject();
  button("EarlierChild", &earlier, {0, 0});
  button("Later", nullptr, {50, 0});
  // Earlier covers x from -150 to 50 and Later from -50 to 150, so both lie under the origin, as
  // does EarlierChild. Later wins even over the child, because the whole Earlier branch comes
  // before it. At -140 Later is out of reach and the child beats its own parent.
  EXPECT_EQ(press({0, 0}), "Later");
  EXPECT_EQ(press({-140, 0}), "EarlierChild");
  EXPECT_EQ(press({500, 0}), "");
  EXPECT_EQ(take(), (Names{"Later", "EarlierChild"}));
}

TEST_F(InputSystemTest, ACanvasWithAHigherSortingOrderIsAboveLaterElements) {
  struct Case {
    bool overrideSorting;
    int order;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {true, 10, "Popup"},     // drawn above the rest of the root canvas
      {false, 10, "Later"},    // without the override it draws at the root canvas's order
      {true, -1, "Later"},     // a lower order draws beneath
      {true, 0, "Later"},      // equal orders keep hierarchy order
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.order) + (c.overrideSorting ? " override" : ""));
    GameObject& layer = element("Layer", nullptr);
    canvas(layer, c.overrideSorting, c.order);
    button("Popup", &layer);
    // Made after the layer, so hierarchy order alone would give it the press. Popup can win only
    // through its canvas's sorting order.
    button("Later");
    EXPECT_EQ(press({0, 0}), c.expected);
    EXPECT_EQ(take(), Names{c.expected});
    // Both buttons must be gone before the next case, or its press could land on a leftover.
    engine.Destroy(layer);
    engine.Destroy(*root->FindChild("Later"));
    engine.FlushDestroys();
  }
}

TEST_F(InputSystemTest, RootCanvasesSortByTheirOrderWhateverTheOverride) {
  // High is made first, so hierarchy order would favour Low. Order 5 against 1 decides it,
  // although neither canvas sets the override.
  GameObject& high = engine.CreateUIObject("High");
  canvas(high, false, 5);
  button("InHigh", &high);
  GameObject& low = engine.CreateUIObject("Low");
  canvas(low, false, 1);
  button("InLow", &low);
  EXPECT_EQ(press({0, 0}), "InHigh");
}

TEST_F(InputSystemTest, PressesPassThroughWhatTakesNothingToTheButtonBeneath) {
  struct Case {
    const char* name;
    // Turns a bare 200 x 200 element, lying over Beneath, into the thing under test.
    std::function<void(GameObject& top)> make;
  };
  const std::vector<Case> cases = {
      {"hidden button", [](GameObject& top) { top.AddComponent<Button>(); top.SetActive(false); }},
      {"button under a hidden parent",
       [this](GameObject& top) {
         GameObject& child = element("Child", &top);
         child.AddComponent<Button>();
         // The child itself stays active and its button enabled; only the parent is switched off.
         top.SetActive(false);
       }},
      {"image that does not block", [](GameObject& top) { top.AddComponent<Image>(); }},
      {"disabled blocking image",
       [](GameObject& top) {
         Image& image = top.AddComponent<Image>();
         // Blocking is switched on first, so being disabled is the only reason left for the press
         // to pass through.
         image.setBlocksPresses(true);
         image.setEnabled(false);
       }},
      {"text label", [](GameObject& top) { top.AddComponent<platform::Text>(); }},
      {"button under a canvas without a pointer receiver",
       [this](GameObject& top) {
         // Override with order 50 lifts this canvas above Beneath, so the missing receiver alone
         // explains why its child takes nothing.
         canvas(top, true, 50, false);
         element("Child", &top).AddComponent<Button>();
       }},
  };
  // Made once and before the loop, so every Top comes later in the hierarchy and lies above it.
  button("Beneath");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& top = element("Top", nullptr);
    c.make(top);
    EXPECT_EQ(press({0, 0}), "Beneath");
    EXPECT_EQ(take(), Names{"Beneath"});
    engine.Destroy(top);
    engine.FlushDestroys();
  }
}

TEST_F(InputSystemTest, AButtonThatMayNotActAndABlockingBackdropSwallowThePress) {
  struct Case {
    const char* name;
    std::function<void(GameObject& top)> make;
  };
  const std::vector<Case> cases = {
      {"non-interactable button", [](GameObject& top) { top.AddComponent<Button>().setInteractable(false); }},
      {"disabled button", [](GameObject& top) { top.AddComponent<Button>().setEnabled(false); }},
      {"blocking backdrop", [](GameObject& top) { top.AddComponent<Image>().setBlocksPresses(true); }},
  };
  button("Beneath");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& top = element("Top", nullptr, {0, 0}, {1080, 1920});
    c.make(top);
    Button* own = top.GetComponent<Button>();
    // The backdrop case has no button, hence the null check. For the other two, this listener
    // would record a click if one happened, so an empty list below means that neither Top nor
    // Beneath was clicked.
    if (own) own->onClick.AddListener([this] { pressed.push_back("Top"); });
    EXPECT_EQ(press({0, 0}), "Top");
    EXPECT_EQ(take(), Names{});
    engine.Destroy(top);
    engine.FlushDestroys();
  }
}

TEST_F(InputSystemTest, RotatedAndScaledButtonIsHitWithinItsWorldRectangleOnly) {
  // 200 x 100, turned a quarter and doubled by its parent: 200 wide and 400 high on the canvas.
  GameObject& holder = element("Holder", nullptr, {300, -100});
  holder.transform().setLocalScale({2, 2, 1});
  button("Turned", &holder, {0, 0}, {200, 100}).transform().setLocalRotationZ(90);
  struct Case {
    Vec2 point;
    bool hit;
  };
  // The rectangle spans x 200 to 400 and y -300 to 100. The points at y 90 and -290 would miss if
  // the rotation were ignored, and the one at x 480 would hit, since the unturned shape spans x
  // 100 to 500 and y -200 to 0.
  const std::vector<Case> cases = {
      {{300, -100}, true},  {{300, 90}, true},    {{300, -290}, true},  {{390, -100}, true},
      {{300, 110}, false},  {{410, -100}, false}, {{480, -100}, false}, {{190, -100}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.point.x) + ", " + std::to_string(c.point.y));
    EXPECT_EQ(press(c.point), c.hit ? "Turned" : "");
  }
}

TEST_F(InputSystemTest, QueuedPressIsDispatchedInTheInputStepBeforeUpdates) {
  struct Watcher : platform::Component {
    const Names* pressed = nullptr;
    std::size_t seenInUpdate = 0;
    // Overwritten on every update, so after the second step it holds what that step's update saw:
    // 1 if the click came first, 0 if it came after.
    void Update() override { seenInUpdate = pressed->size(); }
  };
  auto& watcher = engine.CreateObject("Watcher").AddComponent<Watcher>();
  // Must be set before the first step, because Update() reads through this pointer without a
  // check.
  watcher.pressed = &pressed;
  button("Btn");
  engine.Step(1.0 / 60);
  input().QueuePress({0, 0});
  EXPECT_EQ(input().queuedPresses(), 1u);
  EXPECT_TRUE(pressed.empty());
  engine.Step(1.0 / 60);
  EXPECT_EQ(watcher.seenInUpdate, 1u);
  EXPECT_EQ(input().queuedPresses(), 0u);
  EXPECT_EQ(take(), Names{"Btn"});
}

TEST_F(InputSystemTest, PressAtTheCentreOfAnObjectLandsLikeAFingerAimedAtIt) {
  GameObject& panel = element("Panel", nullptr, {300, 400});
  panel.transform().setLocalScale({0.5f, 0.5f, 1});
  button("Small", &panel, {-200, 100}, {40, 40});  // centred at (200, 450)
  Button& covered = button("Covered", nullptr, {-300, 0}, {100, 100});
  button("Cover", nullptr, {-300, 0}, {100, 100});
  input().QueuePressAtCentreOf(*root->FindChild("Panel")->FindChild("Small"));
  // The object only supplies the point. Cover has the same rectangle and comes later, so it takes
  // the press aimed at Covered. Both presses wait for the one step and are dispatched in the order
  // they were queued.
  input().QueuePressAtCentreOf(covered.gameObject());
  engine.Step(1.0 / 60);
  EXPECT_EQ(take(), (Names{"Small", "Cover"}));
}

// A small button with a fingertip-sized hit area (60 drawn, 132 to hit), for the margin cases.
constexpr Vec2 kSmall{60, 60};
// Centred on the button, this leaves a margin of (132 - 60) / 2 = 36 beyond each drawn edge.
constexpr Vec2 kFingertip{132, 132};

TEST_F(InputSystemTest, ASmallButtonTakesThePressesInTheMarginOfItsHitAreaAndNoFurther) {
  button("Small", nullptr, {100, -50}, kSmall).setMinHitSize(kFingertip);
  // A wide one grows only where it is short: 300 x 40 drawn, hit 300 x 132.
  button("Wide", nullptr, {-300, 300}, {300, 40}).setMinHitSize(kFingertip);
  struct Case {
    Vec2 point;
    const char* taker;
  };
  // Small is hit over x 34 to 166 and y -116 to 16, square corners included, so (165, 15) counts.
  // Wide is hit over y 234 to 366 but keeps its drawn x range of -450 to -150, so -453 misses.
  const std::vector<Case> cases = {
      {{100, -50}, "Small"},  {{129, -50}, "Small"}, {{165, -50}, "Small"},  {{35, -50}, "Small"},
      {{100, 15}, "Small"},   {{100, -115}, "Small"}, {{165, 15}, "Small"},  {{168, -50}, ""},
      {{100, 18}, ""},        {{32, -118}, ""},       {{-300, 365}, "Wide"}, {{-449, 235}, "Wide"},
      {{-300, 368}, ""},      {{-453, 300}, ""},      {{-300, 232}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.point.x) + ", " + std::to_string(c.point.y));
    EXPECT_EQ(press(c.point), c.taker);
  }
}

TEST_F(InputSystemTest, OverlappingMarginsGoToTheNearerButtonAndNeverOverADrawnNeighbour) {
  // Left is drawn over -70..-10, Right (later, so on top) over 10..70; each one's hit
  // area reaches 66 from its centre, well into the other's rectangle.
  button("Left", nullptr, {-40, 0}, kSmall).setMinHitSize(kFingertip);
  button("Right", nullptr, {40, 0}, kSmall).setMinHitSize(kFingertip);
  // Below them, a large button whose rectangle reaches into their margins (-60 and down).
  button("Below", nullptr, {0, -110}, {400, 100});
  struct Case {
    Vec2 point;
    const char* taker;
  };
  // Distance is measured to the drawn rectangle. At (-5, 0) Left is 5 away and Right 15. At (8,
  // 60) both are 30 away vertically, but Right is only 2 away sideways against Left's 18.
  const std::vector<Case> cases = {
      {{-5, 0}, "Left"},    {{5, 0}, "Right"},   {{0, 0}, "Right"},  // a tie: the one on top
      {{-15, 0}, "Left"},   {{15, 0}, "Right"},  // on a rectangle, inside the other's margin
      {{-40, -45}, "Left"}, {{-40, -62}, "Below"},  // Left's margin gives way where Below is drawn
      {{-5, 40}, "Left"},   {{8, 60}, "Right"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.point.x) + ", " + std::to_string(c.point.y));
    EXPECT_EQ(press(c.point), c.taker);
  }
}

TEST_F(InputSystemTest, AMarginReachesOverABackdropBeneathItButNotThroughOneAboveIt) {
  struct Case {
    const char* name;
    bool backdropAbove;
    Vec2 point;
    const char* taker;
  };
  const std::vector<Case> cases = {
      {"margin over the backdrop beneath", false, {55, 0}, "Close"},
      {"beyond the margin the backdrop swallows", false, {80, 0}, "Backdrop"},
      {"a backdrop on top hides the margin", true, {55, 0}, "Backdrop"},
      {"a backdrop on top hides the rectangle", true, {0, 0}, "Backdrop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& panel = element("Panel", nullptr, {0, 0}, {1080, 1920});
    // Called either before or after Close is made; that order alone puts the backdrop beneath or
    // above the button.
    auto backdrop = [&] { element("Backdrop", &panel, {0, 0}, {1080, 1920}).AddComponent<Image>().setBlocksPresses(true); };
    if (!c.backdropAbove) backdrop();
    button("Close", &panel, {0, 0}, kSmall).setMinHitSize(kFingertip);
    if (c.backdropAbove) backdrop();
    EXPECT_EQ(press(c.point), c.taker);
    engine.Destroy(panel);
    engine.FlushDestroys();
  }
}

TEST_F(InputSystemTest, AButtonThatMayNotActKeepsNoMarginSoThePressFallsToWhatLiesThere) {
  struct Case {
    const char* name;
    std::function<void(Button&)> spoil;
  };
  const std::vector<Case> cases = {
      {"non-interactable", [](Button& b) { b.setInteractable(false); }},
      {"disabled", [](Button& b) { b.setEnabled(false); }},
  };
  // Drawn over -120..-80, hit over -166..-34.
  button("Wide", nullptr, {0, -100}, {400, 40}).setMinHitSize({400, 132});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Button& small = button("Small", nullptr, {0, 0}, kSmall);
    small.setMinHitSize(kFingertip);
    // Applied after the hit size is set, so there is a margin to lose.
    c.spoil(small);
    // Its own rectangle still swallows the press, as any button that may not act does.
    EXPECT_EQ(press({0, 0}), "Small");
    // 20 above Small's drawn edge, inside what would be its margin, and beyond Wide's reach, which
    // ends at -34.
    EXPECT_EQ(press({0, 50}), "");
    // In both margins, nearer Small's rectangle (10 away) than Wide's (40): Wide's all the same.
    EXPECT_EQ(press({0, -40}), "Wide");
    EXPECT_EQ(take(), Names{"Wide"});
    engine.Destroy(small.gameObject());
    engine.FlushDestroys();
  }
}

TEST_F(InputSystemTest, TheMarginIsInTheButtonsOwnUnitsThroughItsWorldScaleAndRotation) {
  // 40 x 20 with a least hit size of 60 x 60, turned a quarter and doubled: drawn 40 wide
  // and 80 high on the canvas, hit 120 x 120.
  GameObject& holder = element("Holder", nullptr, {200, 100});
  holder.transform().setLocalScale({2, 2, 1});
  Button& turned = button("Turned", &holder, {0, 0}, {40, 20});
  turned.setMinHitSize({60, 60});
  turned.transform().setLocalRotationZ(90);
  struct Case {
    Vec2 point;
    bool hit;
  };
  // The hit area spans x 140 to 260 and y 40 to 160. Were the 60 x 60 taken in canvas units, it
  // would reach only 30 from the centre and the points 59 away would miss.
  const std::vector<Case> cases = {
      {{200, 100}, true}, {{259, 100}, true}, {{141, 100}, true}, {{200, 159}, true}, {{259, 41}, true},
      {{262, 100}, false}, {{200, 162}, false}, {{138, 38}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.point.x) + ", " + std::to_string(c.point.y));
    EXPECT_EQ(press(c.point), c.hit ? "Turned" : "");
  }
}

TEST_F(InputSystemTest, APressAtTheCentreOfAButtonInAnotherOnesMarginStillReachesIt) {
  // The way the runner and the keyboard tap: at the centre, which is on the rectangle.
  Button& big = button("Big", nullptr, {0, 0}, kSmall);
  // Reaches 200 from the centre, so Neighbour's whole rectangle, x 80 to 120, lies in Big's
  // margin.
  big.setMinHitSize({400, 400});
  button("Neighbour", nullptr, {100, 0}, {40, 40}).setMinHitSize(kFingertip);
  input().QueuePressAtCentreOf(*root->FindChild("Neighbour"));
  input().QueuePressAtCentreOf(big.gameObject());
  input().QueuePress({60, 0});  // in both margins: 20 from the neighbour's edge, 30 from Big's
  engine.Step(1.0 / 60);
  // A drawn rectangle beats another button's margin, which gives the first press to Neighbour. The
  // second, at the origin, is on Big and outside Neighbour's hit area, which starts at x 34.
  EXPECT_EQ(take(), (Names{"Neighbour", "Big", "Neighbour"}));
}

}  // namespace kalameh::test
