// The headless runner through its binary, over the fixture scene of runner_fixture/,
// and in-process over the desktop store and network client its options choose.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/headless/HeadlessRunner.h"
#include "app/headless/ScriptParser.h"
#include "backends/sqlite/SqlitePrefs.h"
#include "support/DumpReading.h"
#include "support/RawLoopbackServer.h"
#include "support/RunProcess.h"
#include "support/TempFolder.h"

namespace kalameh::test {

using nlohmann::json;

// Feeds scripts to the headless runner and checks its exit code, its JSON dumps and its error
// text. Most tests start the fixture binary as a separate process and parse every output line as
// one dump. Others run HeadlessRunner inside the test process, where they can register scenes,
// reach its services and receive network answers directly. Tests of stored preferences use a
// temporary data folder, read back by a second run or by opening the store itself.
class HeadlessRunnerTest : public ::testing::Test {
 protected:
  ProcessResult run(const std::string& script, std::vector<std::string> args = {}) {
    // The arguments are taken by value, so this insertion does not touch the caller's list.
    args.insert(args.begin(), "--headless");
    return RunWithScript(FixtureRunner(), args, script);
  }
  // Every dump of a successful run, parsed.
  std::vector<json> dumps(const std::string& script, std::vector<std::string> args = {}) {
    ProcessResult r = run(script, std::move(args));
    // An ASSERT cannot be used in a function that returns a value. A failed run is reported here
    // and the function goes on, so callers check the number of dumps before indexing.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::vector<json> out;
    for (const auto& line : r.lines()) out.push_back(json::parse(line));
    return out;
  }
  static json object(const json& dump, const std::string& path) { return RequireObject(dump, path); }
};

TEST_F(HeadlessRunnerTest, TapPressesAButtonLikeAFingerAndCoveredOrDisabledButtonsTakeNothing) {
  auto d = dumps("tap Canvas/Add\ntap Canvas/Add\ndump\ntap Canvas/Covered\ntap Canvas/Off\ndump\n");
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(object(d[0], "Canvas/Label")["text"], "2");
  EXPECT_EQ(object(d[1], "Canvas/Label")["text"], "2");
  EXPECT_EQ(object(d[1], "Canvas/Off")["interactable"], false);
  EXPECT_EQ(object(d[1], "Canvas/Add")["interactable"], true);
  EXPECT_EQ(d[1]["scene"], "start");
  // Four taps came before this dump, one frame for each; the earlier dump added none.
  EXPECT_EQ(d[1]["frame"], 4);
}

TEST_F(HeadlessRunnerTest, RenderDrawsEveryFrameAtItsSizeAndTheDumpSaysWhatDrawingCost) {
  auto d = dumps("frames 3\ndump\ntap Canvas/Add\ndump\n", {"--render", "270x480"});
  ASSERT_EQ(d.size(), 2u);
  const json& render = d[0]["render"];
  ASSERT_TRUE(render.is_object()) << d[0].dump();
  EXPECT_GT(render["texturesCreated"].get<int>(), 0);
  // Equal counts mean that no texture made so far has been released.
  EXPECT_EQ(render["texturesLive"], render["texturesCreated"]);
  EXPECT_GT(render["textureBytes"].get<long>(), 0);
  EXPECT_GE(render["fontsOpen"].get<int>(), 1);
  EXPECT_GT(render["frameMs"].get<double>(), 0);
  // The label's new text is a new texture.
  EXPECT_GT(d[1]["render"]["texturesCreated"].get<int>(), render["texturesCreated"].get<int>());
  // Without the option, nothing is drawn and the dump has no render object.
  EXPECT_FALSE(dumps("dump\n")[0].contains("render"));
  // In turn: a zero side, no height and no separator, an empty height, an empty width, a third
  // number, no number at all, and a side that is too large. The empty output shows that the run is
  // refused before the script's dump.
  for (const char* bad : {"0x480", "270", "270x", "x480", "270x480x2", "wide", "9000x480"}) {
    ProcessResult r = run("dump\n", {"--render", bad});
    EXPECT_EQ(r.exitCode, 2) << bad;
    EXPECT_NE(r.err.find("--render"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << bad;
  }
}

TEST_F(HeadlessRunnerTest, CallReachesOperationsWithAndWithoutAnArgument) {
  auto d = dumps("call Counter.AddMany 40\ncall Counter.Add\ndump\n");
  ASSERT_EQ(d.size(), 1u);
  // 40 from AddMany and 1 from Add.
  EXPECT_EQ(object(d[0], "Canvas/Label")["text"], "41");
}

TEST_F(HeadlessRunnerTest, TypeTapsTheKeyThatShowsEachLetter) {
  auto d = dumps("type سلام\ndump\n");
  ASSERT_EQ(d.size(), 1u);
  // The 0 is the counter, which typing leaves alone; the four letters follow in the order they
  // were typed.
  EXPECT_EQ(object(d[0], "Canvas/Label")["text"], "0 سلام");
  EXPECT_EQ(object(d[0], "Canvas/Key0")["letter"], "س");
}

TEST_F(HeadlessRunnerTest, RuntimeErrorsExitWithTwoAndNameTheLine) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"frames 1\ntap Canvas/Nowhere\ndump\n", "line 2: no object"},
      {"frames 1\n\ncall Counter.Fly\ndump\n", "line 3: Counter has no operation Fly"},
      {"call Missing.Add\n", "line 1: no live component"},
      {"call Counter.AddMany\n", "line 1: Counter.AddMany needs an int"},
      {"call Counter.Add 3\n", "line 1: Counter.Add takes no argument"},
      {"type ز\n", "line 1: no shown letter key"},
      {"load nowhere\n", "line 1: no scene"},
      {"frames 1\nframes x\n", "line 2: N is not a whole number"},
      {"bogus\n", "line 1: unknown command"},
  };
  for (const Case& c : cases) {
    ProcessResult r = run(c.script);
    EXPECT_EQ(r.exitCode, 2) << c.script;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << " -> " << r.err;
    EXPECT_EQ(r.out, "") << c.script;  // nothing after the bad line ran
  }
}

