// The main road of a picture level played through the headless runner, as a player
// would: a wrong answer, cells taken back, the right answer, the next level.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/menu/levelBtns.h"
#include "platform/object/ClassValues.h"
#include "game/play/PictureScene.h"
#include "support/DumpReading.h"
#include "support/ScriptRun.h"

namespace kalameh::test {
namespace {

using nlohmann::json;

class PicturePlayScriptTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::ClassValues::instance().ResetAll(); }

  static void BuildTwoLevels(platform::Engine& e) {
    levelBtns::dastabandy = 1;  // as the main menu and the level page leave it
    PictureSceneOptions options;
    options.table = {PictureLevel(1, {"کتاب"}, "کتابمن", "book.png", "کتاب"),
                     PictureLevel(1, {"آب", "من"}, "آبمنکت", "water.png", "آب من")};
    BuildPictureScene(e, options);
  }
  std::vector<json> Run(const std::string& script) {
    const ScriptRun::Result r = ScriptRun(ScriptRun::OneScene(BuildTwoLevels)).run(script);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.dumps;
  }
  static json Object(const json& dump, const std::string& path) { return RequireObject(dump, path); }
  static int Count(const json& array, const json& what) {
    int n = 0;
    for (const auto& e : array) n += e == what;
    return n;
  }
  static bool HasLog(const json& dump, const std::string& level, const std::string& text) {
    for (const auto& l : dump["log"])
      if (l["level"] == level && l["text"] == text) return true;
    return false;
  }
};

TEST_F(PicturePlayScriptTest, APlayerSolvesALevelAfterAMistakeAndGoesOn) {
  const std::vector<json> d = Run(
      "wait 2\n"
      "dump\n"
      "type کتبا\n"
      "dump\n"
      "tap Canvas/Grid/Row0/Cell (3)\n"
      "tap Canvas/Grid/Row0/Cell (4)\n"
      "dump\n"
      "type اب\n"
      "dump\n"
      "call gamemaneger.nextMarhala\n"
      "dump\n");
  ASSERT_EQ(d.size(), 5u);

  // The level start: level 1 in Persian digits, four empty cells, six lettered keys.
  const json& game0 = d[0]["components"]["gamemaneger"];
  EXPECT_EQ(game0["Level"], 0);
  EXPECT_EQ(game0["CurrenState"], "InGame");
  EXPECT_EQ(game0["NumChar"], 4);
  EXPECT_EQ(game0["Answer"], json::array({"کتاب"}));
  EXPECT_EQ(game0["shemareshClick"], 1);
  EXPECT_EQ(d[0]["prefs"]["shemareshClick"], 1);
  EXPECT_EQ(Object(d[0], "Canvas/Caption")["text"], "مرحله ۱");
  EXPECT_EQ(Object(d[0], "Canvas/Keys/Key0")["letter"], "ک");
  EXPECT_EQ(Object(d[0], "Canvas/Keys/Key5")["letter"], "ن");
  EXPECT_EQ(Object(d[0], "Canvas/Grid/Row0/Cell (4)")["id"], 3);
  EXPECT_EQ(d[0]["values"]["emtiyazmanager.chakoshTedad"], 5);

  // Two letters swapped: two misses and two wrong sounds, the letters stay.
  const json& game1 = d[1]["components"]["gamemaneger"];
  EXPECT_EQ(game1["GetAnswer"], json::array({"ک", "ت", "ب", "ا"}));
  EXPECT_EQ(game1["num"], 4);
  EXPECT_EQ(game1["CurrenState"], "InGame");
  EXPECT_EQ(Count(d[1]["audio"], "wrong"), 2);
  EXPECT_EQ(Count(d[1]["audio"], "click"), 4);
  int misses = 0;
  for (const auto& a : d[1]["anim"]) misses += a["name"] == "miss" && a["call"] == "SetTrigger";
  EXPECT_EQ(misses, 2);
  EXPECT_EQ(Object(d[1], "Canvas/Keys/Key0")["shown"], false);

  // The two cells given back: their keys show again.
  const json& game2 = d[2]["components"]["gamemaneger"];
  EXPECT_EQ(game2["GetAnswer"], json::array({"ک", "ت", "", ""}));
  EXPECT_EQ(game2["num"], 2);
  EXPECT_EQ(Count(d[2]["audio"], "clean"), 2);
  EXPECT_EQ(Object(d[2], "Canvas/Keys/Key2")["shown"], true);
  EXPECT_EQ(Object(d[2], "Canvas/Grid/Row0/Cell (3)")["text"], json());

  // The right answer: the overlay, five coins, the frontier moves, the keys come back.
  const json& game3 = d[3]["components"]["gamemaneger"];
  EXPECT_EQ(game3["CurrenState"], "WinGame");
  EXPECT_EQ(game3["Level"], 1);
  EXPECT_EQ(game3["answerChecked"], true);
  EXPECT_EQ(d[3]["prefs"]["level"], 1);
  EXPECT_EQ(d[3]["prefs"]["myEmtiyaz"], 25);
  EXPECT_EQ(d[3]["values"]["emtiyazmanager.emtiyaz"], 25);
  EXPECT_EQ(Count(d[3]["audio"], "win"), 1);
  EXPECT_TRUE(HasLog(d[3], "warning", "DailyMissionManager در صحنه یافت نشد! ماموریت روزانه ثبت نشد."));
  EXPECT_EQ(Object(d[3], "Canvas/Overlay/Picture")["picture"], "book.png");
  EXPECT_EQ(Object(d[3], "Canvas/Overlay/Answer")["text"], "کتاب");
  EXPECT_EQ(Object(d[3], "Canvas/Help")["interactable"], false);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Object(d[3], "Canvas/Keys/Key" + std::to_string(k))["shown"], true) << k;
  for (const auto& o : d[3]["objects"])  // the cells are gone; only the hidden template is left
    EXPECT_TRUE(!o.contains("id") || o["path"] == "Canvas/Cell") << o["path"];

  // The next level, started in place.
  const json& game4 = d[4]["components"]["gamemaneger"];
  EXPECT_EQ(game4["CurrenState"], "InGame");
  EXPECT_EQ(game4["Answer"], json::array({"آب", "من"}));
  EXPECT_EQ(game4["NumChar"], 4);
  EXPECT_EQ(game4["shemareshClick"], 2);
  EXPECT_EQ(d[4]["prefs"]["shemareshClick"], 2);
  EXPECT_EQ(Object(d[4], "Canvas/Caption")["text"], "مرحله ۲");
  EXPECT_EQ(Object(d[4], "Canvas/Question")["picture"], "water.png");
  EXPECT_EQ(Object(d[4], "Canvas/Help")["interactable"], true);
  EXPECT_EQ(Object(d[4], "Canvas/Keys/Key0")["letter"], "آ");
}

}  // namespace
}  // namespace kalameh::test
