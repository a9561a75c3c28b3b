// The picture play scenes as a player meets them: from the menu and the level page to a
// win that pays, leads on and counts for the day's missions; a wrong grid put right by
// tapping cells; the interstitial at the counter's mark; the video for coins.

#include "journeys/ShippedLevels.h"
#include "game/scenes/PlayRunner.h"

#include "platform/ui/Color.h"
#include "game/scenes/Palette.h"
#include "game/scenes/PlayPanels.h"
#include "game/scenes/ProverbScene.h"

namespace kalameh::test {
namespace {

using nlohmann::json;

// Ends in a space on purpose: tests append "(1)", "(2)" or "(3)" to get the path of a cell in the
// top row, so the first letter of an answer sits in "Cell (1)" while its index in the dumped
// arrays is 0.
constexpr char kCells[] = "Canvas/Grid/Shake/Row0/Cell ";
// A whole script line with its own newline, so it can be joined between other commands. It has to
// be added to a std::string, because adjacent-literal joining does not work with a named array.
constexpr char kNext[] = "tap Canvas/WinLayer/WinPanel/Card/Next\n";

// Tests here share one shape: a script is run to its end, each "dump" in it adds one JSON snapshot
// to the returned vector, and the checks then read the snapshots in script order. The vector's
// size is asserted first, since a script that broke off early would make the later indexes
// invalid.
class PlaySceneTest : public PlayRunnerTest {};

// Follows one level through four snapshots: d[0] before typing, d[1] right after the last letter,
// d[2] two seconds into the win, d[3] after the next level has started. Splitting the win into
// d[1] and d[2] lets the test see both the short-lived sparks and the settled panel.
TEST_F(PlaySceneTest, TheFirstPictureLevelFromTheLevelPageIsWonPaidAndLedOn) {
  const std::vector<json> d = Run(ThroughTheMenu("Word", 1) +
                                  "dump\n"
                                  "type سیب\n"
                                  "dump\n"
                                  "wait 2\n"
                                  "dump\n"
                                  "tap Canvas/WinLayer/WinPanel/Card/Reward/Hammer\n" +
                                  kNext +
                                  "wait 3\n"
                                  "dump\n");
  ASSERT_EQ(d.size(), 4u) << errors_;
  // rfind with start position 0 can match nowhere but at the beginning, so this is a prefix test:
  // it counts the burst's numbered children and leaves out other objects under the grid.
  auto sparks = [](const json& dump) {
    int n = 0;
    for (const auto& o : dump["objects"]) n += o["path"].get<std::string>().rfind("Canvas/Grid/Burst (", 0) == 0;
    return n;
  };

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
  // Objects that carry a "letter" field are the keys. Hidden ones are left out, so the count is of
  // keys the player can press.
  int keys = 0;
  for (const auto& o : d[0]["objects"]) keys += o.contains("letter") && o["shown"] == true;
  // As many keys as the level tables were checked against.
  EXPECT_EQ(keys, static_cast<int>(LevelTables::PictureRules().keyCount));
  EXPECT_EQ(PlayScene::kRows, LevelTables::PictureRules().rowCount);
  EXPECT_TRUE(HasAd(d[0], "showBanner"));

  // The win bursts into eleven sparks over the panel...
  EXPECT_EQ(sparks(d[1]), 11);
  // The state has already changed in the snapshot taken straight after typing, with no wait in
  // between: the last letter decides the win, not the end of an animation.
  EXPECT_EQ(d[1]["components"]["gamemaneger"]["CurrenState"], "WinGame");
  EXPECT_EQ(Count(d[1]["audio"], "win"), 1);

  // The right answer: 5 coins, the frontier moves on, the day's mission counts it, the
  // win panel shows the answer.
  EXPECT_EQ(d[2]["components"]["gamemaneger"]["CurrenState"], "WinGame");
  // A game without a saved balance starts with 20 coins, so the first win gives 20 + 5 = 25. The
  // live value and the saved one are both checked, because a payment that was not stored would be
  // lost on the next start.
  EXPECT_EQ(d[2]["values"]["emtiyazmanager.emtiyaz"], 25);
  EXPECT_EQ(d[2]["prefs"]["myEmtiyaz"], 25);
  // The saved frontier is a zero-based index: winning index 0 moves it from 0 to 1, the level that
  // the next button then opens.
  EXPECT_EQ(d[2]["prefs"]["level"], 1);
  EXPECT_EQ(d[2]["prefs"]["DailyMission_1_Count"], 1) << d[2]["prefs"].dump();
  EXPECT_EQ(Object(d[2], "Canvas/WinLayer/WinPanel/Card/AnswerText")["text"], "سیب");
  EXPECT_EQ(Object(d[2], "Canvas/WinLayer/WinPanel/Card/Answer/Picture")["picture"], "🍎");
  EXPECT_EQ(Object(d[2], "Canvas/WinLayer/WinPanel/Card/Reward/Hammers")["text"], "5");
  // The hint is locked while the win panel is up, so no coins can be spent on a solved level; the
  // last snapshot checks that the next level unlocks it again.
  EXPECT_EQ(Object(d[2], "Canvas/Hint")["interactable"], false);

  // The hammer on the panel knocks; the next button closes the panel and the second
  // level starts in place.
  EXPECT_EQ(Count(d[3]["audio"], "hammer"), 1);
  const json& next = d[3]["components"]["gamemaneger"];
  EXPECT_EQ(d[3]["scene"], "game");
  EXPECT_EQ(next["Level"], 1);
  EXPECT_EQ(next["CurrenState"], "InGame");
  EXPECT_EQ(next["Answer"], json::array({"گربه"}));
  EXPECT_EQ(Object(d[3], "Canvas/Caption")["text"], "مرحله ۲");
  EXPECT_EQ(Object(d[3], "Canvas/WinLayer/WinPanel/Card")["shown"], false);
  EXPECT_EQ(Object(d[3], "Canvas/Hint")["interactable"], true);
  // Entering the scene counts one and going on to the second level counts another, hence 2. The
  // interstitial depends on this counter.
  EXPECT_EQ(d[3]["prefs"]["shemareshClick"], 2);
  // ...which have played and removed themselves.
  EXPECT_EQ(sparks(d[2]), 0);
  EXPECT_EQ(Errors(d[3]), "");
}

TEST_F(PlaySceneTest, AWrongGridIsPutRightByTappingItsCells) {
  // The answer is سیب and the script types سبی, so cell 1 is right while cells 2 and 3 hold each
  // other's letters. Those two are the cells to be tapped.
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
  EXPECT_EQ(wrong["GetAnswer"], json::array({"س", "ب", "ی"}));
  EXPECT_EQ(wrong["CurrenState"], "InGame");
  EXPECT_EQ(Count(d[1]["audio"], "wrong"), 2);
  EXPECT_EQ(AnimCalls(d[1], "miss"), 2);
  // Compared with the snapshot from before the mistake, not with fixed coordinates, so the check
  // holds wherever the layout puts the grid. The half-second wait gives the shake time to finish.
  EXPECT_EQ(Object(d[1], first)["pos"], Object(d[0], first)["pos"]);

  // The two tapped cells give their letters back and their keys show again.
  const json& cleared = d[2]["components"]["gamemaneger"];
  // A cleared cell keeps its place as an empty string, so the array stays three long and the
  // letters typed next, ی then ب, fill positions 1 and 2 in order.
  EXPECT_EQ(cleared["GetAnswer"], json::array({"س", "", ""}));
  EXPECT_EQ(cleared["num"], 1);
  EXPECT_EQ(Count(d[2]["audio"], "clean"), 2);
  EXPECT_EQ(Object(d[2], second + "/Letter")["text"], "");
  EXPECT_EQ(Object(d[2], first + "/Letter")["text"], "س");

  // Typed again, the grid is right.
  EXPECT_EQ(d[3]["components"]["gamemaneger"]["CurrenState"], "WinGame");
  // 20 + 5 again: the failed attempt neither costs coins nor lowers the reward.
  EXPECT_EQ(d[3]["values"]["emtiyazmanager.emtiyaz"], 25);
}

TEST_F(PlaySceneTest, TheInterstitialComesWhenTheCounterPassesItsMark) {
  // The counter is set before the menu is walked through, so the scene already finds 4 on entry.
  // Entry makes it 5, which is still below the trigger; going on to the next level is the step
  // that passes it.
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
  // Showing the ad starts the count again from 0, and the next level still opens behind it.
  EXPECT_EQ(d[1]["prefs"]["shemareshClick"], 0);
  EXPECT_EQ(d[1]["components"]["gamemaneger"]["Level"], 1);
}

TEST_F(PlaySceneTest, TheFreeCoinsButtonPaysForAVideoWatchedToItsEnd) {
  // The two "ad" lines come before the tap because they script how the request and the showing
  // will turn out; the button press then runs through both within the one-second wait.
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
  // The starting 20 plus 10 for the video. No level is solved here, so the whole difference comes
  // from the ad.
  EXPECT_EQ(d[1]["values"]["emtiyazmanager.emtiyaz"], 30);
  EXPECT_EQ(d[1]["prefs"]["myEmtiyaz"], 30);
  EXPECT_EQ(AnimCalls(d[1], "animads"), 1);
  EXPECT_EQ(AnimCalls(d[1], "closeAds"), 0);
  EXPECT_EQ(AnimCalls(d[1], "internet"), 1);
  EXPECT_EQ(Count(d[1]["audio"], "coin"), 1);
}

TEST_F(PlaySceneTest, TooFewCoinsRingTheAlarmAndBringThePromotionWhichClosesOutOfView) {
  const std::string promotion = "Canvas/Promotion/Panel/Card";
  // Five saved coins replace the usual starting 20 and do not cover a hint. The balance must still
  // be 5 afterwards, showing that a refused hint takes nothing.
  const std::vector<json> d = Run("pref myEmtiyaz int 5\n" + ThroughTheMenu("Word", 1) +
                                  "dump\n"
                                  "tap Canvas/Hint\n"
                                  "wait 3\n"
                                  "dump\n"
                                  "tap " + promotion + "/Close\n"
                                  "wait 1\n"
                                  "dump\n");
  ASSERT_EQ(d.size(), 3u) << errors_;
  EXPECT_NE(Object(d[0], promotion)["pos"], json::array({0, 0}));  // parked out of view
  EXPECT_EQ(AnimCalls(d[1], "alarm"), 1);
  EXPECT_EQ(AnimCalls(d[1], "adin"), 1);
  EXPECT_EQ(d[1]["values"]["emtiyazmanager.emtiyaz"], 5);
  EXPECT_EQ(Object(d[1], promotion)["pos"], json::array({0, 0}));
  EXPECT_EQ(Object(d[1], promotion + "/Install")["interactable"], true);
  EXPECT_EQ(AnimCalls(d[2], "adout"), 1);
  // Closing brings the card back to exactly where it was parked. It stays shown the whole time, so
  // its position, not its visibility, tells whether it is open.
  EXPECT_EQ(Object(d[2], promotion)["pos"], Object(d[0], promotion)["pos"]);
  EXPECT_EQ(Object(d[2], promotion)["shown"], true);
}

TEST_F(PlaySceneTest, TheSettingsPanelOpensSwitchesTheMusicAndCloses) {
  const std::string card = "Canvas/SettingsMenu/Panel/Card";
  // The wait after opening lets the card reach the centre before its buttons are tapped; the
  // second wait lets it leave again before the position is read.
  const std::vector<json> d = Run(ThroughTheMenu("Word", 1) +
                                  "tap Canvas/Settings\n"
                                  "wait 1\n"
                                  "dump\n"
                                  "tap " + card + "/Music\n"
                                  "tap " + card + "/Close\n"
                                  "wait 1\n"
                                  "dump\n");
  ASSERT_EQ(d.size(), 2u) << errors_;
  EXPECT_EQ(AnimCalls(d[0], "settingstart"), 1);
  EXPECT_EQ(Object(d[0], card)["pos"], json::array({0, 0}));
  EXPECT_EQ(d[1]["prefs"]["sedamusic"], 0);
  EXPECT_EQ(Object(d[1], card + "/Music")["picture"], "🔇");
  EXPECT_EQ(AnimCalls(d[1], "settingclose"), 1);
  EXPECT_NE(Object(d[1], card)["pos"], json::array({0, 0}));
}

TEST_F(PlaySceneTest, BeyondTheLastLevelTheUpdatePromptOffersTheStoreAndTheWayBack) {
  // A frontier past the last level (a damaged save): the scene entered without a chosen
  // level plays the frontier, which is capped.
  const std::string card = "Canvas/UpdatePrompt/Panel/Card";
  // The usual menu helper is not used because it would choose a level. Loading "game" directly
  // leaves the scene to take the saved frontier.
  const std::vector<json> d = Run("pref level int 600\n"
                                  "wait 1.5\n"
                                  "tap Canvas/Word\n"
                                  "wait 1\n"
                                  "load game\n"
                                  "wait 2\n"
                                  "dump\n"
                                  "tap " + card + "/Update\n"
                                  "tap " + card + "/Menu\n"
                                  "frames 2\n"
                                  "dump\n");
  ASSERT_EQ(d.size(), 2u) << errors_;
  EXPECT_EQ(d[0]["components"]["gamemaneger"]["Level"], 512);
  // The cap is written back as well, so the saved 600 is replaced by 512 and later starts read a
  // valid frontier. The caption counts from one, hence 513.
  EXPECT_EQ(d[0]["prefs"]["level"], 512);
  EXPECT_EQ(Object(d[0], "Canvas/Caption")["text"], "مرحله ۵۱۳");
  EXPECT_EQ(Object(d[0], card)["pos"], json::array({0, 0}));
  EXPECT_EQ(Object(d[0], "Canvas/Hint")["interactable"], false);
  // Tapping Update records a single outgoing intent and leaves the card in place, which is why
  // Menu can be tapped right after it.
  EXPECT_EQ(d[1]["intents"].size(), 1u);
  EXPECT_EQ(d[1]["scene"], "start");
}

TEST_F(PlaySceneTest, AtAMilestoneTheCoinPanelOpensAndOffersTheVideo) {
  // Category 2 opens the coin panel as index 3 is about to start.
  const std::string card = "Canvas/CoinNotice/Panel/Card";
  // Buttons count from one and tables from zero, so button 3 plays index 2 and needs the answer
  // at(2). Winning it and pressing next brings index 3, where the panel opens.
  const std::vector<json> d = Run("pref level2 int 5\n" + ThroughTheMenu("Combined", 3) +
                                  "type " + ShippedLevels::Combined().at(2).Letters() + "\n"
                                  "wait 2\n" +
                                  kNext +
                                  "wait 2\n"
                                  "dump\n"
                                  "tap " + card + "/Watch\n"
                                  "wait 1\n"
                                  "dump\n");
  ASSERT_EQ(d.size(), 2u) << errors_;
  EXPECT_EQ(d[0]["components"]["gamemaneger"]["Level2"], 3);
  EXPECT_EQ(d[0]["prefs"]["level2"], 5);  // a replay below the frontier moves nothing
  // With the saved frontier at 5, index 2 is a replay and pays nothing: the balance stays at the
  // starting 20.
  EXPECT_EQ(d[0]["values"]["emtiyazmanager.emtiyaz"], 20);
  EXPECT_EQ(Object(d[0], card)["pos"], json::array({0, 0}));
  EXPECT_TRUE(HasAd(d[1], "requestRewarded")) << d[1]["ads"].dump();
  EXPECT_NE(Object(d[1], card)["pos"], json::array({0, 0}));
}

TEST_F(PlaySceneTest, AWrongAnswerFlushesItsCellsRedForAMomentAndThenTheyAreWhiteAgain) {
  // The first snapshot has no wait before it, because the tint is brief and must be caught while
  // it lasts.
  const std::vector<json> d = Run(ThroughTheMenu("Word", 1) +
                                  "type سبی\n"
                                  "dump\n"
                                  "wait 0.6\n"
                                  "dump\n");
  ASSERT_EQ(d.size(), 2u) << errors_;
  // Asserted rather than expected: without a registered miss, the colour checks below would say
  // nothing. Two letters are wrong, yet the loop covers all three cells, since the correctly
  // placed first letter flushes too.
  ASSERT_EQ(AnimCalls(d[0], "miss"), 2);
  for (const char* cell : {"(1)", "(2)", "(3)"}) {
    const std::string path = std::string(kCells) + cell;
    EXPECT_EQ(Object(d[0], path)["color"], platform::ToFieldJson(Palette::kMissTint)) << path;
    EXPECT_EQ(Object(d[1], path)["color"], platform::ToFieldJson(platform::Color::White())) << path;
    EXPECT_EQ(Object(d[1], path + "/Letter")["text"], Object(d[0], path + "/Letter")["text"]) << "letters stay";
  }
}

TEST_F(PlaySceneTest, EmptyCellsShowTheirSlotsAndAOneRowAnswerLeavesLessThanAKeyRowAboveTheKeys) {
  const std::vector<json> d = Run(ThroughTheMenu("Word", 1) + "dump\n");
  ASSERT_EQ(d.size(), 1u) << errors_;
  const json cell = Object(d[0], std::string(kCells) + "(1)");
  EXPECT_EQ(cell["shown"], true);
  EXPECT_EQ(Object(d[0], std::string(kCells) + "(1)/Fill")["shown"], true);
  // A position is the element's centre and y grows upwards, so half the size is subtracted for the
  // lower edge here and added for the keys' upper edge below.
  const double cellBottom = cell["pos"][1].get<double>() - PlayPanels::kCellSize / 2;
  const PlayPanels::Keys keys;
  // Starts far below any layout so the first visible key replaces it. If no key were shown, the
  // gap would come out huge and the upper limit below would fail.
  double keysTop = -1e9;
  for (const auto& o : d[0]["objects"])
    if (o.contains("letter") && o["shown"] == true) keysTop = std::max(keysTop, o["pos"][1].get<double>() + keys.size / 2);
  EXPECT_GT(cellBottom, keysTop) << "the cells stand clear of the keys";
  EXPECT_LE(cellBottom - keysTop, keys.size) << "no band taller than a key row";
}

TEST_F(PlaySceneTest, LeavingAPictureSceneByItsHomeControlTakesItsBannerDown) {
  for (const char* category : {"Word", "Combined"}) {
    const std::vector<json> d = Run(ThroughTheMenu(category, 1) +
                                    "dump\n"
                                    "tap Canvas/Back\n"
                                    "wait 1.5\n"
                                    "dump\n");
    ASSERT_EQ(d.size(), 2u) << errors_;
    EXPECT_TRUE(HasAd(d[0], "showBanner")) << category;
    // Rules out a banner already taken down during play, so the hide seen in the second snapshot
    // belongs to leaving. In the second pass this also relies on each run starting with an empty
    // ad record.
    EXPECT_FALSE(HasAd(d[0], "hideBanner")) << category;
    EXPECT_EQ(d[1]["scene"], "start") << category;
    EXPECT_TRUE(HasAd(d[1], "hideBanner")) << category << ": " << d[1]["ads"].dump();
  }
}

// The three play scenes, for what they share.
class EveryPlaySceneTest : public PlayRunnerTest {
 protected:
  // The proverb category plays in "game3", which has to be registered before the script can enter
  // it.
  void RegisterMore(platform::SceneManager& scenes) override { scenes.registerScene("game3", &ProverbScene::Build); }
};

TEST_F(EveryPlaySceneTest, TheNextButtonShrinksWithTheClosingWinPanelInsteadOfBouncing) {
  const std::string next = "Canvas/WinLayer/WinPanel/Card/Next";
  // Answers come from the shipped tables at index 0, matching level button 1 in each category, so
  // the test keeps working if the first level's text changes.
  const std::pair<const char*, std::string> levels[] = {{"Word", ShippedLevels::Pictures().at(0).Letters()},
                                                        {"Combined", ShippedLevels::Combined().at(0).Letters()},
                                                        {"Proverb", ShippedLevels::Proverbs().at(0).Letters()}};
  for (const auto& [category, answer] : levels) {
    // The tap takes one frame and "frames 8" eight more: 9 / 60 = 0.15 s into the close when the
    // second snapshot is taken. Changing that number moves the sample along the shrink curve and
    // can invalidate the 0.9 limit.
    const std::vector<json> d = Run(ThroughTheMenu(category, 1) + "type " + answer +
                                    "\n"
                                    "wait 2\n"
                                    "dump\n" +
                                    kNext +
                                    "frames 8\n"
                                    "dump\n"
                                    "wait 1\n"
                                    "dump\n");
    ASSERT_EQ(d.size(), 3u) << errors_;
    // Later sizes are measured against this one, so the check does not depend on the button's
    // resting scale being exactly 1.
    const double open = Object(d[0], next)["scale"][0].get<double>();
    EXPECT_GT(open, 0.99) << category << ": the button has popped in";
    // 0.15 s into the close the in-back shrink is well under way; a bounce started
    // after the close would hold the button above its size until 0.2 s.
    EXPECT_LT(Object(d[1], next)["scale"][0].get<double>(), 0.9 * open) << category;
    EXPECT_EQ(Object(d[2], next)["shown"], false) << category << ": closed";
  }
}

}  // namespace
}  // namespace kalameh::test
