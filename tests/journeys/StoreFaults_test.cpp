// The saved game under faults, the way trusted stores are proven: one scripted session
// through the real game (a daily reward, a rewarded video, picture and combined wins, a
// hint, a proverb won with a hint and one revealed, the day's missions claimed) on the
// real SQLite store, with the store's files taken as a kill would leave them at every
// single write and sync, and sessions in which writes and syncs fail.
//
// After every one of those moments the store must open as it is, never set aside; hold
// exactly the values of one of the game's saves (no half of a save, nothing the game did
// not save); move only forwards; hold no negative balance; and every coin it holds must
// be paid for: a win with its progress, a claim with its marker, in the same save.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <regex>

#include "journeys/Journey.h"
#include "journeys/ShippedLevels.h"
#include "backends/sqlite/SqlitePrefs.h"
#include "support/TempFolder.h"
#include "backends/scripted/HeadlessLog.h"
#include "platform/object/ClassValues.h"
#include "platform/object/TypeRegistry.h"
#include "game/scenes/BurstEffect.h"
#include "game/scenes/GameScenes.h"
#include "game/levels/LevelTables.h"
#include "support/FaultyVfs.h"
#include "support/ScriptRun.h"

namespace kalameh::test {
namespace {

using namespace step;
using Values = std::map<std::string, platform::Prefs::Value>;

const std::string kMissions = "Canvas/Missions/Panel/Card/";
const std::string kCalendar = "Canvas/Calendar/Panel/Card/";
// The reward calendar's coins, day by day, as the menu scene leaves them.
const std::vector<int> kCalendarCoins = {10, 15, 20, 25, 30, 40, 60};

Values ValuesOf(const platform::Prefs& prefs) {
  Values out;
  for (const auto& e : prefs.Entries()) out.emplace(e.key, e.value);
  return out;
}

// What a session saved: the values as of every Save (the states the game asked to be
// durable, in order), and for each save that reached the disk, the number of writes and
// syncs done by then.
struct SaveLog {
  std::vector<Values> saves;
  std::vector<std::pair<long, std::size_t>> written;  // (writes so far, save index)

  // The last save on disk before the k-th write or sync.
  std::size_t WrittenBefore(long k) const {
    std::size_t last = 0;
    for (const auto& [writes, index] : written)
      if (writes < k) last = index;
    return last;
  }
};

// Passes everything to the real store and logs every Save. Each save is let reach the
// disk before the game goes on, as a player's pace lets it, so that every save that can
// be written is a commit of its own.
class SaveRecorder final : public platform::Prefs {
 public:
  SaveRecorder(std::unique_ptr<platform::SqlitePrefs> inner, SaveLog& log) : inner_(std::move(inner)), log_(log) {}
  using Prefs::GetInt;
  std::int32_t GetInt(const std::string& k, std::int32_t d) const override { return inner_->GetInt(k, d); }
  std::string GetString(const std::string& k, const std::string& d) const override { return inner_->GetString(k, d); }
  void SetInt(const std::string& k, std::int32_t v) override { inner_->SetInt(k, v); }
  void SetString(const std::string& k, std::string_view v) override { inner_->SetString(k, v); }
  bool HasKey(const std::string& k) const override { return inner_->HasKey(k); }
  void DeleteKey(const std::string& k) override { inner_->DeleteKey(k); }
  void Save() override {
    inner_->Save();
    log_.saves.push_back(ValuesOf(*inner_));
    if (inner_->WaitUntilSaved()) log_.written.emplace_back(FaultyVfs::plan().writes.load(), log_.saves.size() - 1);
  }
  std::vector<Entry> Entries() const override { return inner_->Entries(); }
  std::optional<std::string> ReplacedBecause() const override { return inner_->ReplacedBecause(); }
  platform::PrefsTrouble Trouble() const override { return inner_->Trouble(); }

