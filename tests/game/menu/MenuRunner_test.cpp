// The menu's main path played through the headless runner, as a player would: switch the
// music off, try a store link without the store app, pick the combined-pictures category,
// land on the page of the current level, and start level 37.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/menu/MainMenuAnimation.h"
#include "game/menu/SweepContoroller.h"
#include "game/menu/levelBtns.h"
#include "game/menu/rate.h"
#include "game/menu/settingMenu.h"
#include "game/menu/start.h"
#include "platform/object/ClassValues.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/DumpReading.h"
#include "support/ScriptRun.h"

namespace kalameh::test {

namespace {
using nlohmann::json;
using platform::Engine;
using platform::GameObject;

// A text script drives the whole menu without a display: it sets a preference, taps objects by
// their path and writes JSON dumps, which the test then compares with the expected state. The
// builders below supply the three scenes the script passes through, with buttons bound to the real
// menu components by operation name. Control goes from the menu scene through the level page to
// the game scene, and the category and level chosen on the way are carried in class-wide values.
GameObject& Canvas(Engine& e) {
  GameObject& canvas = e.CreateUIObject("Canvas");
  canvas.AddComponent<platform::Canvas>().setPointerReceiver(true);
  canvas.rectTransform()->setSizeDelta({1080, 1920});
  return canvas;
}

// The operation is given as a string, so it must match the name the target component registers.
// The size gives the button an area that a tap can hit.
GameObject& BoundButton(Engine& e, GameObject& parent, const std::string& name, platform::Vec2 at,
                        platform::Component& target, const std::string& operation) {
  GameObject& b = e.CreateUIObject(name, &parent);
  b.rectTransform()->setAnchoredPosition(at);
  b.rectTransform()->setSizeDelta({200, 100});
  b.AddComponent<platform::Image>();
  b.AddComponent<platform::Button>().onClick.AddBinding(target, operation);
  return b;
}

void BuildMenu(Engine& e) {
  GameObject& canvas = Canvas(e);
  canvas.AddComponent<platform::AudioSource>();
  auto& menu = canvas.AddComponent<start>();
  menu.btnsClickPlay = platform::AudioClip("click");
  auto& links = canvas.AddComponent<rate>();
  auto& animation = canvas.AddComponent<MainMenuAnimation>();
  BoundButton(e, canvas, "Word", {0, 200}, menu, "shoroo");
  BoundButton(e, canvas, "Combined", {0, 0}, menu, "modern");
  BoundButton(e, canvas, "Rate", {-300, -600}, links, "getRateToGame");
  GameObject& panel = e.CreateUIObject("Settings", &canvas);
  auto& settings = panel.AddComponent<settingMenu>();
  settings.imgMusicroshan = platform::Picture::File("music_on.png");
  settings.imgMusicMute = platform::Picture::File("music_off.png");
  settings.btnMusicclick = BoundButton(e, panel, "Music", {300, -600}, settings, "sedaMusice")
                               .GetComponent<platform::Button>();
  animation.settingsPanel = panel;
  animation.settingsPanelRect = panel.rectTransform();
  // These lookups need the Word and Combined buttons, so they must come after the BoundButton
  // calls that create them.
  animation.wordButton = canvas.Find("Word")->rectTransform();
  animation.combinedButton = canvas.Find("Combined")->rectTransform();
}

void BuildLevelPage(Engine& e) {
  GameObject& canvas = Canvas(e);
  GameObject& pages = e.CreateUIObject("Pages", &canvas);
  auto& sweep = canvas.AddComponent<SweepContoroller>();
  sweep.levelpagesRect = pages.rectTransform();
  // 174 buttons at 21 to a page fill 8 pages and leave 6 for the ninth.
  sweep.maxpage = 9;
  // Equal and opposite to the 1080 between pages in the button positions below, so one step brings
  // the next page into view.
  sweep.pagestep = {-1080, 0, 0};
  sweep.tweenTime = 0.4f;
  sweep.imgluck = platform::Picture::File("lock.png");
  for (int i = 0; i < 174; ++i) {
    GameObject& b = e.CreateUIObject("Level " + std::to_string(i + 1), &pages);
    // Level 37 has i = 36, so page 1 and place 15: column 1 of row 2, at x = 1080 + 140 - 420 =
    // 800 and y = 300 - 320 = -20.
    const int page = i / 21, place = i % 21;
    b.rectTransform()->setAnchoredPosition({page * 1080.0f + (place % 7) * 140.0f - 420, 300 - (place / 7) * 160.0f});
    b.rectTransform()->setSizeDelta({120, 120});
    b.AddComponent<platform::Image>().setPicture(platform::Picture::File("level.png"));
    b.AddComponent<platform::Button>();
    b.AddComponent<levelBtns>().Id = i + 1;
    sweep.allBtnLevel.push_back(&b);
  }
}

// The names must be those the menu code loads for category 2; the game scene is only a canvas,
// since the test checks just that it was reached.
void RegisterScenes(platform::SceneManager& scenes) {
  scenes.registerScene("start", BuildMenu);
  scenes.registerScene("level2", BuildLevelPage);
  scenes.registerScene("game2", [](Engine& e) { Canvas(e); });
}

json Object(const json& dump, const std::string& path) { return RequireObject(dump, path); }

// Both level and text must match exactly, but the line may stand anywhere in the log.
bool Logged(const json& dump, const std::string& level, const std::string& text) {
  for (const json& line : dump["log"])
    if (line["level"] == level && line["text"] == text) return true;
  return false;
}
}  // namespace

TEST(MenuRunnerTest, ThePlayerSwitchesMusicOffPicksCombinedPicturesAndStartsLevel37) {
  // This test does not use MenuFixture, so it must clear the class-wide values itself, or a
  // category left by an earlier test would carry over.
  platform::ClassValues::instance().ResetAll();
  // The preference comes first so that progress is in place before the level page reads it.
  // Intents are made to fail before Rate is tapped, and the second wait leaves time for the level
  // page to load and settle.
  const std::string script =
      "pref level2 int 40\n"
      "wait 1\n"
      "tap Canvas/Settings/Music\n"
      "intents fail\n"
      "tap Canvas/Rate\n"
      "dump\n"
      "tap Canvas/Combined\n"
      "wait 1\n"
      "dump\n"
      "tap Canvas/Pages/Level 37\n"
      "dump\n";
  const ScriptRun::Result run = ScriptRun(RegisterScenes).run(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const std::vector<json>& dumps = run.dumps;
  // Stops here if a dump is absent, since the lines below index all three.
  ASSERT_EQ(dumps.size(), 3u);

  const json& menu = dumps[0];
  // The stored preference and the component's own field must both have changed.
  EXPECT_EQ(menu["prefs"]["sedamusic"], 0);
  EXPECT_EQ(menu["components"]["settingMenu"]["sedamusic"], 0);
  EXPECT_EQ(Object(menu, "Canvas/Settings/Music")["picture"], "music_off.png");
  EXPECT_EQ(menu["intents"], json::array({std::string("myket://comment?id=") + "ir.kalameh.wordgame -"}));
  EXPECT_TRUE(Logged(menu, "info", "bazaar or myket nasb nist!"));
  // A failed store link must leave the player in the menu.
  EXPECT_EQ(menu["scene"], "start");

  const json& page = dumps[1];
  EXPECT_EQ(page["scene"], "level2");
  EXPECT_EQ(page["values"]["start.dastabandy"], 2);
  EXPECT_EQ(page["values"]["levelBtns.dastabandy"], 2);
  EXPECT_EQ(page["audio"], json::array({"click"}));
  // Pages count from 1 here: page 2 holds levels 22 to 42, and so the current level.
  EXPECT_EQ(page["components"]["SweepContoroller"]["currentPage"], 2);
  EXPECT_EQ(page["components"]["SweepContoroller"]["level2"], 40);
  EXPECT_EQ(Object(page, "Canvas/Pages/Level 37")["levelId"], 37);
  // With a stored progress of 40, level 41 is the last open one and level 42 the first locked one.
  // Both are on page 2, so the border is checked on the page in view.
  EXPECT_EQ(Object(page, "Canvas/Pages/Level 41")["interactable"], true);
  EXPECT_EQ(Object(page, "Canvas/Pages/Level 42")["interactable"], false);
  EXPECT_EQ(Object(page, "Canvas/Pages/Level 42")["picture"], "lock.png");

  const json& game = dumps[2];
  EXPECT_EQ(game["scene"], "game2");
  EXPECT_EQ(game["values"]["levelBtns.levelbtn"], 37);
  EXPECT_EQ(game["values"]["levelBtns.levelbtn2"], 37);
}

}  // namespace kalameh::test
