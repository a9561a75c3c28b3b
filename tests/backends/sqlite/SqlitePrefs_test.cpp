// The desktop preference store: durable across runs and kills, and never stopped by a
// damaged file.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "backends/sqlite/SqlitePrefs.h"
#include "backends/scripted/HeadlessLog.h"
#include "support/FaultyVfs.h"
#include "support/TempFolder.h"

namespace kalameh::test {
namespace {

using platform::HeadlessLog;
using platform::LogLevel;
using platform::Prefs;
using platform::PrefsTrouble;
using platform::SqlitePrefs;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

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

  static Child Start(const std::function<void(int progressFd)>& work) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      try {
        work(fds[1]);
      } catch (...) {
        _exit(3);
      }
      _exit(0);
    }
    close(fds[1]);
    return {pid, fds[0]};
  }
  // Waits for one progress byte; false when the child ended without sending one.
  bool WaitForProgress() const {
    char byte;
    return read(progress, &byte, 1) == 1;
  }
  // The last whole number the child reported, reading every report it sent.
  long long LastReport() const {
    long long last = -1, value = 0;
    char bytes[256];
    for (ssize_t got; (got = read(progress, bytes, sizeof bytes)) > 0;)
      for (ssize_t i = 0; i < got; ++i) {
        if (bytes[i] == '\n') last = value, value = 0;
        else if (bytes[i] >= '0' && bytes[i] <= '9') value = value * 10 + (bytes[i] - '0');
      }
    return last;
  }
  void Kill() const { kill(pid, SIGKILL); }
  int Wait() const {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  }
  ~Child() {
    if (progress != -1) close(progress);
  }
};

void Report(int fd, const std::string& text) {
  std::string line = text + "\n";
  ssize_t ignored = write(fd, line.data(), line.size());
  (void)ignored;
}

class SqlitePrefsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { FaultyVfs::Install(); }
  void TearDown() override { FaultyVfs::plan().Reset(); }
  std::filesystem::path file() const { return SqlitePrefs::FileIn(folder.path()); }
  TempFolder folder;
  HeadlessLog log;
};

TEST_F(SqlitePrefsTest, ValuesOfBothKindsSurviveAReopen) {
  const std::string persian = "\xd8\xb2\xd8\xb1\xd8\xa8\xe2\x80\x8c\xd8\xa7\xd9\x84\xd9\x85\xd8\xab\xd9\x84";
  const std::string withNul("a\0b", 3);
  {
    SqlitePrefs prefs(file(), log);
    prefs.SetInt("max", std::numeric_limits<std::int32_t>::max());
    prefs.SetInt("min", std::numeric_limits<std::int32_t>::min());
    prefs.SetString("persian", persian);
    prefs.SetString("empty", "");
    prefs.SetString(withNul, withNul);
    prefs.SetString("kind", "text first");
    prefs.SetInt("kind", 7);
    prefs.SetInt("gone", 1);
    prefs.Save();
    prefs.DeleteKey("gone");
    prefs.Save();
  }
  SqlitePrefs reopened(file(), log);
  EXPECT_THAT(reopened.Entries(),
              ElementsAre(Prefs::Entry{withNul, withNul}, Prefs::Entry{"empty", ""}, Prefs::Entry{"kind", 7},
                          Prefs::Entry{"max", std::numeric_limits<std::int32_t>::max()},
                          Prefs::Entry{"min", std::numeric_limits<std::int32_t>::min()},
                          Prefs::Entry{"persian", persian}));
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
  WriteFile(folder / "plain-file", "x");
  SqlitePrefs prefs(folder / "plain-file" / "prefs.db", log);
  prefs.SetInt("x", 5);
  prefs.Save();
  EXPECT_FALSE(prefs.WaitUntilSaved());
  prefs.Save();
  EXPECT_FALSE(prefs.WaitUntilSaved());
  EXPECT_EQ(prefs.GetInt("x"), 5);
  EXPECT_EQ(prefs.ReplacedBecause(), std::nullopt) << "nothing was replaced";
  EXPECT_EQ(prefs.Trouble(), PrefsTrouble::ReadOnly);
  ASSERT_EQ(log.lines().size(), 1u) << "each retry of the same failure logged again";
  EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
}