 private:
  std::unique_ptr<platform::SqlitePrefs> inner_;
  SaveLog& log_;
};

int Int(const Values& v, const std::string& key, int def = 0) {
  auto it = v.find(key);
  return it != v.end() && std::holds_alternative<std::int32_t>(it->second) ? std::get<std::int32_t>(it->second) : def;
}
std::string Text(const Values& v, const std::string& key) {
  auto it = v.find(key);
  return it != v.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second) : "";
}
// The proverbs solved at least once: each paid its 5 coins when it joined the list.
int SolvedProverbs(const Values& v) {
  const std::string list = Text(v, "Proverb_Completed_Levels");
  return list.empty() ? 0 : 1 + static_cast<int>(std::count(list.begin(), list.end(), ','));
}

class StoreFaultsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    FaultyVfs::Install();
    LevelTables::LoadAll(ContentDir());
    RegisterBurstEffect(platform::TypeRegistry::instance());
  }
  void TearDown() override { FaultyVfs::plan().Reset(); }

  std::filesystem::path store() const { return platform::SqlitePrefs::FileIn(data->path()); }

  // A player with 100 coins on a day of the mission schedule that asks for two picture
  // levels, a combined one and a proverb.
  void PrepareThePlayer() {
    platform::HeadlessLog log;
    platform::SqlitePrefs prefs(store(), log);
    prefs.SetInt("myEmtiyaz", 100);
    prefs.SetString("DailyMission_Date", "20000101");
    prefs.SetInt("DailyMission_Day", 10);
  }

  static std::string Session() {
    const auto pictures = ShippedLevels::Pictures(), combined = ShippedLevels::Combined(),
               proverbs = ShippedLevels::Proverbs();
    const std::vector<std::string> letters = proverbs[0].LetterList();
    std::string allButLast;
    for (std::size_t i = 0; i + 1 < letters.size(); ++i) allButLast += letters[i];
    return MenuIn() + "http 200 Tue, 22 Dec 2026 20:29:00 GMT\n" + OpenCalendar() + Tap(kCalendar + "Claim") +
           "wait 3\n" +                                                                       // the daily reward
           "ad request fill\nad show reward\n" + Tap("Canvas/FreeCoins") + "wait 1\n" +      // a video
           OpenCategory("Word") + OpenLevel(1) + Type(pictures[0].Letters()) + WinShown() + Next() +
           Type(pictures[1].Letters()) + WinShown() + Next() + Tap("Canvas/Hint") + "wait 0.5\n" + Home() +
           OpenCategory("Combined") + OpenLevel(1) + Type(combined[0].Letters()) + WinShown() + Next() + Home() +
           OpenCategory("Proverb") + OpenLevel(1) + Type(allButLast) + Tap("Canvas/Hint") + Type(letters.back()) +
           WinShown() + Next() + Tap("Canvas/Reveal") + WinShown() + Next() + Home() +  // a hint, a reveal
           OpenMissions() + Tap(kMissions + "Claim") + "wait 3\n" + Dump();              // the missions
  }

  // Runs the session on the store in data; returns its saves, the prepared store first,
  // and the run's dump.
  SaveLog Play(nlohmann::json& lastDump) {
    SaveLog saves;
    FaultyVfs::plan().writes = 0;
    {
      platform::HeadlessLog log;
      platform::SqlitePrefs prepared(store(), log);
      saves.saves.push_back(ValuesOf(prepared));
      saves.written.emplace_back(0, 0);
    }
    platform::ClassValues::instance().ResetAll();
    headless::RunnerOptions options;
    options.seed = 7;
    options.clock = kJourneyDay;
    options.dataDir = data->path().string();
    const ScriptRun::Result run =
        ScriptRun(RegisterGameScenes, options)
            .beforeCommands([&saves](headless::HeadlessRunner& runner) { RecordSaves(runner, saves); })
            .afterCommands(EndTheFaults)
            .run(Session());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.dumps.size(), 1u) << run.err;
    if (!run.dumps.empty()) lastDump = run.dumps.back();
    return saves;
  }

  // Puts the recorder between the game and the SQLite store of --data-dir.
  static void RecordSaves(headless::HeadlessRunner& runner, SaveLog& saves) {
    std::unique_ptr<platform::Prefs>& prefs = runner.services().bundle().prefs;
    if (!dynamic_cast<platform::SqlitePrefs*>(prefs.get())) {
      ADD_FAILURE() << "--data-dir gave no SQLite store";
      return;
    }
    std::unique_ptr<platform::SqlitePrefs> real(static_cast<platform::SqlitePrefs*>(prefs.release()));
    prefs = std::make_unique<SaveRecorder>(std::move(real), saves);
  }

  // The faults end with the session: the store's last save at exit finds a sound disk.
  static void EndTheFaults(headless::HeadlessRunner&) {
    FaultyVfs::plan().failEvery = 0;
    FaultyVfs::plan().snapshots.clear();
  }

  // The store as it opens from folder, and whether it opened sound.
  static Values Open(const std::filesystem::path& folder, std::string& trouble) {
    platform::HeadlessLog log;
    platform::SqlitePrefs prefs(platform::SqlitePrefs::FileIn(folder), log);
    if (prefs.ReplacedBecause()) trouble = "set aside: " + *prefs.ReplacedBecause();
    else if (prefs.Trouble() != platform::PrefsTrouble::None) trouble = "in trouble";
    for (const auto& line : log.lines()) trouble += line.text;
    return ValuesOf(prefs);
  }

  // Every save the game made pays for what it marks: a win's 5 coins come with its
  // progress (a proverb's with its place in the solved list), a claim's coins with its
  // marker. What no key marks (a hint, a reveal's price, a video) is the coins that
  // remain, one event a save; returns those.
  static std::vector<int> UnmarkedPayments(const std::vector<Values>& saves, int missionReward) {
    std::vector<int> unmarked;
    for (std::size_t i = 1; i < saves.size(); ++i) {
      const Values &before = saves[i - 1], &after = saves[i];
      const auto progress = [](const Values& v) { return Int(v, "level") + Int(v, "level2") + SolvedProverbs(v); };
      int marked = 5 * (progress(after) - progress(before)) +
                   missionReward * (Int(after, "DailyMission_RewardClaimed") - Int(before, "DailyMission_RewardClaimed"));
      if (Text(after, "DailyReward_LastClaimDate") != Text(before, "DailyReward_LastClaimDate")) {
        const int day = Int(before, "DailyReward_CurrentDay");
        marked += kCalendarCoins.at(static_cast<std::size_t>(day));
        // The claim moves the calendar on in the same save, or a crash pays that day again.
        EXPECT_EQ(Int(after, "DailyReward_CurrentDay"), (day + 1) % 7) << "save " << i << " claims a day it keeps";
      }
      const int paid = Int(after, "myEmtiyaz") - Int(before, "myEmtiyaz");
      if (paid == marked) continue;
      const int rest = paid - marked;
      EXPECT_TRUE(rest == -10 || rest == 10 || rest == -60)
          << "save " << i << " holds " << paid << " coins for what marks " << marked;
      unmarked.push_back(rest);
    }
    return unmarked;
  }

  static int MissionRewardIn(const nlohmann::json& dump) {
    static const std::regex kLine("Daily Mission Reward \\+([0-9]+)");
    for (const auto& line : dump["log"]) {
      std::smatch m;
      const std::string text = line["text"];
      if (std::regex_search(text, m, kLine)) return std::stoi(m[1]);
    }
    ADD_FAILURE() << "the missions were never claimed";
    return 0;
  }

  // Every snapshot opens sound and holds one of the saves, none before the last one
  // that had reached the disk: a kill loses at most the save in flight.
  static void CheckSnapshots(const std::filesystem::path& snapshots, const SaveLog& log) {
    std::vector<long> moments;
    for (const auto& entry : std::filesystem::directory_iterator(snapshots))
      moments.push_back(std::stol(entry.path().filename().string()));
    std::sort(moments.begin(), moments.end());
    ASSERT_GT(moments.size(), 2 * log.saves.size()) << "the session hardly wrote";
    for (long k : moments) {
      SCOPED_TRACE("a kill at write " + std::to_string(k));
      std::string trouble;
      const Values found = Open(snapshots / std::to_string(k), trouble);
      ASSERT_EQ(trouble, "");
      ASSERT_GE(Int(found, "myEmtiyaz", 20), 0);
      const std::size_t written = log.WrittenBefore(k);
      const auto match = std::find(log.saves.begin() + static_cast<std::ptrdiff_t>(written), log.saves.end(), found);
      if (match == log.saves.end()) {
        const auto earlier = std::find(log.saves.begin(), log.saves.end(), found);
        FAIL() << (earlier == log.saves.end() ? "the store holds a state the game never saved"
                                              : "the store lost save " + std::to_string(written) +
                                                    ", which was on disk, and went back to save " +
                                                    std::to_string(earlier - log.saves.begin()));
      }
    }
  }

  std::unique_ptr<TempFolder> data = std::make_unique<TempFolder>();
};