TEST_F(HeadlessRunnerTest, AScriptThatCannotBeReadStopsTheRunNamingIt) {
  const TempFolder scripts("script-folder");
  const std::filesystem::path& folder = scripts.path();
  // The folder exists but is no script file, while missing.txt does not exist at all. Standard
  // input holds a valid `dump`, so the empty output also shows that the runner does not fall back
  // to it.
  for (const std::filesystem::path& script : {folder, folder / "missing.txt"}) {
    ProcessResult r = RunWithScript(FixtureRunner(), {"--headless", "--script", script.string()}, "dump\n");
    EXPECT_EQ(r.exitCode, 2) << script;
    EXPECT_NE(r.err.find("cannot read the script " + script.string()), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << script;
  }
}

TEST_F(HeadlessRunnerTest, TheSameSeedGivesTheSameDraws) {
  auto text = [&](const char* seed) {
    auto d = dumps("call Counter.Roll\ncall Counter.Roll\ndump\n", {"--seed", seed});
    // A run without a dump gives a null value instead of indexing an empty list; the failure
    // itself has already been reported by `dumps`.
    return d.empty() ? json() : object(d[0], "Canvas/Label")["text"];
  };
  EXPECT_EQ(text("7"), text("7"));
  EXPECT_NE(text("7"), text("8"));
}

TEST_F(HeadlessRunnerTest, LogAndAudioListOnlyWhatCameSinceTheLastDump) {
  // Two dumps in a row leave nothing new for the second. The last dump still appears after Quit,
  // so a quit request alone does not end the script.
  auto d = dumps("call Counter.Roll\ndump\ndump\ncall Counter.Quit\nframes 2\ndump\n", {"--seed", "1"});
  ASSERT_EQ(d.size(), 3u);
  ASSERT_EQ(d[0]["log"].size(), 1u);
  EXPECT_EQ(d[0]["log"][0]["level"], "info");
  // rfind from position 0 is a test for a prefix; the number rolled follows it and is left
  // unchecked.
  EXPECT_EQ(d[0]["log"][0]["text"].get<std::string>().rfind("rolled ", 0), 0u);
  EXPECT_EQ(d[0]["audio"], json::array({"dice"}));
  EXPECT_TRUE(d[1]["log"].empty());
  EXPECT_TRUE(d[1]["audio"].empty());
  EXPECT_EQ(d[2]["log"], json::parse(R"([{"level":"info","text":"quit requested"}])"));
}

TEST_F(HeadlessRunnerTest, PrefsAndLoadShowInTheDump) {
  // The string value has a space in it and runs to the end of its line. Removing `gone`, which was
  // never set, is no error, since `dumps` expects exit code 0.
  auto d = dumps("pref myEmtiyaz int 35\npref name string دو کلمه\nunpref gone\nload other\ndump\n");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0]["prefs"], json::parse(R"({"myEmtiyaz":35,"name":"دو کلمه"})"));
  EXPECT_EQ(d[0]["scene"], "other");
}