// A database of the right engine but not ours, or ours in a shape we cannot read.
void MakeDatabase(const std::filesystem::path& file, const char* sql) {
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
      {"another program's mark", [](const auto& f) { MakeDatabase(f, "PRAGMA application_id = 7"); }},
      {"our mark without its table",
       [this](const auto& f) {
         { SqlitePrefs(f, log).SetInt("level", 3); }
         MakeDatabase(f, "DROP TABLE prefs");
       }},
      {"a later layout",
       [this](const auto& f) {
         { SqlitePrefs(f, log).SetInt("level", 3); }
         MakeDatabase(f, "PRAGMA user_version = 9");
       }},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder here;
    const auto f = SqlitePrefs::FileIn(here.path());
    c.damage(f);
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
    EXPECT_TRUE(ReadFile(aside[0]) == damaged) << "the file moved aside is not the one found";
    SqlitePrefs reopened(f, log);
    EXPECT_EQ(reopened.GetInt("myEmtiyaz"), 40);
    EXPECT_EQ(reopened.ReplacedBecause(), std::nullopt);
  }
}

TEST_F(SqlitePrefsTest, AStoreDamagedTwiceKeepsBothCopiesAside) {
  for (int i = 0; i < 2; ++i) {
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
    if (!prefs.WaitUntilSaved()) _exit(4);
    prefs.SetInt("myEmtiyaz", 90);
    prefs.SetInt("unsaved", 1);
    prefs.DeleteKey("DailyReward_LastDate");
    Report(progress, "1");
    for (;;) pause();
  });
  ASSERT_TRUE(child.WaitForProgress());
  child.Kill();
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
  const int g = prefs.GetInt("key0", -1);
  for (int k = 1; k < 8; ++k)
    if (prefs.GetInt("key" + std::to_string(k), -2) != g) return -1;
  if (prefs.GetString("text", "") != "generation " + std::to_string(g)) return -1;
  if ((g % 2 == 0) != prefs.HasKey("even") || (g % 2 == 0 && prefs.GetInt("even") != g)) return -1;
  return entries.size() == (g % 2 == 0 ? 10u : 9u) ? g : -1;
}

TEST_F(SqlitePrefsTest, KillsAtRandomMomentsOfASaveLoopNeverLeaveAMixedOrUnreadableStore) {
  constexpr int kKills = 200;
  std::mt19937 random(20261222);
  int lastSeen = 0;
  const auto started = std::chrono::steady_clock::now();
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    Child child = Child::Start([this](int progress) {
      HeadlessLog childLog;
      SqlitePrefs prefs(file(), childLog);
      int generation = prefs.GetInt("key0");
      Report(progress, "0");
      for (;;) {
        WriteGeneration(prefs, ++generation);
        if (!prefs.WaitUntilSaved()) _exit(4);
        Report(progress, std::to_string(generation));
      }
    });
    // Half the kills land during the opening, half somewhere in the save loop.
    if (kill % 2 == 1) child.WaitForProgress();
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 6000));
    child.Kill();
    child.Wait();
    const long long acknowledged = child.LastReport();
    SqlitePrefs prefs(file(), log);
    const int whole = WholeGeneration(prefs);
    ASSERT_GE(whole, 0) << "the store holds parts of two saves";
    ASSERT_EQ(prefs.ReplacedBecause(), std::nullopt) << *prefs.ReplacedBecause();
    // A save the child saw finish is on disk; at most the one it was in may follow it.
    ASSERT_GE(whole, std::max<long long>(lastSeen, acknowledged));
    ASSERT_LE(whole, std::max<long long>(lastSeen, acknowledged) + 1);
    lastSeen = whole;
  }
  EXPECT_THAT(MovedAside(folder.path()), IsEmpty());
  EXPECT_GT(lastSeen, 0) << "no kill landed after a save";
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
}

// A player's store as an earlier run left it.
void SavePlayer(const std::filesystem::path& file, platform::Log& log) {
  SqlitePrefs prefs(file, log);
  prefs.SetInt("myEmtiyaz", 135);
  prefs.SetInt("level", 40);
  prefs.SetInt("sedamusic", 1);
  prefs.SetString("DailyReward_LastClaimDate", "2026-12-21");
}

std::vector<HeadlessLog::Line> LinesAt(const HeadlessLog& log, LogLevel level) {
  std::vector<HeadlessLog::Line> out;
  for (const auto& line : log.lines())
    if (line.level == level) out.push_back(line);
  return out;
}