TEST_F(StoreFaultsTest, AKillAtAnyWriteOfASessionLeavesOneOfItsSavesWhole) {
  PrepareThePlayer();
  TempFolder snapshots;
  FaultyVfs::plan().snapshotsOf = store();
  FaultyVfs::plan().snapshots = snapshots.path();
  const auto started = std::chrono::steady_clock::now();
  nlohmann::json dump;
  const SaveLog log = Play(dump);
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(log.written.size(), log.saves.size()) << "a save failed on a sound disk";

  // The session did what it says, and every save pays for what it marks.
  const std::vector<Values>& saves = log.saves;
  const Values& last = saves.back();
  EXPECT_EQ(Int(last, "level"), 2);
  EXPECT_EQ(Int(last, "level2"), 1);
  EXPECT_EQ(Int(last, "level3"), 2);
  EXPECT_EQ(Int(last, "DailyMission_RewardClaimed"), 1);
  EXPECT_EQ(Text(last, "DailyReward_LastClaimDate"), "2026-12-22");
  std::vector<int> unmarked = UnmarkedPayments(saves, MissionRewardIn(dump));
  std::sort(unmarked.begin(), unmarked.end());
  EXPECT_EQ(unmarked, (std::vector<int>{-60, -10, -10, 10})) << "two hints, a reveal and a video";

  CheckSnapshots(snapshots.path(), log);
  std::string trouble;
  EXPECT_EQ(Open(data->path(), trouble), last) << "the last save was not kept";
  EXPECT_EQ(trouble, "");
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::minutes(3));
}

