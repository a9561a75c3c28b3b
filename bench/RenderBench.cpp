// Drawing the real game offscreen at a phone's 1080 x 1920 with the desktop's renderer,
// through the moments that cost the most: the menu's and the level page's entrances,
// a level's entrance, a win (picture and proverb), and the steady frames after them; the
// win panel and the reward calendar at rest, which are mostly rounded boxes.
// Each reports the mean milliseconds per frame, the textures made per frame for texts and
// pictures and those made for rounded boxes' corners (box_pictures_per_frame); `/1`
// variants paint a single pixel, so they time the drawing work without the software
// rasterizer (a phone's GPU does that part). A resize sweep from 360 to 1440 pixels wide
// reports the memory, the textures and the open files it leaves. `fingerprint/...` times
// the window's "did the frame change" digest on the steady scenes, a tick each, and
// reports the objects it digests against those shown in the whole tree. `work/...` times
// the whole of a frame as the window makes it (step, fingerprint, a draw if it changed).
//
// Run: build/<dir>/bench/kalameh_bench_render [--benchmark_filter=...]
// Peak RSS is the process's: run one benchmark per process to read it for that one.
// KALAMEH_BENCH_PNG=FILE writes the last frame drawn, to look at what was measured.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/HeadlessRunner.h"
#include "app/headless/ScriptParser.h"
#include "platform/RegisterPlatformTypes.h"
#include "platform/object/ClassValues.h"
#include "backends/sdl/FrameFingerprint.h"
#include "backends/sdl/OffscreenRenderer.h"
#include "backends/sdl/SceneRenderer.h"
#include "backends/sdl/Viewport.h"
#include "game/scenes/GameScenes.h"
#include "game/levels/LevelTables.h"
#include "game/scenes/RegisterGameTypes.h"
#include "platform/ui/DrawOrder.h"

// Every allocation through operator new is counted, so the benchmark can say how many a
// drawn frame makes (steady frames should make none).
namespace {
std::atomic<std::uint64_t> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
// The frames of a script that are measured lie between these two preference writes.
constexpr const char* kMeasured = "benchMeasured";

double MiB(double bytes) { return bytes / (1024.0 * 1024.0); }

double PeakRssMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

double RssMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return MiB(static_cast<double>(resident) * 4096);
}

