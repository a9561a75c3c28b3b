// What damage to a player's saved store does when the game opens it again: a player's
// store is made by ten saves in a process that then ends normally (leaving the main file
// alone) or is killed (leaving the main file and its write-ahead log as a crash leaves
// them), and each variant flips 1 to 4 random bytes of a copy of one of those files. Every variant is opened as the game opens it and sorted into:
//   no effect    the store holds the last save, and nothing is said
//   told         the player is told (the store set aside, or read-only / failing)
//   rolled back  the store silently holds an earlier save
//   changed      the store silently holds something the game never saved
// The last two are what a player loses without a word.
//
// Run: build/<dir>/bench/kalameh_store_byteflips [VARIANTS [SEED]] (250 and 38 by default).

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "backends/scripted/HeadlessLog.h"
#include "backends/sqlite/SqlitePrefs.h"
#include "support/TempFolder.h"

namespace {

using Values = std::map<std::string, platform::Prefs::Value>;
constexpr int kSaves = 10;

// The player's whole state after save n: progress, coins, the reward and mission keys.
Values StateAfter(int n) {
  std::string solved;
  for (int level = 0; level < n; ++level) solved += (level ? "," : "") + std::to_string(level);
  char date[16];
  std::snprintf(date, sizeof date, "2026-12-%02d", 10 + n);
  return {{"myEmtiyaz", 20 + 10 * n},
          {"level", n},
          {"level2", n / 2},
          {"level3", n},
          {"Proverb_Completed_Levels", solved},
          {"shemareshClick", 3 * n},
          {"adpelorin", n >= 5 ? 1 : 0},
          {"sedamusic", 1},
          {"sedasound", 1},
          {"DailyReward_CurrentDay", n % 7},
          {"DailyReward_LastClaimDate", std::string(date)},
          {"DailyMission_Day", 1 + n},
          {"DailyMission_Date", "202612" + std::to_string(10 + n)},
          {"DailyMission_1_Count", n % 3},
          {"DailyMission_2_Count", n % 2},
          {"DailyMission_3_Count", 0},
          {"DailyMission_1_Complete", n % 2},
          {"DailyMission_RewardClaimed", 0},
          {"DailyMission_Counted_ImageLevels", solved}};
}

Values ValuesOf(const platform::Prefs& prefs) {
  Values out;
  for (const auto& e : prefs.Entries()) out.emplace(e.key, e.value);
  return out;
}

// Saves states 1..kSaves in a child that ends normally or, with killed, as a kill after
// the last save was on disk would end it; copies the main file and the log it leaves
// into pristine.
bool MakePlayer(const std::filesystem::path& work, const std::filesystem::path& pristine, bool killed) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    platform::HeadlessLog log;
    auto* prefs = new platform::SqlitePrefs(platform::SqlitePrefs::FileIn(work), log);
    for (int n = 1; n <= kSaves; ++n) {
      for (const auto& [key, value] : StateAfter(n)) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) prefs->SetInt(key, *number);
        else prefs->SetString(key, std::get<std::string>(value));
      }
      prefs->Save();
      if (!prefs->WaitUntilSaved()) _exit(4);
    }
    if (!killed) delete prefs;
    _exit(0);  // without the destructor, the store is left as a kill leaves it
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  for (const char* suffix : {"", "-wal"}) {
    const std::filesystem::path from = platform::SqlitePrefs::FileIn(work).string() + suffix;
    std::error_code ignored;
    if (std::filesystem::exists(from, ignored))
      std::filesystem::copy_file(from, pristine / from.filename(), ignored);
  }
  return true;
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void CopyInto(const std::filesystem::path& from, const std::filesystem::path& into) {
  for (const auto& entry : std::filesystem::directory_iterator(from))
    std::filesystem::copy_file(entry.path(), into / entry.path().filename());
}

enum Outcome { kNoEffect, kTold, kRolledBack, kChanged, kOutcomes };
const char* const kOutcomeNames[kOutcomes] = {"no effect", "told", "rolled back", "changed"};

Outcome Open(const std::filesystem::path& folder, const std::vector<Values>& states) {
  platform::HeadlessLog log;
  platform::SqlitePrefs prefs(platform::SqlitePrefs::FileIn(folder), log);
  if (prefs.Trouble() != platform::PrefsTrouble::None) return kTold;
  const Values found = ValuesOf(prefs);
  if (found == states.back()) return kNoEffect;
  for (const Values& earlier : states)
    if (found == earlier) return kRolledBack;
  return kChanged;
}

}  // namespace

int main(int argc, char** argv) {
  const int variants = argc > 1 ? std::atoi(argv[1]) : 250;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 38u;
  std::vector<Values> states = {{}};
  for (int n = 1; n <= kSaves; ++n) states.push_back(StateAfter(n));
  std::mt19937 random(seed);
  std::printf("%d variants each, seed %u\n\n", variants, seed);
  std::printf("| file | left by | bytes | %s | %s | %s | %s |\n|---|---|---|---|---|---|---|\n", kOutcomeNames[0],
              kOutcomeNames[1], kOutcomeNames[2], kOutcomeNames[3]);
  for (const bool killed : {false, true}) {
    const kalameh::test::TempFolder work("byteflips-player"), pristine("byteflips-pristine");
    if (!MakePlayer(work.path(), pristine.path(), killed)) {
      std::fprintf(stderr, "the player's store could not be made\n");
      return 1;
    }
    const kalameh::test::TempFolder undamaged("byteflips-copy");
    CopyInto(pristine.path(), undamaged.path());
    if (Open(undamaged.path(), states) != kNoEffect) {
      std::fprintf(stderr, "the undamaged store does not hold the last save\n");
      return 1;
    }
    for (const char* name : {"prefs.db", "prefs.db-wal"}) {
      const std::string bytes = ReadAll(pristine / name);
      if (bytes.empty()) continue;
      int counts[kOutcomes] = {};
      for (int v = 0; v < variants; ++v) {
        const kalameh::test::TempFolder copy("byteflips-copy");
        CopyInto(pristine.path(), copy.path());
        std::string damaged = bytes;
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int f = 0; f < flips; ++f) damaged[random() % damaged.size()] ^= static_cast<char>(1 + random() % 255);
        WriteAll(copy / name, damaged);
        ++counts[Open(copy.path(), states)];
      }
      std::printf("| %s | %s | %zu | %d | %d | %d | %d |\n", name, killed ? "a kill" : "a normal exit", bytes.size(),
                  counts[0], counts[1], counts[2], counts[3]);
    }
  }
  return 0;
}
