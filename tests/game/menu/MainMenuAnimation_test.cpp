// The main menu's entrance, idle motion and panel pops.

#include "game/menu/MainMenuAnimation.h"

#include <gtest/gtest.h>

#include "game/menu/MenuFixture.h"
#include "platform/tween/TweenShortcuts.h"

namespace kalameh::test {

namespace {
using platform::Vec2;
using platform::Vec3;

// The tests load a menu whose elements stand at known rest places and scales, then step through
// game time and compare the tweens and transforms with the expected timeline. The entrance comes
// first and ends at 1.43 s, after which the endless idle motion takes over; opening and closing
// panels runs on tweens of its own. The element table serves both to build the scene and to check
// it, with a member pointer telling which field of the menu receives each object.
struct Element {
  const char* name;
  platform::Ref<platform::RectTransform> MainMenuAnimation::*field;
  Vec2 rest;
  Vec3 restScale;
};

// The order must match the timings table of the entrance test, which looks up rest places here by
// index. Logo and Mission rest at scales other than 1, so an element that returned to plain 1
// instead of its recorded scale would be noticed.
const Element kElements[] = {
    {"Settings", &MainMenuAnimation::settingsButton, {-400, 850}, {1, 1, 1}},
    {"Close", &MainMenuAnimation::closeButton, {400, 850}, {1, 1, 1}},
    {"Logo", &MainMenuAnimation::logo, {0, 500}, {1.5f, 1.5f, 1}},
    {"Proverb", &MainMenuAnimation::proverbButton, {0, 100}, {1, 1, 1}},
    {"Combined", &MainMenuAnimation::combinedButton, {0, -100}, {1, 1, 1}},
    {"Word", &MainMenuAnimation::wordButton, {0, -300}, {1, 1, 1}},
    {"Mission", &MainMenuAnimation::dailyMissionButton, {-300, -700}, {0.9f, 0.9f, 1}},
    {"Reward", &MainMenuAnimation::dailyRewardButton, {300, -700}, {1, 1, 1}},
};
}  // namespace

class MainMenuAnimationTest : public MenuFixture {
 protected:
  // Returns after one frame, so the entrance is already under way. Without the reward button its
  // object is not created and the menu's field stays unset.
  MainMenuAnimation& Menu(bool idle = true, bool withReward = true) {
    Scene("start", [idle, withReward](platform::Engine& e) {
      auto& canvas = e.CreateUIObject("Canvas");
      auto& menu = canvas.AddComponent<MainMenuAnimation>();
      menu.enableIdleAnimation = idle;
      for (const Element& el : kElements) {
        if (!withReward && el.field == &MainMenuAnimation::dailyRewardButton) continue;
        auto& rect = *e.CreateUIObject(el.name, &canvas).rectTransform();
        rect.setAnchoredPosition(el.rest);
        rect.setLocalScale(el.restScale);
        menu.*el.field = rect;
      }
      auto& settings = e.CreateUIObject("SettingsPanel", &canvas);
      settings.SetActive(false);
      menu.settingsPanel = settings;
      menu.settingsPanelRect = settings.rectTransform();
      auto& missions = e.CreateUIObject("MissionPanel", &canvas);
      // A scale other than 1 shows that opening returns to the recorded scale.
      missions.transform().setLocalScale({0.9f, 0.9f, 0.9f});
      missions.SetActive(false);
      menu.dailyMissionPanel = missions;
      menu.dailyMissionPanelRect = missions.rectTransform();
    });
    Load("start");
    Frames();
    return *engine.FindObjectOfType<MainMenuAnimation>();
  }
  platform::RectTransform& Rect(const std::string& name) { return *engine.FindPath("Canvas/" + name)->rectTransform(); }
  std::vector<platform::TweenInfo> Tweens(const std::string& name) {
    return engine.system<platform::TweenManager>().TweensOf(Rect(name));
  }
  static void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
  }
};