int OpenFiles() {
  std::error_code ec;
  int n = 0;
  for (auto it = std::filesystem::directory_iterator("/proc/self/fd", ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    ++n;
  return n;
}

// The letters of the first shipped answers, as the journeys type them.
const char* const kFirstPicture = "سیب";
const char* const kFirstProverb = "دوریودوستی";

struct Scenario {
  std::string before;    // brings the game to the moment measured (drawn too, not measured)
  std::string measured;  // the frames measured
};

const std::string kMenu = "load start\nwait 1.6\n";
const std::string kLevelPage = kMenu + "tap Canvas/Word\nwait 1.5\n";
const std::string kGame = kLevelPage + "tap Canvas/Pages/Page 1/Level 1\nwait 3\n";
const std::string kCalendar = kMenu + "http 200 Tue, 22 Dec 2026 08:00:00 GMT\ntap Canvas/DailyReward\nwait 1\n";
const std::string kGame3 = kMenu + "tap Canvas/Proverb\nwait 1.5\ntap Canvas/Pages/Page 1/Level 1\nwait 3\n";

Scenario Named(const std::string& name) {
  if (name == "menu_entrance") return {"", kMenu};
  if (name == "menu_steady") return {kMenu, "wait 1\n"};
  if (name == "level_entrance") return {kMenu, "tap Canvas/Word\nwait 1.5\n"};
  if (name == "level_steady") return {kLevelPage, "wait 1\n"};
  if (name == "game_entrance") return {kLevelPage, "tap Canvas/Pages/Page 1/Level 1\nwait 3\n"};
  if (name == "game_steady") return {kGame, "wait 1\n"};
  if (name == "game_win") return {kGame, std::string("type ") + kFirstPicture + "\nwait 2.5\n"};
  if (name == "game3_win") return {kGame3, std::string("type ") + kFirstProverb + "\nwait 2.5\n"};
  // Panels made mostly of rounded boxes, at rest: the win panel and the reward calendar.
  if (name == "win_panel_steady") return {kGame3 + "tap Canvas/Reveal\nwait 3.5\n", "wait 1\n"};
  if (name == "calendar_steady") return {kCalendar, "wait 1\n"};
  return {};
}

struct Measure {
  double drawMs = 0;
  int frames = 0;
  std::uint64_t textures = 0;
  std::uint64_t boxPictures = 0;
  std::uint64_t allocations = 0;
};

// A headless game with every scene, on the benchmarks' one seed and clock, from fresh
// class values.
class BenchGame {
 public:
  BenchGame() {
    kalameh::RegisterGameScenes(runner.engine().scenes());
    kalameh::headless::RunnerOptions options;
    options.seed = 7;
    options.clock = "2026-12-22 12:00:00";
    runner.configure(options);
  }
  platform::Engine& engine() { return runner.engine(); }
  // Whether the scenario is in its measured part.
  bool measuring() { return runner.engine().services().prefs->GetInt(kMeasured) == 1; }
  // Plays the scenario: its measured part between the key set and cleared.
  void play(const Scenario& scenario) {
    const std::string script = scenario.before + "pref " + kMeasured + " int 1\n" + scenario.measured + "pref " +
                               kMeasured + " int 0\n";
    kalameh::headless::ParseResult parsed = kalameh::headless::ParseScript(script);
    if (parsed.ok()) runner.run(parsed.commands);
  }

 private:
  struct FreshClassValues {
    FreshClassValues() { platform::ClassValues::instance().ResetAll(); }
  } fresh_;
  std::ostringstream out_, err_;

 public:
  kalameh::headless::HeadlessRunner runner{out_, err_};
};

// Plays the scenario, drawing every frame; times the draws of the measured frames.
Measure Play(const Scenario& scenario, bool rasterize, platform::sdl::OffscreenRenderer& renderer) {
  BenchGame game;
  if (!rasterize) renderer.limitPaintingTo(0, 0, 1, 1);
  Measure m;
  game.runner.setFrameObserver([&] {
    const bool measured = game.measuring();
    const auto made = renderer.scene().cache().created();
    const auto boxesMade = renderer.scene().stats().boxPicturesCreated;
    const std::uint64_t allocated = g_allocations;
    const auto start = std::chrono::steady_clock::now();
    renderer.Render(game.engine());
    if (!measured) return;
    m.allocations += g_allocations - allocated;
    m.drawMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    m.textures += renderer.scene().cache().created() - made;
    m.boxPictures += renderer.scene().stats().boxPicturesCreated - boxesMade;
    ++m.frames;
  });
  game.play(scenario);
  return m;
}

void KeepPicture(platform::sdl::OffscreenRenderer& renderer, benchmark::State& state) {
  if (const char* keep = std::getenv("KALAMEH_BENCH_PNG")) {
    std::string why;
    if (!renderer.SavePng(keep, why)) state.SkipWithError(why.c_str());
  }
}

void BM_Scene(benchmark::State& state, const std::string& name) {
  const bool rasterize = state.range(0) == 0;
  Measure total;
  for (auto _ : state) {
    // A fresh renderer each time: the textures of a first showing are part of the cost.
    platform::sdl::OffscreenRenderer renderer(kWidth, kHeight);
    Measure m = Play(Named(name), rasterize, renderer);
    state.SetIterationTime(m.drawMs / 1000.0);
    total.drawMs += m.drawMs;
    total.frames += m.frames;
    total.textures += m.textures;
    total.boxPictures += m.boxPictures;
    total.allocations += m.allocations;
    KeepPicture(renderer, state);
  }
  if (total.frames == 0) {
    state.SkipWithError("the scenario measured no frame");
    return;
  }
  state.counters["ms_per_frame"] = total.drawMs / total.frames;
  state.counters["textures_per_frame"] = static_cast<double>(total.textures) / total.frames;
  state.counters["box_pictures_per_frame"] = static_cast<double>(total.boxPictures) / total.frames;
  state.counters["allocations_per_frame"] = static_cast<double>(total.allocations) / total.frames;
  state.counters["frames"] = total.frames / static_cast<double>(state.iterations());
  state.counters["peak_rss_MiB"] = PeakRssMiB();
}

// The menu and the level page drawn at every width from 360 to 1440 pixels (4 at a
// time), as a window dragged through its sizes, in one renderer that keeps its caches.
void BM_ResizeSweep(benchmark::State& state) {
  for (auto _ : state) {
    platform::ClassValues::instance().ResetAll();
    std::ostringstream out, err;
    kalameh::headless::HeadlessRunner runner(out, err);
    kalameh::RegisterGameScenes(runner.engine().scenes());
    runner.configure({});
    platform::sdl::OffscreenRenderer renderer(1440, 2560);
    int width = 360, step = 4;
    runner.setFrameObserver([&] {
      renderer.scene().Draw(runner.engine(), platform::sdl::Viewport(width, width * 16 / 9));
      if (width + step > 1440 || width + step < 360) step = -step;
      width += step;
    });
    // Out to 1440 and back to 360 on the menu, then once more on the level page.
    auto parsed = kalameh::headless::ParseScript("load start\nframes 540\ntap Canvas/Word\nframes 540\n");
    runner.run(parsed.commands);
    auto stats = renderer.scene().stats();
    state.counters["textures_live"] = static_cast<double>(stats.texturesLive);
    state.counters["textures_made"] = static_cast<double>(stats.texturesCreated);
    state.counters["texture_MiB"] = MiB(static_cast<double>(stats.textureBytes));
    state.counters["fonts_open"] = stats.fontsOpen;
    state.counters["files_open"] = OpenFiles();
    state.counters["rss_MiB"] = RssMiB();
    state.counters["peak_rss_MiB"] = PeakRssMiB();
  }
}

// The fingerprint of every measured tick of a steady scene, as the window takes it.
void BM_Fingerprint(benchmark::State& state, const std::string& name) {
  double ms = 0, visited = 0, shown = 0;
  int ticks = 0;
  for (auto _ : state) {
    BenchGame game;
    kalameh::headless::HeadlessRunner& runner = game.runner;
    const platform::sdl::Viewport view(kWidth, kHeight);
    platform::sdl::FrameFingerprint fingerprint;
    double iterationMs = 0;
    runner.setFrameObserver([&] {
      if (!game.measuring()) return;
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(fingerprint.of(runner.engine(), view, nullptr));
      iterationMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      visited += static_cast<double>(fingerprint.objectsVisited());
      shown += static_cast<double>(platform::DrawOrder::Walk(runner.engine()).size());
      ++ticks;
    });
    game.play(Named(name));
    state.SetIterationTime(iterationMs / 1000.0);
    ms += iterationMs;
  }
  if (ticks == 0) {
    state.SkipWithError("the scenario measured no tick");
    return;
  }
  state.counters["ms_per_tick"] = ms / ticks;
  state.counters["objects_digested"] = visited / ticks;
  state.counters["objects_shown"] = shown / ticks;
}

// The game's whole work per frame as the window does it: the engine's step, the
// fingerprint, and a draw (of one painted pixel: a phone's GPU rasterizes) only when the
// frame would look different. On the steady scenes this is what a still screen costs; on
// `level_entrance` the longest frame is the first opening's. Also reported: the
// components the step's Start and Update looked at, and the textures made, a frame.
void BM_Work(benchmark::State& state, const std::string& name) {
  double ms = 0, longest = 0, examined = 0, textures = 0, drawn = 0;
  int frames = 0;
  for (auto _ : state) {
    BenchGame game;
    kalameh::headless::HeadlessRunner& runner = game.runner;
    platform::sdl::OffscreenRenderer renderer(kWidth, kHeight);
    renderer.limitPaintingTo(0, 0, 1, 1);
    const platform::sdl::Viewport view(kWidth, kHeight);
    platform::sdl::FrameFingerprint fingerprint;
    std::uint64_t shown = 0;
    auto began = std::chrono::steady_clock::now();
    double iterationMs = 0;
    // The step's first stage marks its start; the observer runs right after the step.
    runner.engine().addStageHook(platform::FrameStage::Input, [&] { began = std::chrono::steady_clock::now(); });
    runner.setFrameObserver([&] {
      const auto made = renderer.scene().cache().created();
      const std::uint64_t print = fingerprint.of(runner.engine(), view, nullptr);
      const bool draw = print != shown;
      if (draw) renderer.scene().Draw(runner.engine(), view);
      shown = print;
      const double frameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
      if (!game.measuring()) return;
      iterationMs += frameMs;
      longest = std::max(longest, frameMs);
      examined += static_cast<double>(runner.engine().lastStepWork().componentsExamined);
      textures += static_cast<double>(renderer.scene().cache().created() - made);
      drawn += draw ? 1 : 0;
      ++frames;
    });
    game.play(Named(name));
    state.SetIterationTime(iterationMs / 1000.0);
    ms += iterationMs;
  }
  if (frames == 0) {
    state.SkipWithError("the scenario measured no frame");
    return;
  }
  state.counters["ms_per_frame"] = ms / frames;
  state.counters["longest_ms"] = longest;
  state.counters["components_examined"] = examined / frames;
  state.counters["textures_per_frame"] = textures / frames;
  state.counters["frames_drawn"] = drawn / frames;
}

void RegisterScenes() {
  for (const char* name : {"menu_entrance", "menu_steady", "level_entrance", "level_steady", "game_entrance",
                           "game_steady", "game_win", "game3_win", "win_panel_steady", "calendar_steady"})
    benchmark::RegisterBenchmark(name, [name = std::string(name)](benchmark::State& s) { BM_Scene(s, name); })
        ->Arg(0)
        ->Arg(1)
        ->Iterations(2)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  for (const char* name : {"menu_steady", "level_steady", "game_steady"})
    benchmark::RegisterBenchmark((std::string("fingerprint/") + name).c_str(),
                                 [name = std::string(name)](benchmark::State& s) { BM_Fingerprint(s, name); })
        ->Iterations(2)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  for (const char* name : {"menu_steady", "level_steady", "level_entrance"})
    benchmark::RegisterBenchmark((std::string("work/") + name).c_str(),
                                 [name = std::string(name)](benchmark::State& s) { BM_Work(s, name); })
        ->Iterations(2)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("resize_sweep", BM_ResizeSweep)->Iterations(1)->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  platform::RegisterPlatformTypes();
  kalameh::RegisterGameTypes();
  kalameh::LevelTables::LoadAll(KALAMEH_CONTENT_DIR);
  RegisterScenes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
