/*
 * Checks how PlayScreen counts transitions, holds a level at its cap and judges state numbers,
 * using a bare controller. The screen works on the controller's own fields, so results are read
 * from owner, while the journalling preferences separate a value that was set from one that was
 * saved.
 */
#include "game/play/PlayScreen.h"

#include <gtest/gtest.h>

#include "backends/scripted/HeadlessServices.h"
#include "game/play/gamemaneger.h"
#include "support/EngineFixture.h"
#include "support/SaveJournalPrefs.h"

namespace kalameh::test {
namespace {

class PlayScreenTest : public EngineFixture {
 protected:
  void SetUp() override {
    // Swapped in after owner exists, so what the controller stored at its creation is not in the
    // journal. prefs() may be called only from here on, as its cast relies on this type.
    services.bundle().prefs = std::make_unique<SaveJournalPrefs>();
    owner.shemareshClick = 0;  // the controller counted its own creation as a scene entry
  }
  SaveJournalPrefs& prefs() { return static_cast<SaveJournalPrefs&>(*services.bundle().prefs); }

  // Declaration order matters: the controller needs the engine's services, and the screen needs
  // the controller.
  platform::HeadlessServices services{engine};
  // The picture controller, outside any scene: the screen works on its fields alone.
  gamemaneger& owner = engine.CreateObject("Controller").AddComponent<gamemaneger>();
  PlayScreen screen = PlayScreen::Over(owner);
};

TEST_F(PlayScreenTest, TheTransitionCountRestartsWhenItReachesTheMarkAndIsSavedEveryTime) {
  // Both play screens show the interstitial on the mark itself: with a mark of 6 the
  // sixth transition is the one.
  const int expected[] = {1, 2, 3, 4, 5, 0, 1};
  // The sixth call would reach 6, so 0 is stored instead. Clearing the commits first makes a size
  // of 1 mean one save per call.
  for (int count : expected) {
    prefs().commits.clear();
    screen.countTransition(6);
    EXPECT_EQ(owner.shemareshClick, count);
    ASSERT_EQ(prefs().commits.size(), 1u);
    EXPECT_EQ(SaveJournalPrefs::In(prefs().commits[0], "shemareshClick"), SaveJournalPrefs::Value{count});
  }
  owner.shemareshClick = INT32_MAX;
  screen.countTransition(INT32_MAX);
  EXPECT_EQ(owner.shemareshClick, 0) << "the count saturates onto the mark, never wraps below it";
}

TEST_F(PlayScreenTest, ALevelBeyondTheCapIsHeldThereUnsavedAndHintsAreSwitchedOff) {
  platform::Button& help = engine.CreateObject("Help").AddComponent<platform::Button>();
  owner.btnhelp = help;
  // Exactly 64 is still allowed and writes nothing; 70 is pulled back to 64 and set in the
  // preferences without a commit.
  int level = 64;
  EXPECT_FALSE(screen.holdAtCap(level, 64, "level3"));
  EXPECT_EQ(level, 64);
  EXPECT_FALSE(prefs().HasKey("level3"));
  EXPECT_TRUE(help.interactable());

  level = 70;
  EXPECT_TRUE(screen.holdAtCap(level, 64, "level3"));
  EXPECT_EQ(level, 64);
  EXPECT_EQ(prefs().GetInt("level3"), 64);
  EXPECT_TRUE(prefs().commits.empty());
  EXPECT_FALSE(help.interactable());
}

TEST_F(PlayScreenTest, OnlyTheNumbersOfTheStatesNameAState) {
  struct Case {
    int number;
    bool names;
  };
  // The upper bound 2 is itself a state. Emptying the log before each call ties the single line to
  // that number.
  for (const Case& c : {Case{-1, false}, Case{0, true}, Case{2, true}, Case{3, false}, Case{INT32_MIN, false}}) {
    SCOPED_TRACE(c.number);
    services.log()->take();
    EXPECT_EQ(screen.namesState(c.number, 2, "no state ", " (0 to 2)"), c.names);
    const auto lines = services.log()->take();
    if (c.names) {
      EXPECT_TRUE(lines.empty());
    } else {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].text, "no state " + std::to_string(c.number) + " (0 to 2)");
    }
  }
}

}  // namespace
}  // namespace kalameh::test
