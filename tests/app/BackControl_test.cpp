// The back key over the game's real scenes, through the runner's `back`: it presses the
// close control of the panel on top, exactly as the player's tap on it would (the same
// sounds, motion, saves and scene afterwards); with no panel open it takes the scene's
// way back; on the menu with nothing open it changes nothing at all.

#include <cmath>
#include <string>

#include "game/scenes/PlayRunner.h"
#include "game/scenes/ProverbScene.h"
#include "journeys/ShippedLevels.h"

namespace kalameh::test {
namespace {

using nlohmann::json;

class BackControlTest : public PlayRunnerTest {
 protected:
  void RegisterMore(platform::SceneManager& scenes) override { scenes.registerScene("game3", &ProverbScene::Build); }

  // Where two dumps differ in what the player sees and what the game did (the scene, the
  // saves, sounds, animation calls, ads, store links, every object), or "" when nowhere.
  static std::string Difference(const json& a, const json& b) {
    for (const char* part : {"scene", "prefs", "audio", "anim", "ads", "intents"})
      if (a[part] != b[part]) return std::string(part) + ": " + a[part].dump() + " against " + b[part].dump();
    const json& left = a["objects"];
    const json& right = b["objects"];
    if (left.size() != right.size()) return "the number of objects";
    for (std::size_t i = 0; i < left.size(); ++i)
      if (left[i] != right[i]) return "object " + left[i].dump() + " against " + right[i].dump();
    return "";
  }

  // A control a finger could reach now: shown, with its centre on the screen.
  static bool OnScreen(const json& dump, const std::string& path) {
    const json o = ObjectAt(dump, path);
    if (o.is_null() || o["shown"] != true) return false;
    return std::abs(o["pos"][0].get<double>()) <= 540 && std::abs(o["pos"][1].get<double>()) <= 960;
  }
};

const std::string kMenuIn = "wait 1.5\n";
const std::string kMenuSettings = "tap Canvas/Settings\nwait 1\n";

std::string PlaySettings(const std::string& category) { return ThroughTheMenu(category, 1) + "tap Canvas/Settings\nwait 1\n"; }

// The combined pictures' level 3 is won, and the coin panel opens as index 3 starts.
std::string CoinNoticeOpen() {
  return "pref level2 int 5\n" + ThroughTheMenu("Combined", 3) + "type " + ShippedLevels::Combined().at(2).Letters() +
         "\nwait 2\ntap Canvas/WinLayer/WinPanel/Card/Next\nwait 2\n";
}

struct BackCase {
  const char* what;
  std::string script;   // leaves the panel open (or the scene with none)
  std::string control;  // what back must press: the panel's close, or the scene's way back
};

TEST_F(BackControlTest, BackPressesTheTopmostOpenPanelsCloseOrElseTheScenesWayBackAsATapWould) {
  const BackCase cases[] = {
      {"the menu's missions", kMenuIn + "tap Canvas/DailyMission\nwait 1\n", "Canvas/Missions/Panel/Card/Close"},
      {"the menu's calendar", kMenuIn + "tap Canvas/DailyReward\nwait 1\n", "Canvas/Calendar/Panel/Card/Close"},
      {"the menu's settings", kMenuIn + kMenuSettings, "Canvas/SettingsMenu/Panel/Card/Close"},
      // Help opens over the settings: back closes help, and the settings stay open.
      {"the help over the settings",
       kMenuIn + kMenuSettings + "tap Canvas/SettingsMenu/Panel/Card/HelpButton\nwait 1\n", "Canvas/Help/Page/Card/Close"},
      {"a picture level's settings", PlaySettings("Word"), "Canvas/SettingsMenu/Panel/Card/Close"},
      {"a proverb's settings", PlaySettings("Proverb"), "Canvas/SettingsMenu/Panel/Card/Close"},
      {"the promotion", "pref myEmtiyaz int 5\n" + ThroughTheMenu("Word", 1) + "tap Canvas/Hint\nwait 3\n",
       "Canvas/Promotion/Panel/Card/Close"},
      {"the update prompt", "pref level int 600\n" + kMenuIn + "tap Canvas/Word\nwait 1\nload game\nwait 2\n",
       "Canvas/UpdatePrompt/Panel/Card/Menu"},
      {"the coin notice", CoinNoticeOpen(), "Canvas/CoinNotice/Panel/Card/Later"},
      {"a picture level with nothing open", ThroughTheMenu("Word", 1), "Canvas/Back"},
      {"a proverb with nothing open", ThroughTheMenu("Proverb", 1), "Canvas/Back"},
      {"a level page", kMenuIn + "tap Canvas/Word\nwait 1.5\n", "Canvas/Back"},
  };
  for (const BackCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<json> tapped = Run(c.script + "dump\ntap " + c.control + "\nwait 1\ndump\n");
    const std::vector<json> backed = Run(c.script + "dump\nback\nwait 1\ndump\n");
    ASSERT_EQ(tapped.size(), 2u) << errors_;
    ASSERT_EQ(backed.size(), 2u) << errors_;
    ASSERT_TRUE(OnScreen(backed[0], c.control)) << "the control is not open to a tap before back";
    EXPECT_FALSE(OnScreen(backed[1], c.control)) << "back left the control where a tap reaches it";
    EXPECT_EQ(Difference(backed[1], tapped[1]), "");
  }
}

TEST_F(BackControlTest, OnTheMenuWithNothingOpenBackChangesNothing) {
  const BackCase cases[] = {
      {"the menu as it opens", kMenuIn, ""},
      {"the menu once back has closed its missions", kMenuIn + "tap Canvas/DailyMission\nwait 1\nback\nwait 1\n", ""},
      {"the menu once back has closed the help and then the settings",
       kMenuIn + kMenuSettings + "tap Canvas/SettingsMenu/Panel/Card/HelpButton\nwait 1\nback\nwait 1\nback\nwait 1\n", ""},
  };
  for (const BackCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<json> stood = Run(c.script + "dump\nframes 1\nwait 1\ndump\n");
    const std::vector<json> backed = Run(c.script + "dump\nback\nwait 1\ndump\n");
    ASSERT_EQ(backed.size(), 2u) << errors_;
    ASSERT_EQ(stood.size(), 2u) << errors_;
    EXPECT_EQ(backed[0]["scene"], "start");
    EXPECT_EQ(Difference(backed[0], stood[0]), "");
    EXPECT_EQ(Difference(backed[1], stood[1]), "");
  }
}

}  // namespace
}  // namespace kalameh::test
