// What one save of the desktop store costs on this disk: a coin change written and made
// durable, as the game does after every change of the balance. Measured in place (the
// browser's way, on the caller's thread), so the time is the commit's own, with its syncs
// and whatever follows it in the same call.
//
// Run: build/<dir>/bench/kalameh_bench_store. The store lives in a fresh folder under the
// temporary directory; KALAMEH_BENCH_STORE_DIR=FOLDER puts it on another disk.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "backends/scripted/HeadlessLog.h"
#include "backends/sqlite/SqlitePrefs.h"
#include "support/TempFolder.h"

namespace {

std::filesystem::path BaseFolder() {
  const char* chosen = std::getenv("KALAMEH_BENCH_STORE_DIR");
  return chosen && *chosen ? std::filesystem::path(chosen) : std::filesystem::path();
}

// A player's store of the game's own size: some twenty keys, one of them a long list.
void FillLikeAPlayer(platform::Prefs& prefs) {
  for (int k = 0; k < 18; ++k) prefs.SetInt("DailyMission_Key_" + std::to_string(k), k);
  std::string solved;
  for (int level = 0; level < 60; ++level) solved += (level ? "," : "") + std::to_string(level);
  prefs.SetString("Proverb_Completed_Levels", solved);
  prefs.Save();
}

void BM_SaveACoinChange(benchmark::State& state) {
  const kalameh::test::TempFolder folder("bench-store", BaseFolder());
  platform::HeadlessLog log;
  platform::SqlitePrefs prefs(platform::SqlitePrefs::FileIn(folder.path()), log, platform::SqlitePrefs::Writing::InPlace);
  FillLikeAPlayer(prefs);
  std::int32_t coins = 20;
  for (auto _ : state) {
    prefs.SetInt("myEmtiyaz", coins += 5);
    prefs.Save();
  }
  if (prefs.Trouble() != platform::PrefsTrouble::None) state.SkipWithError("the store could not save");
  state.counters["saves/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SaveACoinChange)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
