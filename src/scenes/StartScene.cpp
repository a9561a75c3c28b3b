/*
 * Builds the main menu: the top row, the logo, the category and daily buttons, and the settings
 * and help overlays. Build first creates the controller and the animation on one object, then
 * passes both to each helper through a Menu. The helpers create their controls, bind them to named
 * operations, and store the rectangles of the moving parts in the animation. The two overlays are
 * built in full and then hidden, so opening one only has to show what already exists.
 */
#include "scenes/StartScene.h"

#include "menu/MainMenuAnimation.h"
#include "menu/animhelpMenu.h"
#include "menu/rate.h"
#include "menu/settingMenu.h"
#include "menu/start.h"
#include "platform/anim/Animator.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "scenes/Palette.h"
#include "scenes/SceneCommon.h"
#include "scenes/SceneKit.h"

namespace kalameh {

namespace {

using platform::Button;
using platform::GameObject;

// What the helpers share while the scene is built. It holds references only, and kit is a local of
// Build, so a Menu must not be kept after Build returns.
struct Menu {
  SceneKit& kit;
  GameObject& canvas;
  start& controller;
  MainMenuAnimation& animation;
};

// A button that also plays the menu's click.
Button& Clicky(Menu& m, Button& button) {
  SceneKit::Bind(button, m.controller, "sedaBtnClickPlay");
  SceneCommon::Bouncy(button);
  return button;
}

void TopRow(Menu& m) {
  Button& settings = m.kit.EmojiButton("Settings", m.canvas, {430, 850}, 130, Palette::kPanel, "⚙️");
  SceneKit::Bind(settings, m.animation, "OpenSettings");
  Clicky(m, settings);
  Button& quit = m.kit.EmojiButton("Quit", m.canvas, {-430, 850}, 130, Palette::kPanel, "🚪");
  // Quit is bound to khroog alone and does not pass through Clicky, so it lacks the click that the
  // settings button plays.
  SceneKit::Bind(quit, m.controller, "khroog");
  SceneCommon::Bouncy(quit);
  m.animation.settingsButton = settings.gameObject().rectTransform();
  m.animation.closeButton = quit.gameObject().rectTransform();
  SceneCommon::CoinCounter(m.kit, m.canvas, {0, 850});
}

void Logo(Menu& m) {
  GameObject& logo = m.kit.Group("Logo", m.canvas, {0, 560}, {700, 300});
  m.kit.Emoji("Puzzle", logo, {0, 70}, 170, "🧩");
  m.kit.Caption("Name", logo, {0, -90}, {700, 140}, "کلمه", Palette::kTitle + 40, Palette::kAccent);
  m.animation.logo = logo.rectTransform();
}

// One loop builds the three buttons from a table. The rows are 180 apart and each button is 150
// high, which leaves a gap of 30: the first ends at 175 and the second starts at 145.
void Categories(Menu& m) {
  struct Choice {
    const char* name;
    float y;
    const char* caption;
    const char* operation;
    const char* icon;
    // A pointer to member, so each row can name the animation field that receives its button's
    // rectangle.
    platform::Ref<platform::RectTransform> MainMenuAnimation::*slot;
  };
  // The first column becomes the object's name, and the test scripts tap these buttons by path, as
  // in Canvas/Word; a renamed row breaks them.
  const Choice choices[] = {
      {"Word", 250, "تصویر به کلمه", "shoroo", "🖼️", &MainMenuAnimation::wordButton},
      {"Combined", 70, "تصاویر ترکیبی", "modern", "🧩", &MainMenuAnimation::combinedButton},
      {"Proverb", -110, "ضرب‌المثل", "zarbolmasal", "📜", &MainMenuAnimation::proverbButton},
  };
  for (const Choice& c : choices) {
    Button& b = m.kit.IconButton(c.name, m.canvas, {0, c.y}, {760, 150}, Palette::kPrimary, c.icon, c.caption,
                                 Palette::kHeading);
    SceneKit::Bind(b, m.controller, c.operation);
    SceneCommon::Bouncy(b);
    m.animation.*c.slot = b.gameObject().rectTransform();
  }
}

// Each button is 370 wide and centred 195 from the middle, so its inner edge lies at 10 and the
// pair is 20 apart.
void DailyButtons(Menu& m) {
  Button& mission = m.kit.IconButton("DailyMission", m.canvas, {195, -330}, {370, 140}, Palette::kGood, "🎯",
                                     "مأموریت‌ها", Palette::kBody);
  Button& reward = m.kit.IconButton("DailyReward", m.canvas, {-195, -330}, {370, 140}, Palette::kAccent, "🎁",
                                    "جایزه روزانه", Palette::kBody);
  Clicky(m, mission);
  Clicky(m, reward);
  m.animation.dailyMissionButton = mission.gameObject().rectTransform();
  m.animation.dailyRewardButton = reward.gameObject().rectTransform();
}

// A toggle shows its state as its own picture, which the settings switch changes.
Button& Toggle(Menu& m, GameObject& panel, const char* name, platform::Vec2 pos, const char* on) {
  GameObject& box = m.kit.Box(name, panel, pos, {170, 170}, platform::Color::White());
  box.GetComponent<platform::Image>()->setPicture(platform::Picture::Emoji(on));
  return box.AddComponent<Button>();
}

// The help screen hangs from the main canvas, while the button that opens it goes into panel, the
// settings card. Its sorting order of 20 puts it above the settings, which use 10, so help can
// open over them and leave them open beneath when it closes.
void Help(Menu& m, GameObject& panel) {
  GameObject& help = m.kit.Group("Help", m.canvas, {0, 0}, SceneKit::kScreen);
  help.AddComponent<platform::Canvas>().setSortingOrder(20);
  help.GetComponent<platform::Canvas>()->setOverrideSorting(true);
  help.GetComponent<platform::Canvas>()->setPointerReceiver(true);
  GameObject& page = m.kit.Group("Page", help, {0, 0}, SceneKit::kScreen);
  m.kit.Backdrop(page, Palette::kBackdrop);
  GameObject& card = m.kit.Box("Card", page, {0, 0}, {880, 900}, Palette::kPanelLight);
  m.kit.Caption("Text", card, {0, 80}, {780, 600},
                "به تصویر نگاه کن و کلمه‌اش را با حروف پایین صفحه بساز. با سکه می‌توانی راهنمایی بگیری.",
                Palette::kBody, Palette::kTextDark);
  // The animator sits on the outer object, which stays active, and its triggers switch only the
  // Page child. Both triggers find that child by name, so the name given to the group above must
  // match.
  auto& animator = help.AddComponent<platform::Animator>();
  animator.onTrigger("help1", platform::Animator::Show("Page", true));
  animator.onTrigger("help2", platform::Animator::Show("Page", false));
  auto& helper = help.AddComponent<animhelpMenu>();
  // Close lies inside the page and HelpButton inside the settings card, yet both call the same
  // helper.
  SceneKit::Bind(m.kit.Button("Close", card, {0, -340}, {300, 120}, Palette::kPrimary, "باشه"), helper, "helpclose");
  SceneKit::Bind(m.kit.Button("HelpButton", panel, {0, -290}, {560, 120}, Palette::kPrimary, "راهنما"), helper, "helpClick");
  page.SetActive(false);
}

void Settings(Menu& m) {
  // The switches live on an object that stays shown, so a saved "music off" applies as
  // the menu opens; the panel under it is what opens and closes.
  GameObject& holder = m.kit.Group("SettingsMenu", m.canvas, {0, 0}, SceneKit::kScreen);
  auto& canvas = holder.AddComponent<platform::Canvas>();
  canvas.setOverrideSorting(true);
  canvas.setSortingOrder(10);
  canvas.setPointerReceiver(true);
  GameObject& panel = m.kit.Group("Panel", holder, {0, 0}, SceneKit::kScreen);
  m.kit.Backdrop(panel, Palette::kBackdrop);
  GameObject& card = m.kit.Box("Card", panel, {0, 0}, {880, 1100}, Palette::kPanel);
  m.kit.Caption("Title", card, {0, 450}, {700, 110}, "تنظیمات", Palette::kHeading);
  // The settings component goes on the holder and not on the panel, because hiding the panel must
  // not switch it off.
  auto& settings = holder.AddComponent<settingMenu>();
  settings.imgMusicroshan = platform::Picture::Emoji("🎵");
  settings.imgMusicMute = platform::Picture::Emoji("🔇");
  settings.imgSoundroshan = platform::Picture::Emoji("🔊");
  settings.imgSoundMute = platform::Picture::Emoji("🔈");
  // Each toggle starts with the same picture as its "roshan" field. The button pointers must be
  // set before the two bindings below, which dereference them.
  settings.btnMusicclick = &Toggle(m, card, "Music", {150, 250}, "🎵");
  settings.btnSoundclick = &Toggle(m, card, "Sound", {-150, 250}, "🔊");
  SceneKit::Bind(*settings.btnMusicclick, settings, "sedaMusice");
  SceneKit::Bind(*settings.btnSoundclick, settings, "sedaSound");
  auto& links = card.AddComponent<rate>();
  SceneKit::Bind(m.kit.Button("Rate", card, {0, 70}, {560, 110}, Palette::kAccent, "امتیاز به بازی"), links, "getRateToGame");
  SceneKit::Bind(m.kit.Button("OtherApps", card, {0, -50}, {560, 110}, Palette::kPrimary, "بازی‌های دیگر"), links, "barnamaha");
  SceneKit::Bind(m.kit.Button("Update", card, {0, -170}, {560, 110}, Palette::kGood, "به‌روزرسانی"), links, "checkUpdat");
  // Passing the card makes the help button part of the settings panel, so it is hidden and shown
  // along with it.
  Help(m, card);
  Button& close = m.kit.EmojiButton("Close", card, {380, 490}, 100, Palette::kWarn, "✖️");
  SceneKit::Bind(close, m.animation, "CloseSettings");
  Clicky(m, close);
  // The animation gets the panel both as an object and as a rectangle; CloseSettings, bound above,
  // is an operation of that same component.
  m.animation.settingsPanel = &panel;
  m.animation.settingsPanelRect = panel.rectTransform();
  // Hiding the panel takes the card and everything on it out of view, while the holder around it
  // stays active.
  panel.SetActive(false);
}

}  // namespace

void StartScene::Build(platform::Engine& engine) {
  SceneKit kit(engine);
  GameObject& canvas = kit.Canvas("Canvas");
  SceneCommon::Background(kit, canvas);
  GameObject& menu = kit.Group("Menu", canvas, {0, 0});
  auto& controller = menu.AddComponent<start>();
  controller.btnsClickPlay = platform::AudioClip("click");
  menu.AddComponent<platform::AudioSource>();
  auto& animation = menu.AddComponent<MainMenuAnimation>();
  // The controller and the animation must exist by now, since Menu binds references to them and
  // the helpers below write into the animation.
  Menu m{kit, canvas, controller, animation};
  TopRow(m);
  Logo(m);
  Categories(m);
  DailyButtons(m);
  Settings(m);
  SceneCommon::Music(kit);
}

}  // namespace kalameh
