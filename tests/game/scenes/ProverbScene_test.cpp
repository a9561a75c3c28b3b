// The proverb scene as a player meets it: a proverb from the level page solved with the
// help of a hint, and one revealed for coins, each paid, recorded and led on.

#include "game/scenes/PlayRunner.h"
#include "game/scenes/ProverbScene.h"

namespace kalameh::test {
namespace {

using nlohmann::json;

constexpr char kNext[] = "tap Canvas/WinLayer/WinPanel/Card/Next\n";
// Day 2 of the mission cycle holds a proverb mission in its second slot: a stale date
// makes the next manager move from day 1 to day 2.
constexpr char kProverbDay[] = "pref DailyMission_Date string 20000101\npref DailyMission_Day int 1\n";

class ProverbSceneTest : public PlayRunnerTest {
 protected:
  void RegisterMore(platform::SceneManager& scenes) override { scenes.registerScene("game3", &ProverbScene::Build); }

  static int Locked(const json& game) {
    int n = 0;
    for (const auto& locked : game["helpLocked"]) n += locked == true;
    return n;
  }
};

TEST_F(ProverbSceneTest, AProverbIsSolvedWithAHintPaidRecordedAndLedOn) {
  // "دوری و دوستی": nine letters typed, then a hint. Whichever cell it locks, typing the
  // last letter again fills what is left, so the grid ends right either way.
  const std::vector<json> d = Run(std::string(kProverbDay) + ThroughTheMenu("Proverb", 1) +
                                  "dump\n"
                                  "type دوریودوست\n"
                                  "tap Canvas/Hint\n"
                                  "dump\n"
                                  "type ی\n"
                                  "wait 2\n"
                                  "dump\n" +
                                  kNext +
                                  "wait 3\n"
                                  "dump\n");
  ASSERT_EQ(d.size(), 4u) << errors_;

  const json& start = d[0]["components"]["gamemaneger3"];
  EXPECT_EQ(d[0]["scene"], "game3");
  EXPECT_EQ(start["Level"], 0);
  EXPECT_EQ(start["CurrenState"], "InGame");
  EXPECT_EQ(start["NumChar"], 10);
  EXPECT_EQ(Object(d[0], "Canvas/Caption")["text"], "مرحله ۱");
  int keys = 0;
  for (const auto& o : d[0]["objects"]) keys += o.contains("letter") && o["shown"] == true && o["letter"] != "";
  EXPECT_EQ(keys, static_cast<int>(LevelTables::ProverbRules().keyCount));
  EXPECT_EQ(ProverbScene::kRows, LevelTables::ProverbRules().rowCount);

  // The hint charged 10 and locked one cell on its right letter.
  EXPECT_EQ(d[1]["values"]["emtiyazmanager.emtiyaz"], 10);
  EXPECT_EQ(Locked(d[1]["components"]["gamemaneger3"]), 1);
  EXPECT_EQ(Count(d[1]["audio"], "hint"), 1);

  // Won: 5 coins for the first solution, the progress and the completed list move on,
  // the day's proverb mission counts it; the overlay came in.
  const json& won = d[2]["components"]["gamemaneger3"];
  EXPECT_EQ(won["CurrenState"], "WinGame");
  EXPECT_EQ(d[2]["values"]["emtiyazmanager.emtiyaz"], 15);
  EXPECT_EQ(d[2]["prefs"]["level3"], 1);
  EXPECT_EQ(d[2]["prefs"]["Proverb_Completed_Levels"], "0");
  EXPECT_EQ(d[2]["prefs"]["DailyMission_Day"], 2);
  EXPECT_EQ(d[2]["prefs"]["DailyMission_2_Count"], 1) << d[2]["prefs"].dump();
  EXPECT_EQ(Object(d[2], "Canvas/WinLayer/WinPanel/Card/AnswerText")["text"], "دوری و دوستی");
  EXPECT_EQ(Object(d[2], "Canvas/AnswerOverlay/Ribbon")["pos"], json::array({0, 700}));

  // Next: the overlay slides away and the second proverb is built.
  const json& next = d[3]["components"]["gamemaneger3"];
  EXPECT_EQ(next["Level"], 1);
  EXPECT_EQ(next["CurrenState"], "InGame");
  EXPECT_EQ(Object(d[3], "Canvas/Caption")["text"], "مرحله ۲");
  EXPECT_EQ(Object(d[3], "Canvas/AnswerOverlay/Ribbon")["pos"], json::array({0, 1150}));
  EXPECT_EQ(Errors(d[3]), "");
}

TEST_F(ProverbSceneTest, ARevealedProverbIsPaidOnceAndTheRevealIsOutOfReachDuringTheWin) {
  const std::vector<json> d = Run(std::string(kProverbDay) + "pref myEmtiyaz int 100\n" +
                                  ThroughTheMenu("Proverb", 1) +
                                  "tap Canvas/Reveal\n"
                                  "wait 2\n"
                                  "dump\n"
                                  "tap Canvas/Reveal\n"
                                  "dump\n" +
                                  kNext +
                                  "wait 3\n"
                                  "dump\n");
  ASSERT_EQ(d.size(), 3u) << errors_;

  // 60 for the reveal, 5 back for a first solution at the saved progress.
  const json& won = d[0]["components"]["gamemaneger3"];
  EXPECT_EQ(won["CurrenState"], "WinGame");
  EXPECT_EQ(won["Level"], 1);
  EXPECT_EQ(d[0]["values"]["emtiyazmanager.emtiyaz"], 45);
  EXPECT_EQ(d[0]["prefs"]["myEmtiyaz"], 45);
  EXPECT_EQ(d[0]["prefs"]["level3"], 1);
  EXPECT_EQ(d[0]["prefs"]["Proverb_Completed_Levels"], "0");
  EXPECT_EQ(d[0]["prefs"]["DailyMission_2_Count"], 1);
  EXPECT_EQ(Count(d[0]["audio"], "hint"), 1);

  // The win panel's backdrop takes the second press: nothing is revealed again.
  EXPECT_EQ(d[1]["components"]["gamemaneger3"]["Level"], 1);
  EXPECT_EQ(d[1]["values"]["emtiyazmanager.emtiyaz"], 45);
  EXPECT_EQ(Count(d[1]["audio"], "hint"), 0);

  EXPECT_EQ(d[2]["components"]["gamemaneger3"]["Level"], 1);
  EXPECT_EQ(d[2]["components"]["gamemaneger3"]["CurrenState"], "InGame");
  EXPECT_EQ(Object(d[2], "Canvas/Caption")["text"], "مرحله ۲");
  EXPECT_EQ(d[2]["values"]["emtiyazmanager.emtiyaz"], 45);
}

}  // namespace
}  // namespace kalameh::test
