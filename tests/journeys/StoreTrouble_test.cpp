// A player whose saved game is in trouble, through the real binary: the game goes on,
// the player reads a short calm note once, and the runner's standard error carries the
// store's log line, as the desktop's does.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "journeys/Journey.h"
#include "game/state/StoreTexts.h"

namespace kalameh::test {
namespace {

using namespace step;

const std::string kNote = "StoreNotice/Note";

// The stream is a temporary, so the bytes are flushed and the file closed when the statement ends,
// before any run of the game opens it.
void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

class StoreTroubleTest : public ::testing::Test {
 protected:
  // Takes the second element of the folder option as the data folder, so a test can plant or edit
  // the store there between runs.
  std::filesystem::path store() const { return std::filesystem::path(saves.Option()[1]) / "prefs.db"; }
  SaveFolder saves{"store-trouble"};
};

TEST_F(StoreTroubleTest, ADamagedSaveIsSetAsideToldOnceAndTheGameGoesOn) {
  WriteFile(store(), std::string(4096, 'x'));
  // Three dumps: the menu at once, the menu after a wait long enough for the note to go, and the
  // level scene. The checks below index them in that order.
  const Journey j = Play(MenuIn() + Dump() + "wait 6\n" + Dump() + OpenCategory("Word") + Dump(), saves.Option());
  ASSERT_EQ(j.exitCode, 0) << j.err;
  ASSERT_EQ(j.dumps.size(), 3u);
  EXPECT_NE(j.err.find("[error] prefs: "), std::string::npos) << j.err;
  EXPECT_NE(j.err.find("prefs.db.damaged-"), std::string::npos) << j.err;
  EXPECT_TRUE(Shown(j.dumps[0], kNote));
  EXPECT_EQ(TextOf(j.dumps[0], kNote + "/Text"), StoreTexts::kSetAside);
  EXPECT_TRUE(Pressable(j.dumps[0], "Canvas/Word")) << "the note stands in the player's way";
  // The same 20 that the empty-file test below expects: nothing is carried over from the damaged
  // file.
  EXPECT_EQ(Coins(j.dumps[0]), 20);
  EXPECT_FALSE(Shown(j.dumps[1], kNote)) << "the note does not go away";
  EXPECT_EQ(j.dumps[2]["scene"], "level");
  EXPECT_FALSE(Shown(j.dumps[2], kNote)) << "the note is told again in the next scene";
}

TEST_F(StoreTroubleTest, AnEmptySaveFileIsANewPlayerWithOneInfoLineAndNoNote) {
  // SQLite takes a file of zero bytes for a valid, empty database, so this is no damage and must
  // not be reported as such.
  WriteFile(store(), "");
  const Journey j = Play(MenuIn() + Dump(), saves.Option());
  ASSERT_EQ(j.exitCode, 0) << j.err;
  ASSERT_EQ(j.dumps.size(), 1u);
  EXPECT_NE(j.err.find("[info] prefs: "), std::string::npos) << j.err;
  EXPECT_EQ(j.err.find("[error]"), std::string::npos) << j.err;
  EXPECT_FALSE(Shown(j.dumps[0], kNote));
  EXPECT_EQ(Pref(j.dumps[0], "myEmtiyaz"), 20);
}

TEST_F(StoreTroubleTest, ABadlyTypedValueIsNamedAndEverythingElseIsKept) {
  ASSERT_EQ(Play("pref myEmtiyaz int 140\npref sedamusic int 1\npref level int 12\n", saves.Option()).exitCode, 0);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(store().c_str(), &db), SQLITE_OK);
  // An update that matches no row also returns SQLITE_OK; the warning expected below is what shows
  // that the row was there and changed.
  ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = 1.5 WHERE key = 'sedamusic'", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  const Journey j = Play(MenuIn() + Dump(), saves.Option());
  ASSERT_EQ(j.exitCode, 0) << j.err;
  ASSERT_EQ(j.dumps.size(), 1u);
  EXPECT_NE(j.err.find("[warning] prefs: the value under \"sedamusic\""), std::string::npos) << j.err;
  // The two values beside the bad one come back as the first run wrote them.
  EXPECT_EQ(Coins(j.dumps[0]), 140);
  EXPECT_EQ(Pref(j.dumps[0], "level"), 12);
  EXPECT_FALSE(Shown(j.dumps[0], kNote));
}

}  // namespace
}  // namespace kalameh::test
