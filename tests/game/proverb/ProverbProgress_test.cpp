/*
 * Checks what recording a solved proverb does to the saved progress, the completed list and the
 * coin balance. progress() makes a new ProverbProgress on each call, so state passes from one
 * object to the next through the shared prefs. The balance is a static outside the prefs, so SetUp
 * sets it to 20.
 */
#include "game/proverb/ProverbProgress.h"

#include <gtest/gtest.h>

#include "backends/scripted/HeadlessServices.h"
#include "game/state/emtiyazmanager.h"
#include "support/EngineFixture.h"
#include "support/SaveJournalPrefs.h"

namespace kalameh::test {
namespace {

constexpr char kProgress[] = "level3";
constexpr char kCompleted[] = "Proverb_Completed_Levels";

class ProverbProgressTest : public EngineFixture {
 protected:
  void SetUp() override {
    services.bundle().prefs = std::make_unique<SaveJournalPrefs>();
    emtiyazmanager::emtiyaz = 20;
  }
  SaveJournalPrefs& prefs() { return static_cast<SaveJournalPrefs&>(*services.bundle().prefs); }
  ProverbProgress progress() { return {prefs(), kProgress, kCompleted}; }

  platform::HeadlessServices services{engine};
};

TEST_F(ProverbProgressTest, AFirstSolutionPaysAndMovesTheProgressOnlyAtOrBeyondItAndSavesNothing) {
  struct Case {
    int progressBefore, level;
    int progressAfter, coinsAfter;
  };
  // Level 2 lies below progress 4 and pays nothing; level 4 gives 4 + 1 = 5 and 20 + 5 = 25 coins;
  // level 9 jumps to 9 + 1 = 10 for the same pay.
  for (const Case& c : {Case{4, 2, 4, 20}, Case{4, 4, 5, 25}, Case{4, 9, 10, 25}}) {
    SCOPED_TRACE(testing::Message() << "progress " << c.progressBefore << ", level " << c.level);
    emtiyazmanager::emtiyaz = 20;
    prefs().SetInt(kProgress, c.progressBefore);
    prefs().SetString(kCompleted, "");
    prefs().commits.clear();
    progress().recordFirstSolution(c.level, 5);
    EXPECT_TRUE(progress().completed(c.level));
    EXPECT_EQ(prefs().GetInt(kProgress), c.progressAfter);
    EXPECT_EQ(emtiyazmanager::emtiyaz, c.coinsAfter);
    EXPECT_TRUE(prefs().commits.empty()) << "the controller commits a first solution whole";
  }
}

TEST_F(ProverbProgressTest, ALevelIsListedOnceAndADamagedListKeepsItsPieces) {
  // Pieces are compared whole: "x" and the empty piece match no level here and must survive the
  // later appends.
  prefs().SetString(kCompleted, "x,,3");
  ProverbProgress p = progress();
  EXPECT_TRUE(p.completed(3));
  EXPECT_FALSE(p.completed(1));
  p.markCompleted(3);
  p.markCompleted(10);
  p.markCompleted(10);
  EXPECT_EQ(prefs().GetString(kCompleted, ""), "x,,3,10");
  EXPECT_FALSE(p.completed(1)) << "\"10\" is not level 1";
}

}  // namespace
}  // namespace kalameh::test
