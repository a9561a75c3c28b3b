// The daily reward through the headless runner, as a player would go: open the
// calendar, press the get-reward button on a scripted time answer, and be turned away
// on the same reward date.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RewardScene.h"
#include "platform/object/ClassValues.h"
#include "support/DumpReading.h"
#include "support/ScriptRun.h"

namespace kalameh::test {
namespace {

using nlohmann::json;

// Each test writes one script for the headless runner, which builds the reward scene, plays the
// commands in order and leaves a JSON dump at each `dump`; the checks then compare those dumps.
class DailyRewardRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::ClassValues::instance().ResetAll(); }

  // Every dump of the run, parsed; the run must succeed.
  std::vector<json> Run(const std::string& script) {
    // A gtest ASSERT needs a void function, so a failed run is reported here and still returns its
    // dumps. Callers therefore assert the dump count before indexing.
    const ScriptRun::Result r = ScriptRun(ScriptRun::OneScene(BuildRewardScene)).run(script);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.dumps;
  }
  static json object(const json& dump, const std::string& path) { return RequireObject(dump, path); }
};

// Both answers, 10:00 and 20:29 UTC, fall before the 20:30 UTC turn, so they share the reward date
// 2026-12-22.
TEST_F(DailyRewardRunnerTest, AClaimOnTheTimeSourcesDatePaysAndASecondOnTheSameRewardDateIsTurnedAway) {
  auto d = Run(R"(frames 1
call DailyRewardManager.OpenDailyReward
wait 0.5
http 200 Tue, 22 Dec 2026 10:00:00 GMT
tap Canvas/RewardPanel/GetReward
wait 2
dump
http 200 Tue, 22 Dec 2026 20:29:00 GMT
call DailyRewardManager.OpenRewardPanel
wait 0.5
tap Canvas/RewardPanel/GetReward
frames 1
dump
)");
  ASSERT_EQ(d.size(), 2u);
  // Comparing the whole object also catches a stray key. The stored day is the zero-based index of
  // the next tile, and 30 is the starting 20 plus the first day's 10.
  EXPECT_EQ(d[0]["prefs"], json::parse(R"({"DailyReward_CurrentDay":1,"DailyReward_LastClaimDate":"2026-12-22","myEmtiyaz":30})"));
  EXPECT_EQ(d[0]["values"]["emtiyazmanager.emtiyaz"], 30);
  const json& m = d[0]["components"]["DailyRewardManager"];
  EXPECT_EQ(m["currentDay"], 1);
  EXPECT_EQ(m["isAnimating"], false);
  EXPECT_EQ(m["checkingServerTime"], false);
  EXPECT_EQ(m["rewards"], json::parse("[10,15,20,25,30,40,60]"));
  EXPECT_EQ(object(d[0], "Canvas/RewardPanel/GetReward")["shown"], false);  // the panel closed itself
  EXPECT_EQ(d[0]["audio"], json::parse(R"(["coin","coin","coin","coin","coin"])"));

  EXPECT_EQ(d[1]["prefs"], d[0]["prefs"]);
  EXPECT_EQ(d[1]["values"]["emtiyazmanager.emtiyaz"], 30);
  EXPECT_EQ(object(d[1], "Canvas/NotRewardTime")["shown"], true);
  // An answer that arrived but dates to a claimed day must not look like a failed time check.
  EXPECT_EQ(object(d[1], "Canvas/NoInternet")["shown"], false);
  EXPECT_EQ(object(d[1], "Canvas/RewardPanel/GetReward")["interactable"], true);
  EXPECT_EQ(d[1]["components"]["DailyRewardManager"]["currentDay"], 1);
}

TEST_F(DailyRewardRunnerTest, TheScriptedTimeSourceIsReadInEveryDateFormAndAnImpossibleDatePaysNothing) {
  std::string script = "frames 1\n";
  for (const char* date : {"Tuesday, 22-Dec-26 10:00:00 GMT", "Wed Dec 23 10:00:00 2026", "2026-12-24T10:00:00Z",
                           "12/25/2026 10:00", "2026-12-26", "Sun, 06 Nov 99999 08:49:37 GMT"})
    script += std::string("http 200 ") + date +
              "\ncall DailyRewardManager.OpenRewardPanel\nwait 0.5\ntap Canvas/RewardPanel/GetReward\nwait 2\ndump\n";
  auto d = Run(script);
  ASSERT_EQ(d.size(), 6u);
  // The first five dates are consecutive, so the calendar never restarts: 20+10=30, +15=45,
  // +20=65, +25=90, +30=120. The year 99999 is refused and leaves 120.
  const int balance[] = {30, 45, 65, 90, 120, 120};
  const char* claimed[] = {"2026-12-22", "2026-12-23", "2026-12-24", "2026-12-25", "2026-12-26", "2026-12-26"};
  for (std::size_t i = 0; i < d.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(d[i]["values"]["emtiyazmanager.emtiyaz"], balance[i]);
    EXPECT_EQ(d[i]["prefs"]["DailyReward_LastClaimDate"], claimed[i]);
  }
  // A date that cannot be read counts as a failed check, not as a claim made too early.
  EXPECT_EQ(object(d[5], "Canvas/NoInternet")["shown"], true);
  EXPECT_EQ(d[5]["prefs"], d[4]["prefs"]);
}

TEST_F(DailyRewardRunnerTest, TheTestControlsAreCalledByNameWithTheirArgument) {
  auto d = Run(R"(frames 1
call DailyRewardManager.SetTestDay 7
dump
call DailyRewardManager.TestNextDay
dump
)");
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0]["prefs"]["DailyReward_CurrentDay"], 6);
  // A dump carries just the log lines since the dump before it, which is why the second one lacks
  // this line.
  EXPECT_EQ(d[0]["log"], json::parse(R"([{"level":"info","text":"روز تست روی روز 7 قرار گرفت."}])"));
  // Day 7 is index 6, and one step on wraps to index 0.
  EXPECT_EQ(d[1]["components"]["DailyRewardManager"]["currentDay"], 0);
  EXPECT_EQ(d[1]["log"], json::parse(R"([{"level":"info","text":"روز تست فعلی: 1"}])"));
}

}  // namespace
}  // namespace kalameh::test