TEST_F(SqlitePrefsTest, ARowOfAnotherKindReadsAsItsDefaultAndEveryOtherValueIsKept) {
  struct Case {
    const char* key;
    const char* damage;
  };
  const std::vector<Case> cases = {
      {"sedamusic", "UPDATE prefs SET value = 1.5 WHERE key = 'sedamusic'"},
      {"level", "UPDATE prefs SET value = x'0102' WHERE key = 'level'"},
      {"myEmtiyaz", "UPDATE prefs SET value = 9999999999 WHERE key = 'myEmtiyaz'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    TempFolder here;
    const auto f = SqlitePrefs::FileIn(here.path());
    SavePlayer(f, log);
    MakeDatabase(f, c.damage);
    log.take();
    {
      SqlitePrefs prefs(f, log);
      EXPECT_FALSE(prefs.HasKey(c.key));
      EXPECT_EQ(prefs.GetInt(c.key, -77), -77);
      EXPECT_EQ(prefs.Entries().size(), 3u);
      EXPECT_EQ(prefs.GetString("DailyReward_LastClaimDate", ""), "2026-12-21");
      EXPECT_EQ(prefs.ReplacedBecause(), std::nullopt);
      EXPECT_EQ(prefs.Trouble(), PrefsTrouble::None);
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
      EXPECT_THAT(log.lines()[0].text, HasSubstr(std::string("\"") + c.key + "\""));
      prefs.SetInt(c.key, 3);
    }
    EXPECT_THAT(MovedAside(here.path()), IsEmpty());
    log.take();
    SqlitePrefs reopened(f, log);
    EXPECT_EQ(reopened.GetInt(c.key), 3) << "writing the key replaces the row";
    EXPECT_EQ(reopened.Entries().size(), 4u);
    EXPECT_THAT(log.lines(), IsEmpty());
  }
}

TEST_F(SqlitePrefsTest, DeletingAKeyWhoseRowCannotBeReadRemovesTheRow) {
  SavePlayer(file(), log);
  MakeDatabase(file(), "UPDATE prefs SET value = 2.5 WHERE key = 'level'");
  { SqlitePrefs(file(), log).DeleteKey("level"); }
  log.take();
  SqlitePrefs reopened(file(), log);
  EXPECT_FALSE(reopened.HasKey("level"));
  EXPECT_THAT(log.lines(), IsEmpty()) << "the bad row is still there";
}

TEST_F(SqlitePrefsTest, AnEmptyFileBecomesANewStoreWithOneInfoLine) {
  WriteFile(file(), "");
  {
    SqlitePrefs prefs(file(), log);
    EXPECT_THAT(prefs.Entries(), IsEmpty());
    EXPECT_EQ(prefs.ReplacedBecause(), std::nullopt);
    EXPECT_EQ(prefs.Trouble(), PrefsTrouble::None);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Info);
    EXPECT_THAT(log.lines()[0].text, HasSubstr("empty"));
    prefs.SetInt("myEmtiyaz", 20);
  }
  EXPECT_THAT(MovedAside(folder.path()), IsEmpty());
  EXPECT_EQ(SqlitePrefs(file(), log).GetInt("myEmtiyaz"), 20);
}

// A full disk at start-up is no damage: the player's progress is shown, kept in its
// file, and written as soon as there is room again.
TEST_F(SqlitePrefsTest, AFullDiskAtStartKeepsTheFileAndWritesOnceThereIsRoom) {
  SavePlayer(file(), log);
  const std::string before = ReadFile(file());
  log.take();
  FaultyVfs::plan().diskFull = true;
  {
    SqlitePrefs prefs(file(), log);
    EXPECT_EQ(prefs.GetInt("myEmtiyaz"), 135);
    EXPECT_EQ(prefs.GetInt("level"), 40);
    EXPECT_EQ(prefs.ReplacedBecause(), std::nullopt);
    EXPECT_EQ(prefs.Trouble(), PrefsTrouble::SaveFailing);
    ASSERT_EQ(LinesAt(log, LogLevel::Error).size(), 1u);
    prefs.SetInt("myEmtiyaz", 140);
    prefs.Save();
    EXPECT_FALSE(prefs.WaitUntilSaved());
    EXPECT_THAT(MovedAside(folder.path()), IsEmpty());
    EXPECT_TRUE(ReadFile(file()) == before) << "the file changed while the disk was full";

    FaultyVfs::plan().diskFull = false;
    prefs.SetInt("level", 41);
    prefs.Save();
    EXPECT_TRUE(prefs.WaitUntilSaved());
    EXPECT_EQ(prefs.Trouble(), PrefsTrouble::None);
  }
  SqlitePrefs reopened(file(), log);
  EXPECT_EQ(reopened.GetInt("myEmtiyaz"), 140);
  EXPECT_EQ(reopened.GetInt("level"), 41);
  EXPECT_EQ(reopened.GetInt("sedamusic"), 1);
}