TEST_F(StoreFaultsTest, WritesThatFailInASessionAreWrittenLaterAndNeverLeaveAHalfSave) {
  // Each run fails a different set of writes and syncs, one in seven; together they fail
  // every one of the first moments of the session at least once.
  constexpr long kEvery = 7;
  const auto started = std::chrono::steady_clock::now();
  for (long offset = 0; offset < kEvery; ++offset) {
    SCOPED_TRACE("failing writes " + std::to_string(offset) + " + 7n");
    TempFolder snapshots;
    data = std::make_unique<TempFolder>();
    PrepareThePlayer();
    FaultyVfs::plan().Reset();
    FaultyVfs::plan().snapshotsOf = store();
    FaultyVfs::plan().snapshots = snapshots.path();
    FaultyVfs::plan().failEvery = kEvery;
    FaultyVfs::plan().failOffset = offset;
    nlohmann::json dump;
    const SaveLog log = Play(dump);
    if (HasFailure()) return;
    EXPECT_LT(log.written.size(), log.saves.size()) << "no save failed";
    CheckSnapshots(snapshots.path(), log);
    std::string trouble;
    EXPECT_EQ(Open(data->path(), trouble), log.saves.back()) << "a failed save was never written";
    EXPECT_EQ(trouble, "");
    if (HasFailure()) return;
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::minutes(4));
}

// The snapshots stand for kills: a process really killed at a write leaves exactly
// what the snapshot of that write holds.
TEST_F(StoreFaultsTest, AProcessKilledAtAWriteLeavesWhatItsSnapshotHolds) {
  PrepareThePlayer();
  TempFolder snapshots;
  FaultyVfs::plan().snapshotsOf = store();
  FaultyVfs::plan().snapshots = snapshots.path();
  nlohmann::json dump;
  const SaveLog log = Play(dump);
  ASSERT_FALSE(HasFailure());
  std::vector<long> moments;
  for (const auto& entry : std::filesystem::directory_iterator(snapshots.path()))
    moments.push_back(std::stol(entry.path().filename().string()));
  std::sort(moments.begin(), moments.end());
  ASSERT_GT(moments.size(), 10u);
  constexpr int kKills = 5;
  for (int i = 1; i <= kKills; ++i) {
    const long k = moments[moments.size() * static_cast<std::size_t>(i) / (kKills + 1)];
    SCOPED_TRACE("a kill at write " + std::to_string(k));
    FaultyVfs::plan().Reset();
    data = std::make_unique<TempFolder>();
    PrepareThePlayer();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      FaultyVfs::plan().killAt = k;
      nlohmann::json ignored;
      Play(ignored);
      _exit(0);  // the kill never came
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == FaultyVfs::kKilled) << "the session ended otherwise";
    std::string trouble, snapshotTrouble;
    EXPECT_EQ(Open(data->path(), trouble), Open(snapshots.path() / std::to_string(k), snapshotTrouble));
    EXPECT_EQ(trouble, "");
  }
}

}  // namespace
}  // namespace kalameh::test
