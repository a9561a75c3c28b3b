// Hints and the win panel played through the headless runner, as a player would: two
// hints solve a two-letter level, the win panel opens and its coins fly, the next
// button closes it and the next level comes in; a hint without the coins for it brings
// the coin alarm and the promotion, whose install button pays the sibling reward once.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/menu/levelBtns.h"
#include "platform/object/ClassValues.h"
#include "game/play/PictureScene.h"
#include "game/play/SiblingGameSettings.h"
#include "support/DumpReading.h"
#include "support/ScriptRun.h"

namespace kalameh::test {
namespace {

using nlohmann::json;

class HintsAndWinPanelScriptTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::ClassValues::instance().ResetAll(); }

  static void BuildTwoLevelsWithAWinPanel(platform::Engine& e) {
    levelBtns::dastabandy = 1;
    PictureSceneOptions options;
    options.table = {PictureLevel(1, {"آب"}, "آبمنکت", "water.png", "آب"),
                     PictureLevel(1, {"کتاب"}, "کتابمن", "book.png", "کتاب")};
    options.winPanel = true;
    options.collaborators = true;
    options.bottomButtons = 2;
    BuildPictureScene(e, options);
  }
  std::vector<json> Run(const std::string& script) {
    const ScriptRun::Result r = ScriptRun(ScriptRun::OneScene(BuildTwoLevelsWithAWinPanel)).run(script);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.dumps;
  }
  static json Object(const json& dump, const std::string& path) { return RequireObject(dump, path); }
  static int Count(const json& array, const json& what) {
    int n = 0;
    for (const auto& e : array) n += e == what;
    return n;
  }
  static int AnimCount(const json& dump, const std::string& path, const std::string& call, const std::string& name) {
    int n = 0;
    for (const auto& a : dump["anim"]) n += a["path"] == path && a["call"] == call && a["name"] == name;
    return n;
  }
  static int FlyingCoins(const json& dump) {
    int n = 0;
    for (const auto& o : dump["objects"])
      n += o["path"].get<std::string>().rfind("Canvas/Coin (", 0) == 0 && o["shown"] == true;
    return n;
  }
};