// Saves that fail in the middle of a run (a full disk, an I/O error) keep their changes
// and go to disk at the next save, even one with nothing new to write.
TEST_F(SqlitePrefsTest, AFailedSaveIsWrittenByTheNextSave) {
  struct Case {
    const char* name;
    std::function<void()> fault;
  };
  const std::vector<Case> cases = {
      {"a full disk", [] { FaultyVfs::plan().diskFull = true; }},
      {"an I/O error at the first write", [] { FaultyVfs::plan().failAt = FaultyVfs::plan().writes + 1; }},
      {"an I/O error at the sync", [] { FaultyVfs::plan().failAt = FaultyVfs::plan().writes + 2; }},
  };
  for (const Case& c : cases)
    for (const SqlitePrefs::Writing writing : {SqlitePrefs::Writing::OnAWorker, SqlitePrefs::Writing::InPlace}) {
      SCOPED_TRACE(std::string(c.name) + (writing == SqlitePrefs::Writing::InPlace ? ", written in place" : ""));
      TempFolder here;
      const auto f = SqlitePrefs::FileIn(here.path());
      SavePlayer(f, log);
      log.take();
      {
        SqlitePrefs prefs(f, log, writing);
        c.fault();
        prefs.SetInt("myEmtiyaz", 125);
        prefs.Save();
        EXPECT_FALSE(prefs.WaitUntilSaved());
        EXPECT_EQ(prefs.Trouble(), PrefsTrouble::SaveFailing);
        EXPECT_EQ(LinesAt(log, LogLevel::Error).size(), 1u);
        FaultyVfs::plan().Reset();
        prefs.Save();
        EXPECT_TRUE(prefs.WaitUntilSaved());
        EXPECT_EQ(prefs.Trouble(), PrefsTrouble::None);
        EXPECT_EQ(prefs.GetInt("myEmtiyaz"), 125);
      }
      // What the next save wrote is what the kill of the process would keep.
      Child reader = Child::Start([&](int progress) {
        HeadlessLog childLog;
        Report(progress, std::to_string(SqlitePrefs(f, childLog).GetInt("myEmtiyaz")));
      });
      reader.Wait();
      EXPECT_EQ(reader.LastReport(), 125);
      EXPECT_THAT(MovedAside(here.path()), IsEmpty());
    }
}

// Without threads (the browser) a save is on disk when Save returns, with nothing to wait for.
TEST_F(SqlitePrefsTest, AStoreWrittenInPlaceCommitsBeforeSaveReturns) {
  SqlitePrefs prefs(file(), log, SqlitePrefs::Writing::InPlace);
  prefs.SetInt("level", 7);
  const long before = FaultyVfs::plan().writes;
  prefs.Save();
  EXPECT_GT(FaultyVfs::plan().writes, before);
  Child reader = Child::Start([&](int progress) {
    HeadlessLog childLog;
    Report(progress, std::to_string(SqlitePrefs(file(), childLog).GetInt("level")));
  });
  reader.Wait();
  EXPECT_EQ(reader.LastReport(), 7);
}

