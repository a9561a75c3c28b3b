// The picture play scenes as a player meets them: from the menu and the level page to a
// win that pays, leads on and counts for the day's missions; a wrong grid put right by
// tapping cells; the interstitial at the counter's mark; the video for coins.

#include "scenes/PlayRunner.h"

namespace kalameh::test {
namespace {

using nlohmann::json;

// The path stops after the blank in the cell's name, so a test appends "(1)", "(2)" or "(3)" to
// reach a cell of the first row. Cells count from 1 while the row counts from 0.
constexpr char kCells[] = "Canvas/Grid/Shake/Row0/Cell ";
// A whole script line with its own line break: the text before it must already end a line, and
// more commands can follow directly.
constexpr char kNext[] = "tap Canvas/WinLayer/WinPanel/Card/Next\n";

// Only "game" and "game2" can be entered here, since the base fixture registers no "game3". A test
// that needs the proverb scene has to register it through RegisterMore, as EveryPlaySceneTest does
// below.
class PlaySceneTest : public PlayRunnerTest {};

TEST_F(PlaySceneTest, TheFirstPictureLevelFromTheLevelPageIsWonPaidAndLedOn) {
  const std::vector<json> d = Run(ThroughTheMenu("Word", 1) +
                                  "dump\n"
                                  "type سیب\n"
                                  "wait 2\n"
                                  "dump\n" +
                                  kNext +
                                  "wait 3\n"
                                  "dump\n");
  ASSERT_EQ(d.size(), 3u) << errors_;

  // The level page's first button plays index 0 in "game": the apple, three cells.
  EXPECT_EQ(d[0]["scene"], "game");
  const json& game = d[0]["components"]["gamemaneger"];
  EXPECT_EQ(game["Level"], 0);
  EXPECT_EQ(game["dastaBandy"], 1);
  EXPECT_EQ(game["CurrenState"], "InGame");
  EXPECT_EQ(game["isStageAnimating"], false);
  EXPECT_EQ(game["Answer"], json::array({"سیب"}));
  EXPECT_EQ(Object(d[0], "Canvas/Caption")["text"], "مرحله ۱");
  EXPECT_EQ(Object(d[0], "Canvas/Question")["picture"], "🍎");
  EXPECT_EQ(d[0]["values"]["levelBtns.levelbtn"], 0);
  int keys = 0;
  for (const auto& o : d[0]["objects"]) keys += o.contains("letter") && o["shown"] == true;
  EXPECT_EQ(keys, 14);
  EXPECT_TRUE(HasAd(d[0], "showBanner"));

  // The right answer: 5 coins, the frontier moves on, the day's mission counts it, the
  // win panel shows the answer.
  EXPECT_EQ(d[1]["components"]["gamemaneger"]["CurrenState"], "WinGame");
  EXPECT_EQ(d[1]["values"]["emtiyazmanager.emtiyaz"], 25);
  EXPECT_EQ(d[1]["prefs"]["myEmtiyaz"], 25);
  EXPECT_EQ(d[1]["prefs"]["level"], 1);
  EXPECT_EQ(d[1]["prefs"]["DailyMission_1_Count"], 1) << d[1]["prefs"].dump();
  EXPECT_EQ(Count(d[1]["audio"], "win"), 1);
  EXPECT_EQ(Object(d[1], "Canvas/WinLayer/WinPanel/Card/AnswerText")["text"], "سیب");
  EXPECT_EQ(Object(d[1], "Canvas/WinLayer/WinPanel/Card/Answer/Picture")["picture"], "🍎");
  EXPECT_EQ(Object(d[1], "Canvas/WinLayer/WinPanel/Card/Reward/Hammers")["text"], "5");
  EXPECT_EQ(Object(d[1], "Canvas/Hint")["interactable"], false);

  // The next button: the panel closes and the second level starts in place.
  const json& next = d[2]["components"]["gamemaneger"];
  EXPECT_EQ(d[2]["scene"], "game");
  EXPECT_EQ(next["Level"], 1);
  EXPECT_EQ(next["CurrenState"], "InGame");
  EXPECT_EQ(next["Answer"], json::array({"گربه"}));
  EXPECT_EQ(Object(d[2], "Canvas/Caption")["text"], "مرحله ۲");
  EXPECT_EQ(Object(d[2], "Canvas/WinLayer/WinPanel/Card")["shown"], false);
  EXPECT_EQ(Object(d[2], "Canvas/Hint")["interactable"], true);
  EXPECT_EQ(d[2]["prefs"]["shemareshClick"], 2);
  // The win's burst has played and removed itself.
  for (const auto& o : d[2]["objects"]) EXPECT_NE(o["path"].get<std::string>().rfind("Canvas/Grid/Burst (", 0), 0u);
  EXPECT_EQ(Errors(d[2]), "");
}

// The answer is س ی ب and the test types س ب ی, so cell 1 is right and cells 2 and 3 are swapped.
// Only those two are tapped empty, and the retyped letters must land in them in order.
TEST_F(PlaySceneTest, AWrongGridIsPutRightByTappingItsCells) {
  const std::string first = std::string(kCells) + "(1)", second = std::string(kCells) + "(2)";
  const std::vector<json> d = Run(ThroughTheMenu("Word", 1) +
                                  "dump\n"
                                  "type سبی\n"
                                  "wait 0.5\n"
                                  "dump\n"
                                  "tap " + second + "\n"
                                  "tap " + kCells + "(3)\n"
                                  "dump\n"
                                  "type یب\n"
                                  "wait 2\n"
                                  "dump\n");
  ASSERT_EQ(d.size(), 4u) << errors_;

  // Two letters out of place: the grid shakes and buzzes once per wrong letter, and
  // comes to rest where it stood.
  const json& wrong = d[1]["components"]["gamemaneger"];
  // GetAnswer holds the grid's content with one entry per cell, unlike Answer, which holds the
  // word as one string. A full but wrong grid leaves the state at InGame, so the player can go on
  // correcting it.
  EXPECT_EQ(wrong["GetAnswer"], json::array({"س", "ب", "ی"}));
  EXPECT_EQ(wrong["CurrenState"], "InGame");
  EXPECT_EQ(Count(d[1]["audio"], "wrong"), 2);
  EXPECT_EQ(AnimCalls(d[1], "miss"), 2);
  EXPECT_EQ(Object(d[1], first)["pos"], Object(d[0], first)["pos"]);

  // The two tapped cells give their letters back and their keys show again.
  const json& cleared = d[2]["components"]["gamemaneger"];
  // A cleared cell becomes an empty string and keeps its place, so the array stays three long and
  // the letter in cell 1 does not move.
  EXPECT_EQ(cleared["GetAnswer"], json::array({"س", "", ""}));
  EXPECT_EQ(cleared["num"], 1);
  EXPECT_EQ(Count(d[2]["audio"], "clean"), 2);
  EXPECT_EQ(Object(d[2], second + "/Letter")["text"], "");
  EXPECT_EQ(Object(d[2], first + "/Letter")["text"], "س");

  // Typed again, the grid is right.
  EXPECT_EQ(d[3]["components"]["gamemaneger"]["CurrenState"], "WinGame");
  // The same 25 as for a win at the first try: the wrong attempt costs nothing.
  EXPECT_EQ(d[3]["values"]["emtiyazmanager.emtiyaz"], 25);
}

// The counter starts at 4. Entering the scene makes it 5, which is not enough; the step to the
// next level takes it past 5, so the ad is shown and the count returns to 0.
TEST_F(PlaySceneTest, TheInterstitialComesWhenTheCounterPassesItsMark) {
  // The pref line has to come first, so that the saved counter is in place before the play scene
  // is entered and counts.
  const std::vector<json> d = Run("pref shemareshClick int 4\n" + ThroughTheMenu("Word", 1) +
                                  "dump\n"
                                  "type سیب\n"
                                  "wait 2\n" +
                                  kNext +
                                  "wait 3\n"
                                  "dump\n");
  ASSERT_EQ(d.size(), 2u) << errors_;
  EXPECT_EQ(d[0]["prefs"]["shemareshClick"], 5);  // the scene entry counts, no ad
  EXPECT_FALSE(HasAd(d[0], "showFullScreen"));
  EXPECT_TRUE(HasAd(d[1], "showFullScreen")) << d[1]["ads"].dump();
  EXPECT_EQ(d[1]["prefs"]["shemareshClick"], 0);
  // The ad does not hold up the game: the next level is in place all the same.
  EXPECT_EQ(d[1]["components"]["gamemaneger"]["Level"], 1);
}

TEST_F(PlaySceneTest, TheFreeCoinsButtonPaysForAVideoWatchedToItsEnd) {
  // The two ad lines set how the request and the showing will turn out, so they must stand ahead
  // of the tap that asks for the video.
  const std::vector<json> d = Run(ThroughTheMenu("Combined", 1) +
                                  "dump\n"
                                  "ad request fill\n"
                                  "ad show reward\n"
                                  "tap Canvas/FreeCoins\n"
                                  "wait 1\n"
                                  "dump\n");
  ASSERT_EQ(d.size(), 2u) << errors_;
  EXPECT_EQ(d[0]["scene"], "game2");
  EXPECT_EQ(d[0]["components"]["gamemaneger"]["dastaBandy"], 2);
  // 20 coins at the start plus 10 for the video, both in the running value and in the saved one.
  EXPECT_EQ(d[1]["values"]["emtiyazmanager.emtiyaz"], 30);
  EXPECT_EQ(d[1]["prefs"]["myEmtiyaz"], 30);
  EXPECT_EQ(AnimCalls(d[1], "animads"), 1);
  EXPECT_EQ(AnimCalls(d[1], "closeAds"), 0);
  EXPECT_EQ(AnimCalls(d[1], "internet"), 1);
  EXPECT_EQ(Count(d[1]["audio"], "coin"), 1);
}

}  // namespace
}  // namespace kalameh::test
