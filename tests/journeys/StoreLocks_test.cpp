// Two programs on one saved game, through the real binary: a second copy of the game on
// the same data folder, and another program holding the store locked. Whatever the other
// one does, no progress is lost without the player being told.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "journeys/Journey.h"
#include "journeys/ShippedLevels.h"
#include "game/state/StoreTexts.h"
#include "support/BackgroundProcess.h"

namespace kalameh::test {
namespace {

using namespace step;

const std::string kNote = "StoreNotice/Note";

std::vector<std::string> Args(const std::vector<std::string>& extra) {
  std::vector<std::string> args = {"--headless", "--seed", "7", "--clock", kJourneyDay};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// Whether some dump shows the store's note with that text.
bool NoteShown(const std::vector<nlohmann::json>& dumps, const char* text) {
  for (const auto& d : dumps)
    if (Shown(d, kNote) && TextOf(d, kNote + "/Text") == text) return true;
  return false;
}

std::string Video() { return "ad request fill\nad show reward\n" + Tap("Canvas/FreeCoins") + "wait 1\n"; }

// The first copy wins two picture levels, is held up printing (the test reads its output
// only once the second copy is done), then wins a third. The second copy starts while the
// first runs, watches three videos and wins a combined level, which the first never
// touches. The store must hold all of the first copy's progress and nothing of the
// second's, and the second must say so.
TEST(StoreLocksTest, ASecondCopyOnTheSameFolderIsToldItsProgressIsNotKeptAndNeverWrites) {
  SaveFolder saves("two-copies");
  ASSERT_EQ(Play("pref myEmtiyaz int 110\n", saves.Option()).exitCode, 0);
  const auto pictures = ShippedLevels::Pictures(), combined = ShippedLevels::Combined();
  std::string heldUp;
  // Far more than a pipe holds: the first copy waits here until the test reads.
  for (int i = 0; i < 12; ++i) heldUp += Dump();
  BackgroundProcess first(GameBinary(), Args(saves.Option()),
                          MenuIn() + OpenCategory("Word") + OpenLevel(1) + Type(pictures[0].Letters()) + WinShown() +
                              Next() + Type(pictures[1].Letters()) + WinShown() + heldUp + Next() +
                              Type(pictures[2].Letters()) + WinShown() + Dump());
  ASSERT_TRUE(first.WaitForOutput()) << first.Finish().err;

  const Journey second = Play(MenuIn() + Dump() + Video() + Video() + Video() + OpenCategory("Combined") +
                                  OpenLevel(1) + Type(combined[0].Letters()) + WinShown() + Dump(),
                              saves.Option());
  ASSERT_TRUE(first.running()) << "the first copy ended before the second was done: nothing was tried";
  const ProcessResult firstRun = first.Finish();
  ASSERT_EQ(firstRun.exitCode, 0) << firstRun.err;
  ASSERT_EQ(second.exitCode, 0) << second.err;
  ASSERT_EQ(second.dumps.size(), 2u);

  EXPECT_EQ(Coins(second.dumps[0]), 120) << "the second copy does not start from the first's saves";
  EXPECT_EQ(Coins(second.dumps[1]), 155) << "the second copy's videos and win paid nothing";
  EXPECT_TRUE(NoteShown(second.dumps, StoreTexts::kReadOnly)) << "the second copy did not say its run is not kept";
  EXPECT_NE(second.err.find("another copy of the game"), std::string::npos) << second.err;
  EXPECT_FALSE(NoteShown(DumpsIn(firstRun.out), StoreTexts::kReadOnly)) << "the first copy was told it cannot save";

  const Journey after = Play(MenuIn() + Dump(), saves.Option());
  ASSERT_EQ(after.exitCode, 0) << after.err;
  ASSERT_EQ(after.dumps.size(), 1u);
  EXPECT_EQ(Pref(after.dumps[0], "level"), 3) << "a win of the first copy was lost";
  EXPECT_TRUE(Pref(after.dumps[0], "level2").is_null()) << "the second copy's win was written";
  EXPECT_EQ(Coins(after.dumps[0]), 125) << "the coins are not the first copy's alone";
  EXPECT_FALSE(Shown(after.dumps[0], kNote)) << "a copy left its lock behind";
}

// Holds the store's write lock, as `sqlite3 prefs.db` with BEGIN EXCLUSIVE does.
class ForeignWriter {
 public:
  explicit ForeignWriter(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &db_);
    held_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~ForeignWriter() { sqlite3_close(db_); }
  bool held() const { return held_; }

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

TEST(StoreLocksTest, ASaveAnotherProgramLocksOutShowsTheFailingSaveNote) {
  SaveFolder saves("foreign-lock");
  ASSERT_EQ(Play("pref myEmtiyaz int 110\n", saves.Option()).exitCode, 0);
  const auto pictures = ShippedLevels::Pictures();
  Journey j;
  {
    ForeignWriter other(std::filesystem::path(saves.Option()[1]) / "prefs.db");
    ASSERT_TRUE(other.held());
    j = Play(MenuIn() + Dump() + OpenCategory("Word") + OpenLevel(1) + Type(pictures[0].Letters()) + "wait 0.5\n" +
                 Dump(),
             saves.Option());
  }
  ASSERT_EQ(j.exitCode, 0) << j.err;
  ASSERT_EQ(j.dumps.size(), 2u);
  EXPECT_EQ(Coins(j.dumps[1]), 115);
  EXPECT_TRUE(NoteShown(j.dumps, StoreTexts::kSaveFailing)) << "the lost save was never told\n" << j.err;
  EXPECT_NE(j.err.find("locked by another program"), std::string::npos) << j.err;
}

}  // namespace
}  // namespace kalameh::test
