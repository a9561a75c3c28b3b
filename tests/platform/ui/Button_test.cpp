// Button clicks: scene bindings as data, run-time listeners, and what Instantiate keeps.

#include <gtest/gtest.h>

#include "UiTestTarget.h"
#include "backends/scripted/HeadlessServices.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/Button.h"
#include "support/EngineFixture.h"

namespace kalameh::test {

using platform::Button;
using platform::GameObject;
using Lines = std::vector<std::string>;

class ButtonTest : public EngineFixture {
 protected:
  // Bindings hold an operation's name as a string, so the operations must be registered before a
  // press looks them up.
  void SetUp() override { RegisterUiTestTarget(); }

  // All targets write to the one journal the listeners use, so a single list shows the order of
  // calls across both. A line is the object's name, the operation and its argument, as in
  // "Target.PingWith 7".
  UiTestTarget& target(GameObject& object) {
    auto& t = object.AddComponent<UiTestTarget>();
    t.journal = &journal;
    return t;
  }
  Button& button(const std::string& name, GameObject* parent = nullptr) {
    return engine.CreateUIObject(name, parent).AddComponent<Button>();
  }
  // The label is captured by value because the listener runs long after this call has returned.
  std::function<void()> listener(const std::string& label) {
    return [this, label] { journal.lines.push_back(label); };
  }
  // Hands over the lines and leaves the journal empty, so each check sees only what was written
  // since the last one.
  Lines take() { return std::exchange(journal.lines, {}); }

  platform::HeadlessLog& log() { return *services.log(); }