// A store on a read-only file or folder shows its values and keeps nothing of the run,
// and the file is left exactly as it was.
TEST_F(SqlitePrefsTest, AReadOnlyStoreIsReadAndLeftAlone) {
  struct Case {
    const char* name;
    std::atomic<bool> FaultPlan::*fault;
  };
  const std::vector<Case> cases = {
      {"a read-only file", &FaultPlan::readOnlyFile},
      {"a read-only folder", &FaultPlan::readOnlyFolder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder here;
    const auto f = SqlitePrefs::FileIn(here.path());
    SavePlayer(f, log);
    const std::string before = ReadFile(f);
    log.take();
    FaultyVfs::plan().*c.fault = true;
    {
      SqlitePrefs prefs(f, log);
      EXPECT_EQ(prefs.GetInt("myEmtiyaz"), 135);
      EXPECT_EQ(prefs.GetString("DailyReward_LastClaimDate", ""), "2026-12-21");
      EXPECT_EQ(prefs.ReplacedBecause(), std::nullopt);
      EXPECT_EQ(prefs.Trouble(), PrefsTrouble::ReadOnly);
      prefs.SetInt("myEmtiyaz", 145);
      prefs.Save();
      EXPECT_FALSE(prefs.WaitUntilSaved());
      EXPECT_EQ(prefs.GetInt("myEmtiyaz"), 145) << "the run goes on from memory";
      EXPECT_EQ(prefs.Trouble(), PrefsTrouble::ReadOnly);
      EXPECT_EQ(LinesAt(log, LogLevel::Error).size(), 1u) << "a retry logged the same failure again";
    }
    EXPECT_THAT(log.lines().back().text, HasSubstr("could not be written")) << "the lost changes are not told at exit";
    FaultyVfs::plan().Reset();
    EXPECT_THAT(MovedAside(here.path()), IsEmpty());
    EXPECT_TRUE(ReadFile(f) == before) << "the read-only file was changed";
    EXPECT_EQ(SqlitePrefs(f, log).GetInt("myEmtiyaz"), 135);
  }
}

// The read-only way in names the file in a URI: a folder name that looks like URI syntax
// must still name that folder, and add no parameter of its own.
TEST_F(SqlitePrefsTest, AReadOnlyStoreInAFolderWithURIPunctuationIsReadThere) {
  const auto f = SqlitePrefs::FileIn(folder / "saves ?mode=rwc&immutable=0#%41 here");
  SavePlayer(f, log);
  log.take();
  FaultyVfs::plan().readOnlyFolder = true;
  SqlitePrefs prefs(f, log);
  EXPECT_EQ(prefs.GetInt("myEmtiyaz"), 135);
  EXPECT_EQ(prefs.Trouble(), PrefsTrouble::ReadOnly);
}

// A run that could not read the file starts from defaults: letting it write, even once
// the file is within reach again, would put 20 coins over the player's real balance.
TEST_F(SqlitePrefsTest, AFileThatCannotBeReadIsNeverWrittenOver) {
  SavePlayer(file(), log);
  const std::string before = ReadFile(file());
  log.take();
  FaultyVfs::plan().unreadable = true;
  {
    SqlitePrefs prefs(file(), log);
    EXPECT_THAT(prefs.Entries(), IsEmpty());
    EXPECT_EQ(prefs.Trouble(), PrefsTrouble::ReadOnly);
    EXPECT_EQ(prefs.ReplacedBecause(), std::nullopt);
    EXPECT_EQ(LinesAt(log, LogLevel::Error).size(), 1u);
    prefs.SetInt("myEmtiyaz", 20);
    prefs.Save();
    EXPECT_FALSE(prefs.WaitUntilSaved());
    FaultyVfs::plan().unreadable = false;
    prefs.Save();
    EXPECT_FALSE(prefs.WaitUntilSaved());
  }
  EXPECT_THAT(MovedAside(folder.path()), IsEmpty());
  EXPECT_TRUE(ReadFile(file()) == before);
  EXPECT_EQ(SqlitePrefs(file(), log).GetInt("myEmtiyaz"), 135);
}

// Holds the store's write lock from another connection, as another process would.
class ForeignLock {
 public:
  explicit ForeignLock(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &db_);
    held_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~ForeignLock() { sqlite3_close(db_); }
  bool held() const { return held_; }
  void Release() { sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr); }

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

TEST_F(SqlitePrefsTest, ALockedStoreNeverHoldsUpASaveIsToldAndIsWrittenAtTheNextOne) {
  SavePlayer(file(), log);
  SqlitePrefs prefs(file(), log);
  ForeignLock lock(file());
  ASSERT_TRUE(lock.held());
  const auto started = std::chrono::steady_clock::now();
  for (int coins : {140, 145, 150}) {
    prefs.SetInt("myEmtiyaz", coins);
    prefs.Save();
    EXPECT_EQ(prefs.GetInt("myEmtiyaz"), coins);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(100))
      << "a save waited on the lock";
  EXPECT_FALSE(prefs.WaitUntilSaved());
  EXPECT_EQ(prefs.Trouble(), PrefsTrouble::SaveFailing) << "saves a lock keeps out are not told";
  EXPECT_EQ(LinesAt(log, LogLevel::Warning).size(), 1u);
  lock.Release();
  prefs.Save();
  EXPECT_TRUE(prefs.WaitUntilSaved());
  EXPECT_EQ(prefs.Trouble(), PrefsTrouble::None) << "the failing save is still told once a save landed";
  Child reader = Child::Start([this](int progress) {
    HeadlessLog childLog;
    Report(progress, std::to_string(SqlitePrefs(file(), childLog).GetInt("myEmtiyaz")));
  });
  reader.Wait();
  EXPECT_EQ(reader.LastReport(), 150);
}

TEST_F(SqlitePrefsTest, AStoreStillLockedAtExitIsWrittenOnceTheLockGoes) {
  SavePlayer(file(), log);
  ForeignLock lock(file());
  ASSERT_TRUE(lock.held());
  std::thread releaser;
  {
    SqlitePrefs prefs(file(), log);
    prefs.SetInt("level", 41);
    prefs.Save();
    EXPECT_FALSE(prefs.WaitUntilSaved());
    releaser = std::thread([&lock] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      lock.Release();
    });
    // The store ends here, while the lock is still held for a while.
  }
  releaser.join();
  EXPECT_EQ(SqlitePrefs(file(), log).GetInt("level"), 41);
}

