// A proverb played through the headless runner, the way a script drives the game: typing
// with a hint, the next level, and a reveal, on the fixture proverb scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ProverbTestScene.h"
#include "platform/object/ClassValues.h"
#include "support/ScriptRun.h"

namespace kalameh::test {

using nlohmann::json;

namespace {

std::vector<json> ObjectsUnder(const json& dump, const std::string& prefix) {
  std::vector<json> out;
  for (const auto& o : dump["objects"])
    if (const std::string path = o["path"]; path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos)
      out.push_back(o);
  return out;
}

}  // namespace

TEST(ProverbRunnerTest, AScriptPlaysAProverbWithAHintThenRevealsTheNext) {
  platform::ClassValues::instance().ResetAll();
  headless::RunnerOptions options;
  options.seed = 42;
  // Level 0 is "باد". Whether the hint lands on a typed cell or on the empty last one,
  // the last letter typed after it finishes the proverb or changes nothing.
  const std::string script =
      "pref myEmtiyaz int 100\n"
      "wait 1.5\n"
      "dump\n"
      "type با\n"
      "call gamemaneger3.GetHelp\n"
      "dump\n"
      "type د\n"
      "dump\n"
      "tap Canvas/WinPanel/Next\n"
      "wait 1.5\n"
      "call gamemaneger3.helpjavab\n"
      "dump\n";
  // The scene goes while the runner's services are still there for its last callbacks.
  const ScriptRun::Result run =
      ScriptRun(ScriptRun::OneScene([](platform::Engine& e) { BuildProverbScene(e, {}); }), options)
          .afterCommands(ScriptRun::EndTheScene)
          .run(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<json>& d = run.dumps;
  ASSERT_EQ(d.size(), 4u);

  // The level has come in: twelve lettered keys shown, three empty cells.
  const json& start = d[0]["components"]["gamemaneger3"];
  EXPECT_EQ(start["CurrenState"], "InGame");
  EXPECT_EQ(start["Level"], 0);
  EXPECT_EQ(start["GetAnswer"], json::parse(R"(["","",""])"));
  std::size_t lettered = 0;
  for (const auto& key : ObjectsUnder(d[0], "Canvas/Keys/Key"))
    if (key.contains("letter") && key["shown"] == true && !key["letter"].get<std::string>().empty()) ++lettered;
  EXPECT_EQ(lettered, 12u);
  std::vector<json> cells = ObjectsUnder(d[0], "Canvas/Grid/Row0/CellTemplate (");
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0]["id"], 0);

  // After the hint: 10 coins spent and one cell locked, unless it finished the proverb.
  const json& hinted = d[1]["components"]["gamemaneger3"];
  if (hinted["CurrenState"] == "InGame") {
    EXPECT_EQ(d[1]["values"]["emtiyazmanager.emtiyaz"], 90);
    std::size_t green = 0;
    for (const auto& cell : ObjectsUnder(d[1], "Canvas/Grid/Row0/CellTemplate ("))
      if (cell["color"] == json::parse("[0,1,0,1]")) ++green;
    EXPECT_EQ(green, 1u);
  }
  const json& audio = d[1]["audio"];
  EXPECT_NE(std::find(audio.begin(), audio.end(), "help"), audio.end());

  // Solved: 5 coins for the first solution, the progress and the list advanced.
  const json& won = d[2]["components"]["gamemaneger3"];
  EXPECT_EQ(won["CurrenState"], "WinGame");
  EXPECT_EQ(won["Level"], 1);
  EXPECT_EQ(d[2]["values"]["emtiyazmanager.emtiyaz"], 95);
  EXPECT_EQ(d[2]["prefs"]["level3"], 1);
  EXPECT_EQ(d[2]["prefs"]["Proverb_Completed_Levels"], "0");
  EXPECT_TRUE(ObjectsUnder(d[2], "Canvas/Grid/Row0/CellTemplate (").empty());

  // The next level, revealed: 60 spent, 5 paid, recorded like a typed solution.
  const json& revealed = d[3]["components"]["gamemaneger3"];
  EXPECT_EQ(revealed["CurrenState"], "WinGame");
  EXPECT_EQ(revealed["Level"], 2);
  EXPECT_EQ(d[3]["values"]["emtiyazmanager.emtiyaz"], 40);
  EXPECT_EQ(d[3]["prefs"]["level3"], 2);
  EXPECT_EQ(d[3]["prefs"]["Proverb_Completed_Levels"], "0,1");
  EXPECT_EQ(d[3]["prefs"]["shemareshClick"], 2);
  bool answerShown = false;
  for (const auto& o : d[3]["objects"]) answerShown = answerShown || (o["path"] == "Canvas/Answer" && o["text"] == "proverb 1");
  EXPECT_TRUE(answerShown);
}

}  // namespace kalameh::test
