// A day of missions played through the headless runner, as a script would: open the
// panel, report levels through the class-wide hooks, claim with the reward button, and
// come back the next day.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/missions/MissionFixture.h"
#include "platform/object/ClassValues.h"
#include "support/DumpReading.h"
#include "support/ScriptRun.h"

namespace kalameh::test {

using nlohmann::json;

constexpr char kDay1Slot1[] = "۲ مرحله تصویر به تصویر حل کن";
constexpr char kDay2Slot2[] = "۱ مرحله ضرب المثل حل کن";
constexpr char kCoinsLabel15[] = "15 سکه";
constexpr char kAlreadyCounted4[] = "این مرحله قبلاً برای مأموریت ثبت شده: 4";

// Runs a text script against a newly built mission scene and checks the JSON dumps it produced.
// The scene is reached only through script commands, so these tests also cover calling the manager
// by name and pressing the button by its object path.
class DailyMissionScriptTest : public ::testing::Test {
 protected:
  // Class-wide values such as the balance outlive a single scene, so they are reset here;
  // otherwise a claim in one test would change the totals in the next.
  void SetUp() override { platform::ClassValues::instance().ResetAll(); }

  // Returns one JSON object for each dump command, in script order. A failed run is reported but
  // does not stop the test here, so callers check the number of dumps before they index them.
  std::vector<json> Dumps(const std::string& script) {
    const ScriptRun::Result r =
        ScriptRun(ScriptRun::OneScene([](platform::Engine& e) { BuildMissionScene(e); }))
            .afterCommands(ScriptRun::EndTheScene)
            .run(script);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.dumps;
  }
  static json Object(const json& dump, const std::string& path) { return RequireObject(dump, path); }
  // Joins level and text into the "level: text" form used for expected log lines. A dump holds
  // only the lines logged since the dump before it.
  static std::vector<std::string> Lines(const json& dump) {
    std::vector<std::string> out;
    for (const auto& line : dump["log"])
      out.push_back(line["level"].get<std::string>() + ": " + line["text"].get<std::string>());
    return out;
  }
};

TEST_F(DailyMissionScriptTest, ADayOfMissionsIsCompletedAndClaimedOnceThenTheNextDayBegins) {
  // Level 4 is reported twice but counts once, so 4 and 9 fill the image slot and 2 fills the
  // combined slot. The wait of 2.5 s outlasts the coin flight. The second tap comes before the
  // date changes, so it tries to claim day one again.
  const auto d = Dumps(R"(clock "2026-12-22 09:00:00"
frames 1
call DailyMissionManager.OpenMissionPanel
wait 0.5
dump
call DailyMissionManager.CompleteImageToImage 4
call DailyMissionManager.CompleteImageToImage 4
call DailyMissionManager.CompleteImageToImage 9
call DailyMissionManager.CompleteCombinedImage 2
dump
tap Canvas/MissionPanel/RewardButton
wait 2.5
dump
tap Canvas/MissionPanel/RewardButton
clock "2026-12-23 09:00:00"
call DailyMissionManager.CloseMissionPanel
wait 0.5
call DailyMissionManager.OpenMissionPanel
wait 0.5
dump
)");
  ASSERT_EQ(d.size(), 4u);

  // Day 1 opened with nothing done.
  EXPECT_EQ(d[0]["prefs"]["DailyMission_Day"], 1);
  EXPECT_EQ(d[0]["prefs"]["DailyMission_Date"], "20261222");
  const json& fields = d[0]["components"]["DailyMissionManager"];
  EXPECT_EQ(fields["coinAnimationCount"], 5);
  EXPECT_EQ(fields["coinSortingOrder"], 100);
  EXPECT_EQ(fields["isRewardAnimating"], false);
  EXPECT_EQ(fields["emptySprite"], "empty.png");
  EXPECT_NEAR(fields["openDuration"].get<double>(), 0.45, 1e-6);
  EXPECT_EQ(Object(d[0], "Canvas/MissionPanel/Row1/Text")["text"], kDay1Slot1);
  // The third row is switched off as a whole, and its text is therefore reported as not shown.
  EXPECT_EQ(Object(d[0], "Canvas/MissionPanel/Row3/Text")["shown"], false);
  EXPECT_EQ(Object(d[0], "Canvas/MissionPanel/RewardText")["text"], kCoinsLabel15);
  EXPECT_EQ(Object(d[0], "Canvas/MissionPanel/RewardButton")["interactable"], false);
  EXPECT_EQ(Object(d[0], "Canvas/MissionPanel")["scale"], json::array({1.0, 1.0}));

  // Every mission done: both rows checked, the button can be pressed.
  EXPECT_EQ(Lines(d[1]), (std::vector<std::string>{"info: Daily Mission: 1/2 | Level: 4",
                                                   std::string("info: ") + kAlreadyCounted4,
                                                   "info: Daily Mission: 2/2 | Level: 9",
                                                   "info: Daily Mission: 1/1 | Level: 2"}));
  // The list keeps the levels in the order they were reported, and the repeated 4 is not stored
  // again.
  EXPECT_EQ(d[1]["prefs"]["DailyMission_Counted_ImageLevels"], "4,9");
  EXPECT_EQ(d[1]["prefs"]["DailyMission_Counted_CombinedLevels"], "2");
  EXPECT_EQ(Object(d[1], "Canvas/MissionPanel/Row1/Status")["picture"], "check.png");
  EXPECT_EQ(Object(d[1], "Canvas/MissionPanel/Row2/Status")["picture"], "check.png");
  EXPECT_EQ(Object(d[1], "Canvas/MissionPanel/RewardButton")["interactable"], true);

  // The claim: the day's 15 coins, six coin sounds, and every flying coin gone again.
  EXPECT_EQ(d[2]["values"]["emtiyazmanager.emtiyaz"], 35);
  // The balance must agree in both places: the class-wide value and the stored key.
  EXPECT_EQ(d[2]["prefs"]["myEmtiyaz"], 35);
  EXPECT_EQ(d[2]["prefs"]["DailyMission_RewardClaimed"], 1);
  // One sound opens the flight and each of the five coins adds one.
  EXPECT_EQ(d[2]["audio"], json(std::vector<std::string>(6, "coin")));
  EXPECT_EQ(Lines(d[2]), std::vector<std::string>{"info: Daily Mission Reward +15"});
  EXPECT_EQ(d[2]["components"]["DailyMissionManager"]["isRewardAnimating"], false);
  // Searching backwards from position 0 matches only at the start of the path, so this fails for
  // any object still below the coin layer.
  for (const auto& o : d[2]["objects"])
    EXPECT_NE(o["path"].get<std::string>().rfind("Canvas/CoinLayer/", 0), 0u) << o["path"];
  EXPECT_EQ(Object(d[2], "Canvas/MissionPanel/RewardButton")["interactable"], false);

  // The second press paid nothing; the next day starts with its own missions, unclaimed.
  EXPECT_EQ(d[3]["values"]["emtiyazmanager.emtiyaz"], 35);
  EXPECT_EQ(d[3]["prefs"]["DailyMission_Day"], 2);
  // The new day writes the claimed flag as 0, while the lists of counted levels are removed
  // altogether.
  EXPECT_EQ(d[3]["prefs"]["DailyMission_RewardClaimed"], 0);
  EXPECT_FALSE(d[3]["prefs"].contains("DailyMission_Counted_ImageLevels"));
  EXPECT_EQ(Object(d[3], "Canvas/MissionPanel/Row2/Text")["text"], kDay2Slot2);
  EXPECT_EQ(Object(d[3], "Canvas/MissionPanel/Row1/Status")["picture"], "empty.png");
  EXPECT_EQ(Object(d[3], "Canvas/MissionPanel/RewardButton")["interactable"], false);
}

TEST_F(DailyMissionScriptTest, ResetForTestThroughTheRunnerStartsTheCycleAgain) {
  // Day 12 is stored with today's date, so starting the scene does not move the day on. Only the
  // reset can bring the cycle back to day one.
  const auto d = Dumps(R"(pref DailyMission_Day int 12
pref DailyMission_Date string 20261222
clock "2026-12-22 09:00:00"
frames 1
call DailyMissionManager.ResetForTest
call DailyMissionManager.OpenMissionPanel
dump
)");
  ASSERT_EQ(d.size(), 1u);
  // The reset deletes the stored day; the day check that runs on opening writes day 1 again.
  EXPECT_EQ(d[0]["prefs"]["DailyMission_Day"], 1);
  EXPECT_EQ(Lines(d[0]), std::vector<std::string>{"info: Daily Missions Reset"});
  EXPECT_EQ(Object(d[0], "Canvas/MissionPanel/Row1/Text")["text"], kDay1Slot1);
}

}  // namespace kalameh::test