// Holds the store in exclusive locking mode, as `sqlite3 prefs.db` does after "PRAGMA
// locking_mode = EXCLUSIVE": not even a reader gets past it.
class ExclusiveLock {
 public:
  explicit ExclusiveLock(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &db_);
    held_ = sqlite3_exec(db_, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~ExclusiveLock() { sqlite3_close(db_); }
  bool held() const { return held_; }

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

TEST_F(SqlitePrefsTest, AStoreLockedEvenForReadingOpensAtOnceFromItsFileAndIsWrittenOnceTheLockGoes) {
  SavePlayer(file(), log);
  log.take();
  auto lock = std::make_unique<ExclusiveLock>(file());
  ASSERT_TRUE(lock->held());
  {
    const auto started = std::chrono::steady_clock::now();
    SqlitePrefs prefs(file(), log);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(600))
        << "the first frame waited on the lock";
    EXPECT_EQ(prefs.GetInt("myEmtiyaz"), 135);
    EXPECT_EQ(prefs.Trouble(), PrefsTrouble::SaveFailing);
    prefs.SetInt("myEmtiyaz", 140);
    prefs.Save();
    EXPECT_FALSE(prefs.WaitUntilSaved());
    lock.reset();
    prefs.Save();
    EXPECT_TRUE(prefs.WaitUntilSaved());
    EXPECT_EQ(prefs.Trouble(), PrefsTrouble::None);
  }
  SqlitePrefs reopened(file(), log);
  EXPECT_EQ(reopened.GetInt("myEmtiyaz"), 140);
  EXPECT_EQ(reopened.GetInt("level"), 40);
}

// One writer a store: a second store on the same file (another copy of the game) shows
// what the first saved, says it keeps nothing, and never writes, not even once the first
// is gone; the first's lock goes with its process, so a kill leaves none behind.
TEST_F(SqlitePrefsTest, ASecondStoreOnTheSameFileReadsButNeverWritesAndAKilledFirstLeavesNoLock) {
  SavePlayer(file(), log);
  log.take();
  Child first = Child::Start([this](int progress) {
    HeadlessLog childLog;
    SqlitePrefs prefs(file(), childLog);
    prefs.SetInt("level", 41);
    prefs.Save();
    if (!prefs.WaitUntilSaved()) _exit(4);
    Report(progress, "1");
    for (;;) pause();
  });
  ASSERT_TRUE(first.WaitForProgress());
  {
    SqlitePrefs second(file(), log);
    EXPECT_EQ(second.GetInt("level"), 41) << "the second store does not see the first's saves";
    EXPECT_EQ(second.Trouble(), PrefsTrouble::ReadOnly);
    second.SetInt("myEmtiyaz", 20);
    second.Save();
    EXPECT_FALSE(second.WaitUntilSaved());
    first.Kill();
    EXPECT_TRUE(WIFSIGNALED(first.Wait()));
    second.Save();
    EXPECT_FALSE(second.WaitUntilSaved()) << "the second store wrote once the first was gone";
    EXPECT_EQ(second.Trouble(), PrefsTrouble::ReadOnly);
  }
  const auto errors = LinesAt(log, LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0].text, HasSubstr("another copy of the game"));
  log.take();
  SqlitePrefs next(file(), log);
  EXPECT_EQ(next.Trouble(), PrefsTrouble::None) << "the killed store left its lock behind";
  EXPECT_EQ(next.GetInt("myEmtiyaz"), 135);
  EXPECT_EQ(next.GetInt("level"), 41);
  next.SetInt("level", 42);
  next.Save();
  EXPECT_TRUE(next.WaitUntilSaved());
}