TEST_F(HintsAndWinPanelScriptTest, TwoHintsSolveALevelAndTheWinPanelOpensAndClosesOnTheWayOn) {
  const std::vector<json> d = Run(
      "wait 2\n"
      "dump\n"
      "call gamemaneger.GetHelp\n"
      "dump\n"
      "call gamemaneger.GetHelp\n"
      "dump\n"
      "wait 1.6\n"
      "dump\n"
      "call gamemaneger.GetHelp\n"
      "call gamemaneger.nextMarhala\n"
      "dump\n"
      "wait 0.4\n"
      "dump\n"
      "wait 2\n"
      "call gamemaneger.GetHelp\n"
      "wait 2.1\n"
      "dump\n"
      "call adpelorin.inestall\n"
      "dump\n"
      "call adpelorin.inestall\n"
      "call adpelorin.adclose\n"
      "dump\n");
  ASSERT_EQ(d.size(), 9u);

  // The entrance is over: the keys are in, the panel hidden, 20 coins.
  EXPECT_EQ(d[0]["components"]["gamemaneger"]["isStageAnimating"], false);
  EXPECT_EQ(d[0]["components"]["gamemaneger"]["emtiyaz"], 20);
  EXPECT_EQ(Object(d[0], "Canvas/Keys/Key0")["shown"], true);
  EXPECT_EQ(Object(d[0], "Canvas/WinPanel/Next")["shown"], false);

  // The first hint: 10 coins, one green locked cell.
  const json& g1 = d[1]["components"]["gamemaneger"];
  EXPECT_EQ(d[1]["values"]["emtiyazmanager.emtiyaz"], 10);
  EXPECT_EQ(d[1]["prefs"]["myEmtiyaz"], 10);
  EXPECT_EQ(Count(g1["isRevealedByHelp"], true), 1);
  EXPECT_EQ(g1["num"], 1);
  EXPECT_EQ(Count(d[1]["audio"], "help"), 1);
  const int revealed = g1["isRevealedByHelp"][0] == true ? 0 : 1;
  const std::string cellPath = "Canvas/Grid/Row0/Cell (" + std::to_string(revealed + 1) + ")";
  const json cell = Object(d[1], cellPath);
  EXPECT_EQ(Object(d[1], cellPath + "/Letter")["text"], std::string(revealed == 0 ? "آ" : "ب"));
  EXPECT_EQ(cell["color"], json::array({0, 1, 0, 1}));
  EXPECT_EQ(cell["interactable"], false);

  // The second hint fills the last cell: the answer is right, the level won, the panel opens.
  const json& g2 = d[2]["components"]["gamemaneger"];
  EXPECT_EQ(g2["CurrenState"], "WinGame");
  EXPECT_EQ(d[2]["values"]["emtiyazmanager.emtiyaz"], 5);  // 0, then the first win's 5
  EXPECT_EQ(d[2]["prefs"]["level"], 1);
  EXPECT_EQ(Count(d[2]["audio"], "win"), 1);
  EXPECT_EQ(Object(d[2], "Canvas/WinPanel/Next")["shown"], true);
  EXPECT_EQ(Object(d[2], "Canvas/WinPanel/Next")["scale"], json::array({0, 0}));
  const json& panel = d[2]["components"]["WinPanelAnimation"];
  EXPECT_EQ(panel["flyingCoinCount"], 5);
  EXPECT_EQ(panel["enableButtonPulse"], true);
  EXPECT_FLOAT_EQ(panel["buttonScale"][0].get<float>(), detail::kButtonScale.x);

  // 1.6 s on: the button is in and pulsing, the reward's coin has left as five coins.
  EXPECT_EQ(FlyingCoins(d[3]), 5);
  EXPECT_EQ(Object(d[3], "Canvas/WinPanel/Reward/Coin")["shown"], false);
  const float buttonX = Object(d[3], "Canvas/WinPanel/Next")["scale"][0].get<float>();
  EXPECT_GE(buttonX, detail::kButtonScale.x);
  EXPECT_LE(buttonX, detail::kButtonScale.x * 1.04f);
  EXPECT_TRUE(d[3]["log"].empty());

  // A hint after the win is refused; the next button starts the closing.
  EXPECT_EQ(d[4]["values"]["emtiyazmanager.emtiyaz"], 5);
  EXPECT_EQ(Count(d[4]["audio"], "help"), 0);
  EXPECT_EQ(d[4]["components"]["gamemaneger"]["CurrenState"], "WinGame");
  EXPECT_EQ(Object(d[4], "Canvas/WinPanel/Next")["shown"], true);

  // Closed and hidden: the next level comes in.
  const json& g5 = d[5]["components"]["gamemaneger"];
  EXPECT_EQ(Object(d[5], "Canvas/WinPanel/Next")["shown"], false);
  EXPECT_EQ(g5["CurrenState"], "InGame");
  EXPECT_EQ(g5["Level"], 1);
  EXPECT_EQ(g5["isStageAnimating"], true);
  EXPECT_EQ(g5["shemareshClick"], 2);
  EXPECT_GT(FlyingCoins(d[5]), 0);  // coins in flight land on their own

  // Five coins buy no hint: the alarm, then the promotion 2 s later; nothing charged.
  EXPECT_EQ(d[6]["values"]["emtiyazmanager.emtiyaz"], 5);
  EXPECT_EQ(AnimCount(d[6], "Canvas/Alarm", "Play", "alarm"), 1);
  EXPECT_EQ(AnimCount(d[6], "Canvas/Promotion", "SetTrigger", "adin"), 1);
  EXPECT_EQ(Count(d[6]["components"]["gamemaneger"]["isRevealedByHelp"], true), 0);
  EXPECT_EQ(FlyingCoins(d[6]), 0);

  // The install button opens the sibling game's Bazaar page and pays 50 once, unsaved.
  const std::string link = std::string("bazaar://details?id=") + SiblingGameSettings::kDefaultPackage +
                           " com.farsitel.bazaar";
  EXPECT_EQ(d[7]["intents"], json::array({link}));
  EXPECT_EQ(d[7]["values"]["emtiyazmanager.emtiyaz"], 55);
  EXPECT_EQ(d[7]["prefs"]["myEmtiyaz"], 55);
  EXPECT_EQ(d[7]["prefs"]["adpelorin"], 1);
  EXPECT_EQ(AnimCount(d[7], "Canvas/CoinGain", "Play", "animads"), 1);
  EXPECT_EQ(d[8]["intents"], json::array({link}));
  EXPECT_EQ(d[8]["values"]["emtiyazmanager.emtiyaz"], 55);
  EXPECT_EQ(AnimCount(d[8], "Canvas/Promotion", "SetTrigger", "adout"), 1);
}

}  // namespace
}  // namespace kalameh::test