TEST_F(MainMenuAnimationTest, TheEntranceStartsEachElementOffItsPlaceAndBringsItBackOnItsOwnTiming) {
  struct Timing {
    const char* name;
    Vec2 offset;
    bool moves;
    double duration, delay;
  };
  // The last entry sets the end of the entrance: 0.78 s delay plus 0.65 s duration is 1.43 s, the
  // moment the idle tests wait for.
  const Timing timings[] = {
      {"Settings", {0, 200}, true, 0.55, 0},     {"Close", {0, 200}, true, 0.55, 0.08},
      {"Logo", {0, 0}, false, 0.7, 0.15},        {"Proverb", {0, -250}, true, 0.5, 0.25},
      {"Combined", {0, -250}, true, 0.5, 0.37},  {"Word", {0, -250}, true, 0.5, 0.49},
      {"Mission", {0, -250}, true, 0.65, 0.65},  {"Reward", {0, -250}, true, 0.65, 0.78},
  };
  Menu();
  for (std::size_t i = 0; i < std::size(timings); ++i) {
    const Timing& t = timings[i];
    SCOPED_TRACE(t.name);
    platform::RectTransform& r = Rect(t.name);
    std::vector<platform::TweenInfo> tweens = Tweens(t.name);
    // A moving element has one tween for its position and one for its scale; the logo only grows
    // in place.
    ASSERT_EQ(tweens.size(), t.moves ? 2u : 1u);
    for (const platform::TweenInfo& info : tweens) {
      EXPECT_NEAR(info.duration, t.duration, 1e-6);
      EXPECT_NEAR(info.delay, t.delay, 1e-6);
      EXPECT_EQ(info.ease, platform::Ease::OutBack);
      EXPECT_EQ(info.loops, 1);
    }
    // One frame has passed, so Settings with delay 0 has already left its start values and is not
    // checked here. Proverb, for example, still waits at y = 100 - 250 = -150 with scale 0.
    if (t.delay > kStep) {  // still waiting: at its start values
      EXPECT_EQ(r.anchoredPosition(), kElements[i].rest + t.offset);
      EXPECT_EQ(r.localScale(), (Vec3{0, 0, 0}));
    }
  }
  Run(0.6);  // the top row has arrived exactly, the rest is still on its way
  // Settings ends at 0.55 s, so it can be compared exactly. Reward is still held back by its 0.78
  // s delay.
  EXPECT_EQ(Rect("Settings").anchoredPosition(), kElements[0].rest);
  EXPECT_EQ(Rect("Settings").localScale(), (Vec3{1, 1, 1}));
  EXPECT_NE(Rect("Reward").anchoredPosition(), kElements[7].rest);
}

TEST_F(MainMenuAnimationTest, TheIdleMotionStartsWhenTheRewardButtonHasArrived) {
  Menu();
  auto loops = [this](const std::string& name) {
    // Entrance tweens have a loop count of 1, so -1, which repeats without end, marks the idle
    // motion.
    for (const auto& info : Tweens(name))
      if (info.loops == -1) return true;
    return false;
  };
  // Run() takes a span, so the time already used by Menu() is subtracted from 1.43. Counted in
  // whole frames from 0 this stops at frame 85, about 1.417 s, and the two frames that follow
  // reach 1.45 s.
  Run(1.43 - engine.time().time - kStep);
  EXPECT_FALSE(loops("Logo"));
  Run(2 * kStep);
  ASSERT_TRUE(loops("Logo"));

  struct Idle {
    const char* name;
    const char* what;
    double duration, delay;
  };
  const Idle idle[] = {
      {"Logo", "anchoredPosition", 2, 0},       {"Proverb", "anchoredPosition", 1.8, 0},
      {"Combined", "anchoredPosition", 2.1, 0.2}, {"Word", "anchoredPosition", 1.9, 0.4},
      {"Mission", "localScale", 0.7, 4},        {"Reward", "localScale", 0.8, 4.5},
  };
  for (const Idle& i : idle) {
    std::vector<platform::TweenInfo> tweens = Tweens(i.name);
    // A single tween also shows that the entrance tweens are gone and do not compete with the idle
    // motion.
    ASSERT_EQ(tweens.size(), 1u) << i.name;
    EXPECT_EQ(tweens[0].what, i.what) << i.name;
    EXPECT_NEAR(tweens[0].duration, i.duration, 1e-6) << i.name;
    EXPECT_NEAR(tweens[0].delay, i.delay, 1e-6) << i.name;
    EXPECT_EQ(tweens[0].ease, platform::Ease::InOutSine);
    EXPECT_EQ(tweens[0].loopType, platform::LoopType::Yoyo);
  }
  Run(2.0);  // one way of the logo's bob: at its top
  EXPECT_NEAR(Rect("Logo").anchoredPosition().y, 508, 0.5);
  Run(2.0);
  EXPECT_NEAR(Rect("Logo").anchoredPosition().y, 500, 0.5);
  Run(1.0);  // the mission button pulses from 4 s after the idle start, to 1.08 × its rest scale
  // 5 s after the idle start the pulse is 1 s old: 0.7 s up and 0.3 s of the way back, so the
  // scale lies between 0.9 and 0.972.
  EXPECT_GT(Rect("Mission").localScale().x, 0.9f);
  EXPECT_LE(Rect("Mission").localScale().x, 0.9f * 1.08f + 1e-4f);
}