// The store with a later save in its log alone, and no shared-memory file: what a kill
// leaves, and the log then read by a raw connection that never checkpoints.
void LeaveASaveInTheLogOnly(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA wal_autocheckpoint = 0; UPDATE prefs SET value = 150 WHERE key = 'myEmtiyaz';"
                         "UPDATE prefs SET value = 41 WHERE key = 'level'",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  std::filesystem::remove(file.string() + "-shm");
  ASSERT_GT(std::filesystem::file_size(file.string() + "-wal"), 0u);
}

// A read-only folder where the log has no shared-memory file: the only way in reads the
// main file alone. Such a run must never write, even once the folder becomes writable,
// or it would write its stale view over the save in the log.
TEST_F(SqlitePrefsTest, ARunThatReadTheFileWithoutItsLogNeverWritesEvenOnceTheFolderIsWritable) {
  SavePlayer(file(), log);
  LeaveASaveInTheLogOnly(file());
  log.take();
  FaultyVfs::plan().readOnlyFolder = true;
  {
    SqlitePrefs prefs(file(), log);
    EXPECT_EQ(prefs.Trouble(), PrefsTrouble::ReadOnly);
    FaultyVfs::plan().readOnlyFolder = false;
    prefs.SetInt("myEmtiyaz", 40);
    prefs.Save();
    EXPECT_FALSE(prefs.WaitUntilSaved()) << "a save landed after a read that could not see the log";
    EXPECT_EQ(prefs.Trouble(), PrefsTrouble::ReadOnly);
  }
  SqlitePrefs reopened(file(), log);
  EXPECT_EQ(reopened.GetInt("myEmtiyaz"), 150);
  EXPECT_EQ(reopened.GetInt("level"), 41);
}

// A kill leaves the log beside the file; damage to it afterwards (a bad sector, a torn
// copy to a new machine) must cost no save that had been kept.
TEST_F(SqlitePrefsTest, DamageToTheLogAKillLeftCostsNoSaveThatWasKept) {
  struct Case {
    const char* name;
    std::function<void(std::string&)> damage;
  };
  constexpr std::size_t kHeader = 32, kFrameHeader = 24;
  const std::vector<Case> cases = {
      {"a byte of its header", [](std::string& bytes) { bytes[20] ^= 0x10; }},
      {"a byte of its first page", [](std::string& bytes) { bytes[kHeader + kFrameHeader + 100] ^= 0x01; }},
      {"a byte of its last page", [](std::string& bytes) { bytes[bytes.size() - 7] ^= 0x80; }},
      {"all of it", [](std::string& bytes) { bytes.assign(bytes.size(), 'x'); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder here;
    const auto f = SqlitePrefs::FileIn(here.path());
    Child writer = Child::Start([&f](int progress) {
      HeadlessLog childLog;
      SqlitePrefs prefs(f, childLog);
      for (int generation = 1; generation <= 5; ++generation) {
        WriteGeneration(prefs, generation);
        if (!prefs.WaitUntilSaved()) _exit(4);
      }
      Report(progress, "5");
      _exit(0);  // as a kill would end it: the log stays as it is
    });
    writer.Wait();
    ASSERT_EQ(writer.LastReport(), 5);
    const std::filesystem::path wal = f.string() + "-wal";
    std::string bytes = ReadFile(wal);
    ASSERT_GT(bytes.size(), kHeader + kFrameHeader + 4096) << "the kill left no log";
    c.damage(bytes);
    WriteFile(wal, bytes);
    std::filesystem::remove(f.string() + "-shm");
    SqlitePrefs prefs(f, log);
    EXPECT_EQ(prefs.Trouble(), PrefsTrouble::None);
    EXPECT_EQ(WholeGeneration(prefs), 5) << "the damaged log took kept saves with it";
  }
}

// This SQLite reads any name starting with "file:" as a URI with options: a data folder
// so named must still be the folder the store lives in, with no option of its making.
TEST_F(SqlitePrefsTest, ADataFolderNamedLikeAnSqliteUriHoldsTheStore) {
  const std::string name = "file:store?psow=0&x=";
  Child child = Child::Start([&](int progress) {
    if (chdir(folder.path().c_str()) != 0) _exit(6);
    HeadlessLog childLog;
    {
      SqlitePrefs prefs(SqlitePrefs::FileIn(name), childLog);
      prefs.SetInt("level", 12);
    }
    Report(progress, "1");
  });
  EXPECT_EQ(child.Wait(), 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "store")) << "the folder's name was read as a URI";
  ASSERT_TRUE(std::filesystem::is_regular_file(folder / name / "prefs.db"));
  EXPECT_EQ(SqlitePrefs(folder / name / "prefs.db", log).GetInt("level"), 12);
}

// Waits for the child at most limit; false when it had not ended by then (it is killed).
bool EndsWithin(const Child& child, std::chrono::milliseconds limit, int& status) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(child.pid, &status, WNOHANG) == child.pid) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  child.Kill();
  child.Wait();
  return false;
}

