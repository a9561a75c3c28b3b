// The desktop preference store: durable across runs and kills, and never stopped by a
// damaged file.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/SqlitePrefs.h"
#include "platform/headless/HeadlessLog.h"
#include "support/TempFolder.h"

namespace kalameh::test {
namespace {

using platform::HeadlessLog;
using platform::LogLevel;
using platform::Prefs;
using platform::SqlitePrefs;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The whole file as raw bytes, so that two stores can be compared exactly. A file that cannot be
// opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// The files beside the store that a damaged store was moved to.
std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> out;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("prefs.db.damaged-")) out.push_back(entry.path());
  return out;
}

// Runs work in a child process that ends when work returns; work may write progress
// bytes to the pipe whose read end the parent gets.
struct Child {
  pid_t pid = -1;
  int progress = -1;  // read end

  // Forks, so work runs on the child's own copy of the test's memory. What it changes there stays
  // unseen by the parent; the two share just the files on disk and the pipe. When no pipe can be
  // made, the result keeps both fields at -1.
  static Child Start(const std::function<void(int progressFd)>& work) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      // An exception must not unwind into the test code the child inherited, or two processes
      // would go on running the tests. It becomes exit status 3 instead.
      try {
        work(fds[1]);
      } catch (...) {
        _exit(3);
      }
      // Ends the child without static destructors or exit handlers, which belong to the parent's
      // test run.
      _exit(0);
    }
    // The parent must drop its copy of the write end. Otherwise the pipe would never reach its end
    // after the child died, and the reading loops would block forever.
    close(fds[1]);
    // Built directly in the caller's variable. A copy would close the descriptor when destroyed,
    // under the one still in use.
    return {pid, fds[0]};
  }
  // Waits for one progress byte; false when the child ended without sending one.
  bool WaitForProgress() const {
    char byte;
    return read(progress, &byte, 1) == 1;
  }
  // The last whole number the child reported, reading every report it sent.
  long long LastReport() const {
    // Both live outside the read loop, so a number split between two reads is still put together.
    long long last = -1, value = 0;
    char bytes[256];
    for (ssize_t got; (got = read(progress, bytes, sizeof bytes)) > 0;)
      for (ssize_t i = 0; i < got; ++i) {
        if (bytes[i] == '\n') last = value, value = 0;
        else if (bytes[i] >= '0' && bytes[i] <= '9') value = value * 10 + (bytes[i] - '0');
      }
    return last;
  }
  // SIGKILL cannot be caught, so no destructor in the child runs and nothing is saved on the way
  // out.
  void Kill() const { kill(pid, SIGKILL); }
  // Returns the raw wait status, to be read with macros such as WIFSIGNALED. After it returns the
  // process is gone, along with its hold on the store's files.
  int Wait() const {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  }
  // Closes the pipe and nothing more; a test has to kill and wait for the child itself.
  ~Child() {
    if (progress != -1) close(progress);
  }
};

// Number and newline go out in one short write, which a pipe takes whole, so a kill cannot leave
// half a report.
void Report(int fd, const std::string& text) {
  std::string line = text + "\n";
  ssize_t ignored = write(fd, line.data(), line.size());
  (void)ignored;
}

class SqlitePrefsTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return SqlitePrefs::FileIn(folder.path()); }
  TempFolder folder;
  HeadlessLog log;
};