// A folder of its own for one test's store.
class DataFolder : public TempFolder {
 public:
  // path() below hides the base's and returns a string, the form the argument lists take.
  DataFolder() : TempFolder("runner") {}
  std::string path() const { return string(); }
};

TEST_F(HeadlessRunnerTest, DataDirKeepsThePreferencesFromOneRunToTheNext) {
  DataFolder data;
  // This run prints no dump; its effect shows in the second run, a new process that shares nothing
  // with it but the folder.
  run("pref myEmtiyaz int 35\npref name string دو کلمه\nunpref gone\n", {"--data-dir", data.path()});
  auto d = dumps("dump\n", {"--data-dir", data.path()});
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0]["prefs"], json::parse(R"({"myEmtiyaz":35,"name":"دو کلمه"})"));
  EXPECT_TRUE(std::filesystem::exists(platform::SqlitePrefs::FileIn(data.path())));
}

// Asks the network for the time as soon as its scene starts, and keeps what came back.
class TimeAsker : public platform::Component {
 public:
  // Static because AddComponent creates the component with no chance to hand it a destination. It
  // must be set before the scene starts, as the callback writes through it unchecked.
  static inline std::vector<platform::Http::Response>* answers = nullptr;
  void Start() override {
    // Names under .invalid are reserved and never resolve, so a successful answer can only mean
    // that the request was sent to the server from the options instead.
    engine().services().http->head({"https://time.invalid/", 10, "Date"}, platform::Ref<platform::Component>(this),
                                   [](const platform::Http::Response& r) { answers->push_back(r); });
  }
};

class HeadlessRunnerInProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keeps curl from sending loopback requests through a proxy named in the environment.
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    TimeAsker::answers = &answers;
  }
  // The vector belongs to this fixture, so the static pointer must not outlive it.
  void TearDown() override { TimeAsker::answers = nullptr; }
  std::ostringstream out, err;
  std::vector<platform::Http::Response> answers;
};

TEST_F(HeadlessRunnerInProcessTest, ANormalEndOfTheRunSavesWhatTheRulesLeftUnsaved) {
  DataFolder data;
  const auto file = platform::SqlitePrefs::FileIn(data.path());
  headless::RunnerOptions options;
  options.dataDir = data.path();
  {
    headless::HeadlessRunner runner(out, err);
    // The scene is registered before the run, which starts in the scene named "start".
    runner.engine().scenes().registerScene("start", [](platform::Engine& e) {
      e.services().prefs->SetInt("level", 21);  // written, never saved by the scene
    });
    ASSERT_TRUE(runner.configure(options)) << err.str();
    EXPECT_EQ(runner.run(headless::ParseScript("frames 1\n").commands), 0);
    platform::HeadlessLog log;
    // The store is opened a second time while the runner is still alive, so the value must have
    // been saved by the end of run() and not by the runner's destructor.
    EXPECT_EQ(platform::SqlitePrefs(file, log).GetInt("level"), 21) << "the run ended without saving";
  }
  // Checked after the runner is gone, so a complaint made while it shuts down is caught as well.
  EXPECT_EQ(err.str(), "");
}

TEST_F(HeadlessRunnerInProcessTest, TimeServerUrlSendsTheGamesRequestsToThatServerInRealTime) {
  RawLoopbackServer server("HTTP/1.1 200 OK\r\nDate: Tue, 22 Dec 2026 20:29:00 GMT\r\nContent-Length: 0\r\n\r\n");
  headless::RunnerOptions options;
  options.timeServerUrl = server.url();
  headless::HeadlessRunner runner(out, err);
  runner.engine().scenes().registerScene("start", [](platform::Engine& e) {
    e.CreateObject("asker").AddComponent<TimeAsker>();
  });
  ASSERT_TRUE(runner.configure(options)) << err.str();
  // The accessor for the scripted network gives null once a server URL is configured, so the
  // request below goes over a real connection.
  EXPECT_EQ(runner.services().http(), nullptr) << "the scripted network is still in place";
  // The scripted `http 500` does not replace the server's 200, and the wait leaves real time for
  // the answer to arrive before the run ends.
  EXPECT_EQ(runner.run(headless::ParseScript("http 500\nwait 2\n").commands), 0);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].success) << answers[0].error;
  // The Date header exactly as the loopback server sent it, which also tells its answer from one
  // by another server.
  EXPECT_EQ(answers[0].header, "Tue, 22 Dec 2026 20:29:00 GMT");
}

}  // namespace kalameh::test