void MakeSocket(const std::filesystem::path& at) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(at.string().size(), sizeof address.sun_path);
  at.string().copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  close(fd);
}

// Only regular files are the store: a pipe under its name (or its log's, its index's or
// its journal's) would block the first open forever, a device would swallow every save.
// Each is refused at once, told as read-only, and left as it is.
TEST_F(SqlitePrefsTest, AStoreFileThatIsNoRegularFileIsRefusedAtOnceAndLeftAlone) {
  using Type = std::filesystem::file_type;
  struct Case {
    const char* name;
    const char* suffix;
    Type type;
    std::function<void(const std::filesystem::path&)> make;
  };
  const auto fifo = [](const std::filesystem::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); };
  const std::vector<Case> cases = {
      {"a pipe as the store", "", Type::fifo, fifo},
      {"a pipe as its log", "-wal", Type::fifo, fifo},
      {"a pipe as its index", "-shm", Type::fifo, fifo},
      {"a pipe as its journal", "-journal", Type::fifo, fifo},
      {"a socket as the store", "", Type::socket, MakeSocket},
      {"a device as the store", "", Type::character,
       [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/null", at); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder here;
    const auto f = SqlitePrefs::FileIn(here.path());
    if (*c.suffix) SavePlayer(f, log);
    const std::string before = *c.suffix ? ReadFile(f) : "";
    const std::filesystem::path odd = f.string() + c.suffix;
    c.make(odd);
    Child child = Child::Start([&](int progress) {
      HeadlessLog childLog;
      SqlitePrefs prefs(f, childLog);
      prefs.SetInt("myEmtiyaz", 20);
      prefs.Save();
      if (prefs.WaitUntilSaved()) _exit(4);
      const auto& lines = childLog.lines();
      if (lines.empty() || lines[0].text.find(odd.filename().string()) == std::string::npos) _exit(5);
      Report(progress, std::to_string(static_cast<int>(prefs.Trouble())));
    });
    int status = -1;
    ASSERT_TRUE(EndsWithin(child, std::chrono::seconds(5), status)) << "the store blocked on it";
    ASSERT_TRUE(WIFEXITED(status)) << "the store ended its process";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "4: a save landed; 5: the log did not name " << odd.filename();
    EXPECT_EQ(child.LastReport(), static_cast<int>(PrefsTrouble::ReadOnly));
    EXPECT_EQ(std::filesystem::status(odd).type(), c.type) << "it was replaced";
    EXPECT_THAT(MovedAside(here.path()), IsEmpty());
    if (*c.suffix) {
      EXPECT_TRUE(ReadFile(f) == before) << "the store beside it was changed";
    }
  }
}

}  // namespace
}  // namespace kalameh::test
