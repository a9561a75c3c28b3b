// The in-memory preference store keeps the semantics every store shares.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "backends/scripted/HeadlessPrefs.h"

namespace kalameh::test {
namespace {

using platform::HeadlessPrefs;
using platform::Prefs;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every test builds its own store, so no key carries over between them. Results are read back
// through the getters, HasKey and two listings: Entries for the current state, SavedEntries for
// what the last Save captured.
TEST(HeadlessPrefsTest, AMissingKeyReadsAsItsDefault) {
  HeadlessPrefs prefs;
  EXPECT_EQ(prefs.GetInt("level"), 0);
  EXPECT_EQ(prefs.GetInt("DailyMission_Day", 1), 1);
  EXPECT_EQ(prefs.GetString("DailyMission_Date", ""), "");
  EXPECT_FALSE(prefs.HasKey("level"));
}

TEST(HeadlessPrefsTest, WritesAreVisibleAtOnceAndKeepTheFull32BitRange) {
  HeadlessPrefs prefs;
  // The fallback 7 is not among the written values, so a lost write would show as 7 even for 0 and
  // -1.
  for (std::int32_t value : {std::numeric_limits<std::int32_t>::min(), -1, 0, 20, std::numeric_limits<std::int32_t>::max()}) {
    prefs.SetInt("myEmtiyaz", value);
    EXPECT_EQ(prefs.GetInt("myEmtiyaz", 7), value);
  }
  prefs.SetString("Proverb_Completed_Levels", "0,3,12");
  EXPECT_EQ(prefs.GetString("Proverb_Completed_Levels", "x"), "0,3,12");
  // An empty string is a stored value, not a missing key: the read gives it back instead of the
  // fallback x.
  prefs.SetString("Proverb_Completed_Levels", "");
  EXPECT_TRUE(prefs.HasKey("Proverb_Completed_Levels"));
  EXPECT_EQ(prefs.GetString("Proverb_Completed_Levels", "x"), "");
}

TEST(HeadlessPrefsTest, AKeyHoldsOneKindAndReadingItAsTheOtherGivesTheDefault) {
  HeadlessPrefs prefs;
  prefs.SetString("k", "5");
  EXPECT_EQ(prefs.GetInt("k", -1), -1);
  // The integer write takes over the key from the string, and neither kind is converted: GetInt
  // did not parse "5", and GetString now gives "none".
  prefs.SetInt("k", 5);
  EXPECT_EQ(prefs.GetString("k", "none"), "none");
  EXPECT_EQ(prefs.GetInt("k"), 5);
}

TEST(HeadlessPrefsTest, DeletingRemovesTheKeyAndDeletingAMissingKeyDoesNothing) {
  HeadlessPrefs prefs;
  prefs.SetInt("a", 1);
  prefs.DeleteKey("a");
  prefs.DeleteKey("never");
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_EQ(prefs.GetInt("a", 9), 9);
  EXPECT_THAT(prefs.Entries(), IsEmpty());
}

TEST(HeadlessPrefsTest, EntriesListEveryKeyWithItsValueInKeyOrder) {
  HeadlessPrefs prefs;
  // Written as level3, adpelorin, level, but listed by key whatever the kind, with level ahead of
  // the longer level3.
  prefs.SetString("level3", "x");
  prefs.SetInt("adpelorin", 1);
  prefs.SetInt("level", 4);
  EXPECT_THAT(prefs.Entries(), ElementsAre(Prefs::Entry{"adpelorin", 1}, Prefs::Entry{"level", 4},
                                           Prefs::Entry{"level3", std::string("x")}));
}

TEST(HeadlessPrefsTest, OnlySaveMakesWritesDurable) {
  HeadlessPrefs prefs;
  prefs.SetInt("myEmtiyaz", 20);
  EXPECT_THAT(prefs.SavedEntries(), IsEmpty());
  prefs.Save();
  // Neither this nor the next write reaches the saved copy until Save runs again: it still lists
  // 20 alone while the current value is 70.
  prefs.SetInt("myEmtiyaz", 70);
  prefs.SetInt("adpelorin", 1);
  EXPECT_THAT(prefs.SavedEntries(), ElementsAre(Prefs::Entry{"myEmtiyaz", 20}));
  prefs.Save();
  EXPECT_EQ(prefs.SavedEntries(), prefs.Entries());
}

TEST(HeadlessPrefsTest, ReportsAReplacementOnlyWhenOneHappened) {
  HeadlessPrefs prefs;
  EXPECT_EQ(prefs.ReplacedBecause(), std::nullopt);
  prefs.MarkReplaced("the file was unreadable");
  EXPECT_EQ(prefs.ReplacedBecause(), "the file was unreadable");
}

}  // namespace
}  // namespace kalameh::test
