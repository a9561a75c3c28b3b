#include "game/scenes/StartScene.h"

#include "game/effects/SetAllButtonTextWhite.h"
#include "game/menu/MainMenuAnimation.h"
#include "game/menu/animhelpMenu.h"
#include "game/menu/rate.h"
#include "game/menu/settingMenu.h"
#include "game/menu/start.h"
#include "platform/anim/Animator.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "game/scenes/Palette.h"
#include "game/scenes/SceneCommon.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/StartPanels.h"

namespace kalameh {

namespace {

using platform::Button;
using platform::GameObject;

struct Menu {
  SceneKit& kit;
  GameObject& canvas;
  start& controller;
  MainMenuAnimation& animation;
  const SceneOptions& options;
};

// The coin counter stands between settings and quit, or, where the program cannot
// quit, at the row's left end, where every other scene has it.
constexpr platform::Vec2 kCounterBetween{0, 850};
constexpr platform::Vec2 kCounterAtEnd{-380, 850};

// Captions on the light accent colour read in the dark ink.
void DarkCaption(Button& button) {
  GameObject* text = button.gameObject().FindChild("Text");
  if (auto* caption = text ? text->GetComponent<platform::RtlText>() : nullptr) caption->setColor(Palette::kTextDark);
}

// A button that also plays the menu's click.
Button& Clicky(Menu& m, Button& button) {
  SceneKit::Bind(button, m.controller, "sedaBtnClickPlay");
  SceneCommon::Bouncy(button);
  return button;
}

// The settings and quit buttons and the coin counter; returns the counter's coin, where
// the coin flights land. The counter draws above the pop-ups (it takes no presses), so
// the coins are seen arriving. A program that cannot quit gets the quit button hidden.
platform::Transform& TopRow(Menu& m) {
  Button& settings = SceneKit::AtTop(m.kit.EmojiButton("Settings", m.canvas, {430, 850}, 130, Palette::kPanel, "⚙️"));
  SceneKit::Bind(settings, m.animation, "OpenSettings");
  Clicky(m, settings);
  Button& quit = SceneKit::AtTop(m.kit.EmojiButton("Quit", m.canvas, {-430, 850}, 130, Palette::kPanel, "🚪"));
  SceneKit::Bind(quit, m.controller, "khroog");
  SceneCommon::Bouncy(quit);
  m.animation.settingsButton = settings.gameObject().rectTransform();
  if (m.options.canQuit)
    m.animation.closeButton = quit.gameObject().rectTransform();
  else
    quit.gameObject().SetActive(false);
  GameObject& counter =
      SceneKit::AtTop(SceneCommon::CoinCounter(m.kit, m.canvas, m.options.canQuit ? kCounterBetween : kCounterAtEnd));
  auto& layer = counter.AddComponent<platform::Canvas>();
  layer.setOverrideSorting(true);
  layer.setSortingOrder(StartPanels::kCounterOrder);
  return counter.FindChild("Coin")->transform();
}

void Logo(Menu& m) {
  GameObject& logo = m.kit.Group("Logo", m.canvas, {0, 560}, {700, 300});
  m.kit.Emoji("Puzzle", logo, {0, 70}, 170, "🧩");
  m.kit.Caption("Name", logo, {0, -90}, {700, 140}, "کلمه", Palette::kTitle + 40, Palette::kAccent);
  m.animation.logo = logo.rectTransform();
}

void Categories(Menu& m) {
  struct Choice {
    const char* name;
    float y;
    const char* caption;
    const char* operation;
    const char* icon;
    platform::Ref<platform::RectTransform> MainMenuAnimation::*slot;
  };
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

// The daily buttons, side by side under the categories and as wide together. They grow
// past their size: their entrance overshoots by about a tenth and, once the menu is in,
// they pulse for ever (the mission button to 1.08, the reward button to 1.03). A 40-unit
// gap at rest leaves some room between them at the height of either.
constexpr platform::Vec2 kDailySize{360, 140};
constexpr float kDailyX = 200;

// The daily buttons; their pop-ups (and the buttons' bindings) come with the panels.
void DailyButtons(Menu& m, platform::Transform& coinTarget) {
  Button& mission = m.kit.IconButton("DailyMission", m.canvas, {kDailyX, -330}, kDailySize, Palette::kGood, "🎯",
                                     "مأموریت‌ها", Palette::kBody);
  Button& reward = m.kit.IconButton("DailyReward", m.canvas, {-kDailyX, -330}, kDailySize, Palette::kAccent, "🎁",
                                    "جایزه روزانه", Palette::kBody);
  DarkCaption(reward);
  Clicky(m, mission);
  Clicky(m, reward);
  m.animation.dailyMissionButton = mission.gameObject().rectTransform();
  m.animation.dailyRewardButton = reward.gameObject().rectTransform();
  const StartPanels::Menu panels{m.kit, m.canvas, m.controller, coinTarget};
  StartPanels::MissionPanel(panels, m.animation, mission);
  StartPanels::RewardCalendar(panels, reward);
}

// Free coins for a video, and the native banner in its own area at the bottom, clear of
// the band a standard banner takes at the screen's foot.
void Offers(Menu& m, platform::Transform& coinTarget) {
  const StartPanels::Menu panels{m.kit, m.canvas, m.controller, coinTarget};
  StartPanels::FreeCoins(panels, {0, -495}, {760, 120});
  StartPanels::NativeBanner(panels, {0, -690}, {1000, 230});
}

// A toggle shows its state as its own picture, which the settings switch changes; a
// light disc behind it keeps the dark pictures readable, and a caption says what it is.
Button& Toggle(Menu& m, GameObject& panel, const char* name, platform::Vec2 pos, const char* on, const char* caption) {
  m.kit.Box(std::string(name) + "Disc", panel, pos, {190, 190}, Palette::kPanelLight);
  GameObject& box = m.kit.Box(name, panel, pos, {150, 150}, platform::Color::White());
  box.GetComponent<platform::Image>()->setPicture(platform::Picture::Emoji(on));
  m.kit.Caption(std::string(name) + "Caption", panel, {pos.x, pos.y - 140}, {260, 70}, caption, Palette::kBody);
  Button& button = SceneKit::Pressable(box);
  Clicky(m, button);
  return button;
}

void Help(Menu& m, GameObject& panel) {
  GameObject& help = StartPanels::Layer(m.kit, m.canvas, "Help", StartPanels::kHelpOrder, true);
  GameObject& page = m.kit.Screenful("Page", help);
  m.kit.Backdrop(page, Palette::kBackdrop);
  GameObject& card = m.kit.Box("Card", page, {0, 0}, {880, 900}, Palette::kPanelLight);
  m.kit.Caption("Title", card, {0, 350}, {700, 110}, "راهنما", Palette::kHeading, Palette::kPrimary);
  m.kit.Caption("Text", card, {0, 40}, {780, 480},
                "به تصویر نگاه کن و کلمه‌اش را با حروف پایین صفحه بساز. با سکه می‌توانی راهنمایی بگیری.",
                Palette::kBody, Palette::kTextDark);
  auto& animator = help.AddComponent<platform::Animator>();
  animator.onTrigger("help1", platform::Animator::Show("Page", true));
  animator.onTrigger("help2", platform::Animator::Show("Page", false));
  auto& helper = help.AddComponent<animhelpMenu>();
  Button& ok = SceneKit::ClosesPanel(
      Clicky(m, m.kit.Button("Close", card, {0, -340}, {300, 120}, Palette::kPrimary, "باشه")));
  SceneKit::Bind(ok, helper, "helpclose");
  Button& open = Clicky(m, m.kit.Button("HelpButton", panel, {0, -420}, {560, 110}, Palette::kPrimary, "راهنما"));
  SceneKit::Bind(open, helper, "helpClick");
  page.SetActive(false);
}

void Settings(Menu& m) {
  // The switches live on an object that stays shown, so a saved "music off" applies as
  // the menu opens; the panel under it is what opens and closes.
  GameObject& holder = StartPanels::Layer(m.kit, m.canvas, "SettingsMenu", StartPanels::kSettingsOrder, true);
  GameObject& panel = m.kit.Screenful("Panel", holder);
  m.kit.Backdrop(panel, Palette::kBackdrop);
  GameObject& card = m.kit.Box("Card", panel, {0, 0}, {880, 1100}, Palette::kPanel);
  m.kit.Caption("Title", card, {0, 460}, {600, 110}, "تنظیمات", Palette::kHeading, Palette::kAccent);
  auto& settings = holder.AddComponent<settingMenu>();
  settings.imgMusicroshan = platform::Picture::Emoji("🎵");
  settings.imgMusicMute = platform::Picture::Emoji("🔇");
  settings.imgSoundroshan = platform::Picture::Emoji("🔊");
  settings.imgSoundMute = platform::Picture::Emoji("🔈");
  settings.btnMusicclick = &Toggle(m, card, "Music", {170, 260}, "🎵", "موسیقی");
  settings.btnSoundclick = &Toggle(m, card, "Sound", {-170, 260}, "🔊", "صدا");
  SceneKit::Bind(*settings.btnMusicclick, settings, "sedaMusice");
  SceneKit::Bind(*settings.btnSoundclick, settings, "sedaSound");
  auto& links = card.AddComponent<rate>();
  struct Link {
    const char* name;
    float y;
    platform::Color color;
    const char* caption;
    const char* operation;
  };
  const Link rows[] = {{"Rate", -30, Palette::kAccent, "امتیاز به بازی", "getRateToGame"},
                       {"OtherApps", -160, Palette::kPrimary, "بازی‌های دیگر", "barnamaha"},
                       {"Update", -290, Palette::kGood, "به‌روزرسانی", "checkUpdat"}};
  for (const Link& l : rows) {
    Button& link = Clicky(m, m.kit.Button(l.name, card, {0, l.y}, {560, 110}, l.color, l.caption));
    if (l.color == Palette::kAccent) DarkCaption(link);
    SceneKit::Bind(link, links, l.operation);
  }
  Help(m, card);
  Button& close = SceneKit::ClosesPanel(m.kit.EmojiButton("Close", card, {370, 480}, 100, Palette::kWarn, "✖️"));
  SceneKit::Bind(close, m.animation, "CloseSettings");
  Clicky(m, close);
  m.animation.settingsPanel = &panel;
  m.animation.settingsPanelRect = panel.rectTransform();
  panel.SetActive(false);
}

}  // namespace

void StartScene::Build(platform::Engine& engine) { BuildFor(engine, {}); }

void StartScene::BuildFor(platform::Engine& engine, const SceneOptions& options) {
  SceneKit kit(engine);
  GameObject& canvas = kit.Canvas("Canvas");
  SceneCommon::Background(kit, canvas);
  GameObject& menu = kit.Group("Menu", canvas, {0, 0});
  auto& controller = menu.AddComponent<start>();
  controller.btnsClickPlay = platform::AudioClip("click");
  menu.AddComponent<platform::AudioSource>();
  auto& animation = menu.AddComponent<MainMenuAnimation>();
  // The menu's plain texts (the coin amounts) share one look; the captions are another kind.
  menu.AddComponent<SetAllButtonTextWhite>().fontSize = Palette::kBody;
  Menu m{kit, canvas, controller, animation, options};
  platform::Transform& coinTarget = TopRow(m);
  Logo(m);
  Categories(m);
  DailyButtons(m, coinTarget);
  Offers(m, coinTarget);
  Settings(m);
  SceneCommon::Music(kit);
  SceneCommon::StoreNote(kit);
}

}  // namespace kalameh