  platform::HeadlessServices services{engine};
  UiJournal journal;
};

TEST_F(ButtonTest, ClickRunsTheSceneBindingsInOrderThenTheListenersInOrder) {
  auto& t = target(engine.CreateObject("Target"));
  Button& b = button("Btn");
  // Listeners and bindings are added in mixed order on purpose of the check: the bindings still
  // run first, and each group keeps its own order.
  b.onClick.AddListener(listener("first listener"));
  b.onClick.AddBinding(t, "PingWith", 7);
  b.onClick.AddBinding(t, "Ping");
  b.onClick.AddListener(listener("second listener"));
  b.Press();
  EXPECT_EQ(take(), (Lines{"Target.PingWith 7", "Target.Ping", "first listener", "second listener"}));
}

TEST_F(ButtonTest, BindingsWithTheWrongShapeAreSkippedWithAnErrorNamingTheOperation) {
  struct Case {
    std::string operation;
    std::optional<int> argument;
    std::string expectedError;
  };
  // An operation must exist and agree with the binding on whether there is an argument: Ping with
  // 3 has one too many, PingWith with none has one too few.
  const std::vector<Case> cases = {
      {"Missing", std::nullopt, "UiTestTarget.Missing is not a registered operation"},
      {"Ping", 3, "UiTestTarget.Ping takes no argument"},
      {"PingWith", std::nullopt, "UiTestTarget.PingWith takes an int and none was bound"},
  };
  auto& t = target(engine.CreateObject("Target"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    Button& b = button("Btn " + c.operation);
    // The binding goes in as plain data, with no call that could match the argument to the
    // operation beforehand.
    b.onClick.mutableBindings().push_back({t, c.operation, c.argument});
    b.onClick.AddListener(listener("listener"));
    // Emptied just before the press, so the one error expected below must come from the press
    // itself.
    log().take();
    b.Press();
    // A skipped binding does not end the click; the listener after it still runs.
    EXPECT_EQ(take(), Lines{"listener"});
    EXPECT_EQ(log().take(), (std::vector<platform::HeadlessLog::Line>{
                                {platform::LogLevel::Error, "button binding skipped: " + c.expectedError}}));
  }
}

TEST_F(ButtonTest, BindingWhoseTargetIsGoneIsSkippedSilently) {
  GameObject& doomed = engine.CreateObject("Doomed");
  auto& gone = target(doomed);
  auto& kept = target(engine.CreateObject("Kept"));
  Button& b = button("Btn");
  b.onClick.AddBinding(gone, "Ping");
  b.onClick.AddBinding(kept, "Ping");
  engine.Destroy(doomed);
  // Until this flush the target would still exist. After it the binding refers to nothing, which,
  // unlike a wrong shape, is passed over without an error.
  engine.FlushDestroys();
  b.Press();
  EXPECT_EQ(take(), Lines{"Kept.Ping"});
  EXPECT_TRUE(log().lines().empty());
}

TEST_F(ButtonTest, RemoveAllListenersKeepsTheSceneBindings) {
  auto& t = target(engine.CreateObject("Target"));
  Button& b = button("Btn");
  b.onClick.AddBinding(t, "Ping");
  b.onClick.AddListener(listener("old"));
  // Clears "old" only; the binding stays, and the button accepts new listeners afterwards.
  b.onClick.RemoveAllListeners();
  b.onClick.AddListener(listener("new"));
  b.Press();
  EXPECT_EQ(take(), (Lines{"Target.Ping", "new"}));
}

TEST_F(ButtonTest, RemoveListenerRemovesOnlyThatListener) {
  Button& b = button("Btn");
  b.onClick.AddListener(listener("a"));
  // The id is what names a listener for removal, as two std::function objects cannot be compared
  // with each other.
  auto id = b.onClick.AddListener(listener("b"));
  b.onClick.AddListener(listener("c"));
  b.onClick.RemoveListener(id);
  b.Press();
  EXPECT_EQ(take(), (Lines{"a", "c"}));
}

// A press must work from the listeners as they stood when it began. The replacer removes itself
// while it is running and adds eight more, so walking the live list could skip "second", run the
// new ones too early or destroy the function being run.
TEST_F(ButtonTest, ListenerReplacingTheListenersDuringAClickTakesEffectFromTheNextClick) {
  Button& b = button("Btn");
  b.onClick.AddListener([&] {
    journal.lines.push_back("replacer");
    b.onClick.RemoveAllListeners();
    for (int i = 0; i < 8; ++i) b.onClick.AddListener(listener("added " + std::to_string(i)));
  });
  b.onClick.AddListener(listener("second"));
  b.Press();
  EXPECT_EQ(take(), (Lines{"replacer", "second"}));
  b.Press();
  // The replacer went with the others, so only "added 0" to "added 7" answer this click.
  EXPECT_EQ(take().size(), 8u);
}

TEST_F(ButtonTest, InstantiateRemapsBindingsIntoTheCopyAndDropsRunTimeListeners) {
  auto& outside = target(engine.CreateObject("Outside"));
  GameObject& panel = engine.CreateUIObject("Panel");
  auto& inner = target(panel);
  Button& original = button("Btn", &panel);
  original.onClick.AddBinding(inner, "PingWith", 4);
  original.onClick.AddBinding(outside, "Ping");
  original.onClick.AddListener(listener("original's listener"));

  // The target on Panel is inside what is copied, so the copy's binding moves to the target on
  // "Panel (1)". The one on Outside is not, so both buttons share it.
  GameObject& copy = engine.Instantiate(panel, nullptr);
  Button* copied = copy.FindChild("Btn")->GetComponent<Button>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->onClick.listenerCount(), 0u);
  copied->Press();
  EXPECT_EQ(take(), (Lines{"Panel (1).PingWith 4", "Outside.Ping"}));
  // Pressed after the copy, the original still reaches its own panel and keeps its listener:
  // copying took nothing from it.
  original.Press();
  EXPECT_EQ(take(), (Lines{"Panel.PingWith 4", "Outside.Ping", "original's listener"}));
}

TEST_F(ButtonTest, PressDoesNothingUnlessTheButtonIsShownEnabledAndInteractable) {
  struct Case {
    const char* name;
    // Takes the button and its parent, so a row can change either one.
    std::function<void(Button&, GameObject& parent)> change;
  };
  const std::vector<Case> cases = {
      {"not interactable", [](Button& b, GameObject&) { b.setInteractable(false); }},
      {"disabled", [](Button& b, GameObject&) { b.setEnabled(false); }},
      {"parent hidden", [](Button&, GameObject& parent) { parent.SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& parent = engine.CreateUIObject(std::string("Parent ") + c.name);
    Button& b = button("Btn", &parent);
    b.onClick.AddListener(listener("clicked"));
    // Checked before the change, so that the refusal afterwards can only be due to it.
    EXPECT_TRUE(b.actsOnPress());
    c.change(b, parent);
    EXPECT_FALSE(b.actsOnPress());
    // Press is called directly as well, since it must refuse by itself and not count on the caller
    // to ask actsOnPress first.
    b.Press();
    EXPECT_EQ(take(), Lines{});
  }
}

TEST_F(ButtonTest, TheHitAreaIsTheRectangleGrownOnEachAxisToTheLeastHitSize) {
  struct Case {
    platform::Vec2 drawn;
    platform::Vec2 least;
    platform::Vec2 hit;
  };
  // Each axis takes the larger of drawn and least size by itself: 300 by 40 with a least of 132 by
  // 132 gives 300 by 132. A least size of zero changes nothing, and a button already larger is not
  // shrunk.
  const std::vector<Case> cases = {
      {{100, 100}, {0, 0}, {100, 100}},   {{60, 60}, {132, 132}, {132, 132}},
      {{300, 40}, {132, 132}, {300, 132}}, {{70, 70}, {76, 132}, {76, 132}},
      {{200, 200}, {132, 132}, {200, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.drawn.x) + " x " + std::to_string(c.drawn.y));
    Button& b = button("Sized");
    b.gameObject().rectTransform()->setSizeDelta(c.drawn);
    b.setMinHitSize(c.least);
    EXPECT_EQ(b.minHitSize(), c.least);
    EXPECT_EQ(b.hitSize(), c.hit);
    // The drawn rectangle stays as it was.
    EXPECT_EQ(b.gameObject().rectTransform()->sizeDelta(), c.drawn);
  }
}

// The least hit size is copied with the button, as bindings are and run-time listeners are not.
TEST_F(ButtonTest, InstantiateKeepsTheLeastHitSize) {
  Button& original = button("Cell");
  original.setMinHitSize({76, 132});
  GameObject& copy = engine.Instantiate(original.gameObject(), nullptr);
  EXPECT_EQ(copy.GetComponent<Button>()->minHitSize(), (platform::Vec2{76, 132}));
}

}  // namespace kalameh::test