TEST_F(SqlitePrefsTest, ValuesOfBothKindsSurviveAReopen) {
  const std::string persian = "\xd8\xb2\xd8\xb1\xd8\xa8\xe2\x80\x8c\xd8\xa7\xd9\x84\xd9\x85\xd8\xab\xd9\x84";
  // The length is given because a plain C string would end at the zero byte and leave just "a".
  const std::string withNul("a\0b", 3);
  {
    SqlitePrefs prefs(file(), log);
    prefs.SetInt("max", std::numeric_limits<std::int32_t>::max());
    prefs.SetInt("min", std::numeric_limits<std::int32_t>::min());
    prefs.SetString("persian", persian);
    prefs.SetString("empty", "");
    prefs.SetString(withNul, withNul);
    prefs.SetString("kind", "text first");
    // Changes the kind of an existing key: the int must replace the text, not stand beside it.
    prefs.SetInt("kind", 7);
    prefs.SetInt("gone", 1);
    // Saved before the delete, so that the delete has to remove a value already on disk and not
    // merely a pending one.
    prefs.Save();
    prefs.DeleteKey("gone");
    prefs.Save();
  }
  SqlitePrefs reopened(file(), log);
  // ElementsAre checks order too: entries come back sorted by key, whatever order they were set
  // in.
  EXPECT_THAT(reopened.Entries(),
              ElementsAre(Prefs::Entry{withNul, withNul}, Prefs::Entry{"empty", ""}, Prefs::Entry{"kind", 7},
                          Prefs::Entry{"max", std::numeric_limits<std::int32_t>::max()},
                          Prefs::Entry{"min", std::numeric_limits<std::int32_t>::min()},
                          Prefs::Entry{"persian", persian}));
  // Asking for text under a key that holds an int gives the default, not "7".
  EXPECT_EQ(reopened.GetString("kind", "default"), "default");
  EXPECT_FALSE(reopened.HasKey("gone"));
  EXPECT_EQ(reopened.ReplacedBecause(), std::nullopt);
  EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(SqlitePrefsTest, WritesAreReadAtOnceAndANormalEndSavesThem) {
  {
    SqlitePrefs prefs(file(), log);
    prefs.SetInt("level", 21);
    EXPECT_EQ(prefs.GetInt("level"), 21);
    prefs.SetInt("level", 22);
    // Deleting a key that does not exist must do no harm to the save. There is no Save call here;
    // the destructor at the end of the block has to write.
    prefs.DeleteKey("never written");
  }
  EXPECT_EQ(SqlitePrefs(file(), log).GetInt("level"), 22);
}

TEST_F(SqlitePrefsTest, AMissingDataFolderIsMade) {
  const auto deep = folder / "a" / "b" / "prefs.db";
  { SqlitePrefs(deep, log).SetInt("x", 1); }
  EXPECT_EQ(SqlitePrefs(deep, log).GetInt("x"), 1);
}

TEST_F(SqlitePrefsTest, AStoreThatCannotLiveOnDiskWorksInMemoryAndSaysSo) {
  // A regular file stands where the folder would have to be, so the folder cannot be made,
  // whatever rights the user running the test has.
  WriteFile(folder / "plain-file", "x");
  SqlitePrefs prefs(folder / "plain-file" / "prefs.db", log);
  prefs.SetInt("x", 5);
  prefs.Save();
  EXPECT_EQ(prefs.GetInt("x"), 5);
  EXPECT_TRUE(prefs.ReplacedBecause().has_value());
  // One line for the opening and the Save together: the player's log is not filled by repeated
  // failures.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
}

// A database of the right engine but not ours, or ours in a shape we cannot read.
void MakeDatabase(const std::filesystem::path& file, const char* sql) {
  // Opening creates the file when it is missing, so the same helper makes a foreign database from
  // nothing and edits a store that SqlitePrefs has just written.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

struct DamageCase {
  const char* name;
  std::function<void(const std::filesystem::path&)> damage;
};

TEST_F(SqlitePrefsTest, AnUnusableStoreIsMovedAsideUnderADatedNameAndAFreshOneWorks) {
  const std::vector<DamageCase> cases = {
      {"not a database", [](const auto& f) { WriteFile(f, std::string(3000, 'x')); }},
      {"a torn header", [](const auto& f) { WriteFile(f, "SQLite format 3" + std::string(200, '\x7f')); }},
      {"another program's database", [](const auto& f) { MakeDatabase(f, "CREATE TABLE songs (title TEXT)"); }},
      {"a value that is neither an int nor text",
       [this](const auto& f) {
         { SqlitePrefs(f, log).SetInt("level", 3); }
         MakeDatabase(f, "UPDATE prefs SET value = 2.5");
       }},
      {"an int beyond 32 bits",
       [this](const auto& f) {
         { SqlitePrefs(f, log).SetInt("level", 3); }
         // SQLite integers hold 64 bits, so the file takes 5000000000, though an int value here
         // ends at 2147483647.
         MakeDatabase(f, "UPDATE prefs SET value = 5000000000");
       }},
      {"a later layout",
       [this](const auto& f) {
         { SqlitePrefs(f, log).SetInt("level", 3); }
         MakeDatabase(f, "PRAGMA user_version = 9");
       }},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case, so the count of files moved aside below covers this case alone.
    TempFolder here;
    const auto f = SqlitePrefs::FileIn(here.path());
    c.damage(f);
    // Read after the damage and before the store opens, since opening moves the file away. The log
    // is emptied next, so that the single line expected below comes from that opening.
    const std::string damaged = ReadFile(f);
    log.take();
    {
      SqlitePrefs prefs(f, log);
      EXPECT_THAT(prefs.Entries(), IsEmpty());
      ASSERT_TRUE(prefs.ReplacedBecause().has_value());
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
      EXPECT_THAT(log.lines()[0].text, HasSubstr("prefs.db.damaged-"));
      prefs.SetInt("myEmtiyaz", 40);
      prefs.Save();
    }
    const auto aside = MovedAside(here.path());
    ASSERT_EQ(aside.size(), 1u);
    // Compared inside EXPECT_TRUE so that a failure prints the message and not thousands of raw
    // bytes.
    EXPECT_TRUE(ReadFile(aside[0]) == damaged) << "the file moved aside is not the one found";
    SqlitePrefs reopened(f, log);
    EXPECT_EQ(reopened.GetInt("myEmtiyaz"), 40);
    // The reason belongs to the opening that found the damage; the next opening finds a good store
    // and reports none.
    EXPECT_EQ(reopened.ReplacedBecause(), std::nullopt);
  }
}

TEST_F(SqlitePrefsTest, AStoreDamagedTwiceKeepsBothCopiesAside) {
  for (int i = 0; i < 2; ++i) {
    // Overwrites the fresh store left by the round before. The two openings follow closely, so
    // their dated names must differ even when the time in them does not.
    WriteFile(file(), "garbage " + std::to_string(i) + std::string(2000, 'g'));
    SqlitePrefs prefs(file(), log);
  }
  EXPECT_EQ(MovedAside(folder.path()).size(), 2u);
}

TEST_F(SqlitePrefsTest, AKillKeepsWhatTheLastSaveKeptAndLosesTheRest) {
  Child child = Child::Start([this](int progress) {
    HeadlessLog childLog;
    SqlitePrefs prefs(file(), childLog);
    prefs.SetInt("myEmtiyaz", 120);
    prefs.SetString("DailyReward_LastDate", "20261222");
    prefs.Save();
    prefs.SetInt("myEmtiyaz", 90);
    prefs.SetInt("unsaved", 1);
    prefs.DeleteKey("DailyReward_LastDate");
    // Sent after the unsaved changes, so the kill is sure to land when they are pending.
    Report(progress, "1");
    // Keeps prefs alive until the kill; returning would run its destructor, which saves.
    for (;;) pause();
  });
  ASSERT_TRUE(child.WaitForProgress());
  child.Kill();
  // Proves that the kill ended the child, and not an exception with its exit status.
  EXPECT_TRUE(WIFSIGNALED(child.Wait()));
  SqlitePrefs prefs(file(), log);
  EXPECT_THAT(prefs.Entries(), ElementsAre(Prefs::Entry{"DailyReward_LastDate", "20261222"},
                                           Prefs::Entry{"myEmtiyaz", 120}));
  EXPECT_THAT(log.lines(), IsEmpty());
}

// One save of the loop below: every key carries the save's number, and "even" exists
// only after even-numbered saves, so a store holding parts of two saves shows it.
void WriteGeneration(Prefs& prefs, int generation) {
  for (int k = 0; k < 8; ++k) prefs.SetInt("key" + std::to_string(k), generation);
  prefs.SetString("text", "generation " + std::to_string(generation));
  if (generation % 2 == 0) prefs.SetInt("even", generation);
  else prefs.DeleteKey("even");
  prefs.Save();
}

// The generation the store holds whole (0 when empty); -1 when it holds a mix.
int WholeGeneration(const Prefs& prefs) {
  const auto entries = prefs.Entries();
  if (entries.empty()) return 0;
  // The defaults differ, -1 here and -2 below, so that two missing keys do not pass for equal
  // values.
  const int g = prefs.GetInt("key0", -1);
  for (int k = 1; k < 8; ++k)
    if (prefs.GetInt("key" + std::to_string(k), -2) != g) return -1;
  if (prefs.GetString("text", "") != "generation " + std::to_string(g)) return -1;
  if ((g % 2 == 0) != prefs.HasKey("even") || (g % 2 == 0 && prefs.GetInt("even") != g)) return -1;
  // Eight keys and the text make 9 entries, and "even" makes 10. Generation 4 needs 10 and
  // generation 5 needs 9, so a stray entry also counts as a mix.
  return entries.size() == (g % 2 == 0 ? 10u : 9u) ? g : -1;
}

TEST_F(SqlitePrefsTest, KillsAtRandomMomentsOfASaveLoopNeverLeaveAMixedOrUnreadableStore) {
  constexpr int kKills = 200;
  // A fixed seed gives the same delays on every run, though where a kill lands still depends on
  // scheduling.
  std::mt19937 random(20261222);
  int lastSeen = 0;
  const auto started = std::chrono::steady_clock::now();
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    Child child = Child::Start([this](int progress) {
      HeadlessLog childLog;
      SqlitePrefs prefs(file(), childLog);
      // Goes on from the generation on disk, so numbers keep rising across kills and can be
      // compared with lastSeen.
      int generation = prefs.GetInt("key0");
      // Tells the parent that the store is open, before the first save begins.
      Report(progress, "0");
      for (;;) {
        WriteGeneration(prefs, ++generation);
        Report(progress, std::to_string(generation));
      }
    });
    // Half the kills land during the opening, half somewhere in the save loop.
    if (kill % 2 == 1) child.WaitForProgress();
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 6000));
    child.Kill();
    child.Wait();
    // Read after Wait, when the pipe has an end. It is -1 when the child died before its first
    // report, and lastSeen then sets the bounds below.
    const long long acknowledged = child.LastReport();
    SqlitePrefs prefs(file(), log);
    const int whole = WholeGeneration(prefs);
    ASSERT_GE(whole, 0) << "the store holds parts of two saves";
    ASSERT_EQ(prefs.ReplacedBecause(), std::nullopt) << *prefs.ReplacedBecause();
    // A save the child saw finish is on disk; at most the one it was in may follow it.
    ASSERT_GE(whole, std::max<long long>(lastSeen, acknowledged));
    // The child may die after a save reached the disk but before its report. With 9 reported, the
    // store may hold 9 or 10, but not 8 or 11.
    ASSERT_LE(whole, std::max<long long>(lastSeen, acknowledged) + 1);
    lastSeen = whole;
  }
  // A store cut off by a kill must not be taken for a damaged one in any round, including by the
  // children, whose own logs are not seen here.
  EXPECT_THAT(MovedAside(folder.path()), IsEmpty());
  EXPECT_GT(lastSeen, 0) << "no kill landed after a save";
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
}

}  // namespace
}  // namespace kalameh::test
