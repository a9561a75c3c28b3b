#include "game/scenes/PlayScene.h"

#include <initializer_list>

#include "game/ads/AdOrvel.h"
#include "game/ads/VideoAd.h"
#include "game/ads/banner.h"
#include "game/effects/WinPanelAnimation.h"
#include "game/missions/DailyMissionManager.h"
#include "platform/object/RectTransform.h"
#include "game/play/btns.h"
#include "game/play/gamemaneger.h"
#include "game/levels/LevelTables.h"
#include "game/scenes/Palette.h"
#include "game/scenes/PlayPanels.h"
#include "game/scenes/SceneCommon.h"
#include "game/scenes/SceneKit.h"

namespace kalameh {

namespace {

using platform::GameObject;
using platform::Vec2;

// Where things stand, in layout units. The grid's rows are 80 apart, so the rise the
// controller gives a grid of two or three rows (40, 80) keeps it centred where a single
// row stands. The keys sit just under a full three-row grid, so a one-row answer leaves
// less than a key row of empty band above them.
constexpr Vec2 kQuestion{0, 460};
constexpr float kQuestionSize = 540;
constexpr Vec2 kGrid{0, -20};
constexpr float kRowStep = 80;
constexpr float kKeysTop = -210;
// The cell template's world x: with the row rule (cells 76 apart, 25 more after each
// word, rows of 720 shifted by half their leftover) a row comes out centred on x = 0.
constexpr Vec2 kCellTemplate{310, -1500};
// The burst's copies run 76 apart leftward from here and 150 above it, over the win
// panel's title.
constexpr Vec2 kBurstTemplate{380, 460};
constexpr float kBottomY = -600;


// The placements and the mission manager, each on an object of its own that stays shown.
// The ways home take the banner down: the banner belongs to play, and would
// otherwise stay over the menu (and its own ad) after the player leaves.
void Services(platform::Engine& engine, std::initializer_list<platform::Button*> waysHome) {
  auto& placement = engine.CreateObject("Banner").AddComponent<banner>();
  for (platform::Button* home : waysHome) SceneKit::Bind(*home, placement, "Hide");
  engine.CreateObject("Interstitial").AddComponent<AdOrvel>();
  engine.CreateObject("Missions").AddComponent<DailyMissionManager>();
}

void BottomRow(SceneKit& kit, GameObject& canvas, gamemaneger& c, platform::Component& settings) {
  platform::Button& hint =
      PlayPanels::BottomButton(kit, canvas, "Hint", {160, kBottomY}, Palette::kAccent, "💡", "۱۰");
  SceneKit::Bind(hint, c, "GetHelp");
  c.btnhelp = &hint;
  platform::Button& gear = PlayPanels::BottomButton(kit, canvas, "Settings", {-160, kBottomY}, Palette::kPanel, "⚙️", "");
  SceneKit::Bind(gear, settings, "settingClick");
  SceneKit::Bind(gear, c, "tabligh");
  c.BottomButtons = {hint.gameObject(), gear.gameObject()};
}

void WinPanel(SceneKit& kit, GameObject& canvas, gamemaneger& c, platform::Transform& coinTarget) {
  PlayPanels::Win win = PlayPanels::WinPanel(kit, canvas, c, coinTarget);
  SceneKit::Bind(*win.next, c, "nextMarhala");
  PlayPanels::TakeWinPanel(c, win);
}

}  // namespace

void PlayScene::Build(platform::Engine& engine, int category) {
  SceneKit kit(engine);
  GameObject& canvas = kit.Canvas("Canvas");
  SceneCommon::Background(kit, canvas);
  // The controller's object is the grid: its rows, cell template and burst template.
  gamemaneger& c = PlayPanels::AddController<gamemaneger>(
      kit, canvas, {kGrid, PlayScene::kRows, kRowStep, kCellTemplate, kBurstTemplate});
  c.DB = LevelTables::Pictures(category);
  PlayPanels::Sounds(c);
  PlayPanels::Question(kit, canvas, c, kQuestion, kQuestionSize);
  PlayPanels::Keys keys;
  keys.count = kKeys;
  keys.topY = kKeysTop;
  PlayPanels::LetterKeys(kit, canvas, keys, [](GameObject& key) { key.AddComponent<btns>(); });
  PlayPanels::Top top = PlayPanels::TopBar(kit, canvas, c);
  c.levelText = top.caption;
  BottomRow(kit, canvas, c, PlayPanels::Settings(kit, canvas));
  PlayPanels::AnswerOverlay(kit, canvas, "درست گفتی!");
  WinPanel(kit, canvas, c, *top.coinIcon);
  PlayPanels::Promotion(kit, canvas);
  platform::Button& menu = PlayPanels::UpdatePrompt(kit, canvas, c);
  PlayPanels::MilestonePanel(kit, canvas, *top.freeCoins->GetComponent<VideoAd>());
  Services(engine, {top.back, &menu});
  SceneCommon::Music(kit);
  SceneCommon::StoreNote(kit);
}

}  // namespace kalameh