TEST_F(MainMenuAnimationTest, WithoutARewardButtonTheIdleMotionStillStartsWhenItsRiseWouldHaveEnded) {
  Menu(true, false);
  Run(1.43 - engine.time().time - kStep);
  // The logo's own entrance ended at 0.15 + 0.7 = 0.85 s, so it has no tween at all until the idle
  // motion begins.
  ASSERT_EQ(Tweens("Logo").size(), 0u);
  Run(2 * kStep);
  ASSERT_EQ(Tweens("Logo").size(), 1u);
  EXPECT_EQ(Tweens("Logo")[0].loops, -1);
}

TEST_F(MainMenuAnimationTest, WithoutTheIdleMotionEveryElementRestsWhereItWasRecorded) {
  Menu(false);
  // Long enough to catch even the latest idle tween, which would begin to move at 1.43 + 4.5 =
  // 5.93 s.
  Run(6);
  for (const Element& el : kElements) {
    SCOPED_TRACE(el.name);
    EXPECT_EQ(Rect(el.name).anchoredPosition(), el.rest);
    ExpectNear(Rect(el.name).localScale(), el.restScale);
    EXPECT_TRUE(Tweens(el.name).empty());
  }
}

TEST_F(MainMenuAnimationTest, ClosingHidesThePanelOnlyWhenTheShrinkEnds) {
  MainMenuAnimation& menu = Menu();
  menu.OpenSettings();
  EXPECT_TRUE(engine.FindPath("Canvas/SettingsPanel")->activeSelf());
  EXPECT_EQ(Rect("SettingsPanel").localScale(), (Vec3{0, 0, 0}));
  Run(0.65);
  ExpectNear(Rect("SettingsPanel").localScale(), {1, 1, 1});
  menu.CloseSettings();
  // The panel must still be active 0.3 s into the shrink and hidden by 0.45 s, so hiding it at
  // once would fail.
  Run(0.3);
  EXPECT_TRUE(engine.FindPath("Canvas/SettingsPanel")->activeSelf());
  Run(0.15);
  EXPECT_FALSE(engine.FindPath("Canvas/SettingsPanel")->activeSelf());
  ExpectNear(Rect("SettingsPanel").localScale(), {0, 0, 0});
}

TEST_F(MainMenuAnimationTest, AnOpenWithinTheCloseKillsTheShrinkAndThePanelStaysShown) {
  MainMenuAnimation& menu = Menu();
  menu.OpenSettings();
  Run(0.7);
  menu.CloseSettings();
  Run(0.2);
  menu.OpenSettings();
  EXPECT_EQ(Rect("SettingsPanel").localScale(), (Vec3{0, 0, 0})) << "it pops in again from 0";
  // Outlasts what was left of the interrupted close, so a shrink that survived would have hidden
  // the panel by now.
  Run(1.0);
  EXPECT_TRUE(engine.FindPath("Canvas/SettingsPanel")->activeSelf());
  ExpectNear(Rect("SettingsPanel").localScale(), {1, 1, 1});
}

TEST_F(MainMenuAnimationTest, TheMissionPanelOpensToItsRecordedScaleOnTheFixedTimings) {
  MainMenuAnimation& menu = Menu();
  menu.OpenDailyMission();
  std::vector<platform::TweenInfo> open = Tweens("MissionPanel");
  ASSERT_EQ(open.size(), 1u);
  EXPECT_NEAR(open[0].duration, 0.6, 1e-6);
  Run(0.65);
  ExpectNear(Rect("MissionPanel").localScale(), {0.9f, 0.9f, 0.9f});
  menu.CloseDailyMission();
  std::vector<platform::TweenInfo> close = Tweens("MissionPanel");
  ASSERT_EQ(close.size(), 1u);
  EXPECT_NEAR(close[0].duration, 0.4, 1e-6);
  EXPECT_EQ(close[0].ease, platform::Ease::InBack);
  Run(0.45);
  EXPECT_FALSE(engine.FindPath("Canvas/MissionPanel")->activeSelf());
}

TEST_F(MainMenuAnimationTest, LeavingTheMenuKillsTheTweensOfItsElements) {
  Menu();
  // Past 1.43 s the logo carries an endless tween, which would not end by itself before the check.
  Run(2);
  platform::RectTransform& logo = Rect("Logo");
  // Only the menu component is destroyed; the logo object lives on, so the reference stays valid.
  // The flush carries out the deferred destroy before the check.
  engine.Destroy(*engine.FindObjectOfType<MainMenuAnimation>());
  engine.FlushDestroys();
  EXPECT_FALSE(engine.system<platform::TweenManager>().IsTweening(logo));
}

}  // namespace kalameh::test
