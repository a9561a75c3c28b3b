// The headless runner through its binary, over the fixture scene of runner_fixture/.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/RunProcess.h"

namespace kalameh::test {

using nlohmann::json;

class HeadlessRunnerTest : public ::testing::Test {
 protected:
  ProcessResult run(const std::string& script, std::vector<std::string> args = {}) {
    args.insert(args.begin(), "--headless");
    return RunWithScript(FixtureRunner(), args, script);
  }
  // Every dump of a successful run, parsed.
  std::vector<json> dumps(const std::string& script, std::vector<std::string> args = {}) {
    ProcessResult r = run(script, std::move(args));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::vector<json> out;
    for (const auto& line : r.lines()) out.push_back(json::parse(line));
    return out;
  }
  static json object(const json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
      if (o["path"] == path) return o;
    ADD_FAILURE() << "no object " << path;
    return {};
  }
};

TEST_F(HeadlessRunnerTest, TapPressesAButtonLikeAFingerAndCoveredOrDisabledButtonsTakeNothing) {
  auto d = dumps("tap Canvas/Add\ntap Canvas/Add\ndump\ntap Canvas/Covered\ntap Canvas/Off\ndump\n");
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(object(d[0], "Canvas/Label")["text"], "2");
  EXPECT_EQ(object(d[1], "Canvas/Label")["text"], "2");
  EXPECT_EQ(object(d[1], "Canvas/Off")["interactable"], false);
  EXPECT_EQ(object(d[1], "Canvas/Add")["interactable"], true);
  EXPECT_EQ(d[1]["scene"], "start");
  EXPECT_EQ(d[1]["frame"], 4);
}

TEST_F(HeadlessRunnerTest, CallReachesOperationsWithAndWithoutAnArgument) {
  auto d = dumps("call Counter.AddMany 40\ncall Counter.Add\ndump\n");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(object(d[0], "Canvas/Label")["text"], "41");
}

TEST_F(HeadlessRunnerTest, TypeTapsTheKeyThatShowsEachLetter) {
  auto d = dumps("type سلام\ndump\n");
  ASSERT_EQ(d.size(), 1u);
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

TEST_F(HeadlessRunnerTest, TheSameSeedGivesTheSameDraws) {
  auto text = [&](const char* seed) {
    auto d = dumps("call Counter.Roll\ncall Counter.Roll\ndump\n", {"--seed", seed});
    return d.empty() ? json() : object(d[0], "Canvas/Label")["text"];
  };
  EXPECT_EQ(text("7"), text("7"));
  EXPECT_NE(text("7"), text("8"));
}

TEST_F(HeadlessRunnerTest, LogAndAudioListOnlyWhatCameSinceTheLastDump) {
  auto d = dumps("call Counter.Roll\ndump\ndump\ncall Counter.Quit\nframes 2\ndump\n", {"--seed", "1"});
  ASSERT_EQ(d.size(), 3u);
  ASSERT_EQ(d[0]["log"].size(), 1u);
  EXPECT_EQ(d[0]["log"][0]["level"], "info");
  EXPECT_EQ(d[0]["log"][0]["text"].get<std::string>().rfind("rolled ", 0), 0u);
  EXPECT_EQ(d[0]["audio"], json::array({"dice"}));
  EXPECT_TRUE(d[1]["log"].empty());
  EXPECT_TRUE(d[1]["audio"].empty());
  EXPECT_EQ(d[2]["log"], json::parse(R"([{"level":"info","text":"quit requested"}])"));
}

TEST_F(HeadlessRunnerTest, PrefsAndLoadShowInTheDump) {
  auto d = dumps("pref myEmtiyaz int 35\npref name string دو کلمه\nunpref gone\nload other\ndump\n");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0]["prefs"], json::parse(R"({"myEmtiyaz":35,"name":"دو کلمه"})"));
  EXPECT_EQ(d[0]["scene"], "other");
}

}  // namespace kalameh::test
