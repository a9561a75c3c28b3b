// A proverb's first solution, typed or revealed, reaches the store in one commit: no
// crash can keep the level listed as solved while losing its coins, its progress or
// its mission count.

#include "ProverbTestScene.h"
#include "game/missions/DailyMissionManager.h"
#include "platform/services/DateText.h"
#include "support/SaveJournalPrefs.h"

namespace kalameh::test {
namespace {

// Plays one first solution against a store that keeps a copy of its contents at each commit, then
// reads those copies one by one. A copy stands for what a player would find after a crash at that
// moment. It must show either the state before the solution or the whole state after it: list,
// progress, coins and mission count together. The two readers turn a missing key, or one of
// another type, into 0 or empty text, so a value not yet written reads as the old state.
int IntIn(const SaveJournalPrefs::Commit& commit, const std::string& key) {
  const auto value = SaveJournalPrefs::In(commit, key);
  return value && std::holds_alternative<std::int32_t>(*value) ? std::get<std::int32_t>(*value) : 0;
}

std::string TextIn(const SaveJournalPrefs::Commit& commit, const std::string& key) {
  const auto value = SaveJournalPrefs::In(commit, key);
  return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : "";
}

class ProverbSavesTest : public ProverbTest {
 protected:
  // The cast is unchecked, so it holds only after PlayWithMissions has put the journal in place of
  // the usual store.
  SaveJournalPrefs& journal() { return static_cast<SaveJournalPrefs&>(prefs()); }

  // The scene with a mission manager whose day (2) asks for one proverb in its second slot.
  void PlayWithMissions(int coins) {
    // Has to come first: values seeded into the earlier store would be lost with it.
    services.bundle().prefs = std::make_unique<SaveJournalPrefs>();
    prefs().SetInt("myEmtiyaz", coins);
    prefs().SetInt("level3", 0);
    prefs().SetString(DailyMissionManager::MissionDateKey,
                      platform::DateText::Format(services.clock()->localNow(), "yyyyMMdd"));
    prefs().SetInt(DailyMissionManager::MissionDayKey, 2);
    prefs().Save();
    engine.scenes().registerScene("game3", [](platform::Engine& e) {
      BuildProverbScene(e, ProverbSceneSetup{});
      e.CreateObject("Missions").AddComponent<DailyMissionManager>();
    });
    engine.LoadSceneImmediately("game3");
    engine.RunFrames(1);
    WaitForEntrance();
  }
};

// Typed, the coins go from 20 to 25; revealed, 100 - 60 + 5 = 45. The price of the reveal must
// therefore share the commit with the reward.
TEST_F(ProverbSavesTest, AFirstSolutionIsCommittedWholeOrNotAtAll) {
  struct Case {
    const char* name;
    bool reveal;
    int coinsBefore, coinsAfter;
  };
  for (const Case& c : {Case{"typed", false, 20, 25}, Case{"revealed", true, 100, 45}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    PlayWithMissions(c.coinsBefore);
    ASSERT_EQ(g().Level, 0);
    // Forgets the commits of the seeding and the scene start, so that only those of the solution
    // are judged.
    journal().commits.clear();
    if (c.reveal)
      g().helpjavab();
    else
      Solve(0);
    ASSERT_EQ(g().CurrenState, GameState3::WinGame);
    ASSERT_FALSE(journal().commits.empty());
    for (std::size_t i = 0; i < journal().commits.size(); ++i) {
      SCOPED_TRACE("commit " + std::to_string(i));
      const SaveJournalPrefs::Commit& commit = journal().commits[i];
      // The list entry decides which side a commit belongs to, and the other three values must
      // agree with it.
      const bool listed = TextIn(commit, "Proverb_Completed_Levels") == "0";
      EXPECT_EQ(IntIn(commit, "level3"), listed ? 1 : 0);
      EXPECT_EQ(IntIn(commit, "myEmtiyaz"), listed ? c.coinsAfter : c.coinsBefore);
      EXPECT_EQ(IntIn(commit, DailyMissionManager::Mission2CountKey), listed ? 1 : 0);
    }
    // The loop alone would also pass if the level were never listed, so the last commit has to
    // hold the finished state.
    const SaveJournalPrefs::Commit& last = journal().commits.back();
    EXPECT_EQ(TextIn(last, "Proverb_Completed_Levels"), "0");
    EXPECT_EQ(IntIn(last, "myEmtiyaz"), c.coinsAfter);
  }
}

}  // namespace
}  // namespace kalameh::test
