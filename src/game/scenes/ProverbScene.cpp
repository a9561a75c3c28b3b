#include "game/scenes/ProverbScene.h"

#include "game/ads/AdOrvel.h"
#include "game/ads/VideoAd.h"
#include "game/effects/WinPanelAnimation.h"
#include "game/missions/DailyMissionManager.h"
#include "game/play/animBaranda.h"
#include "game/proverb/btns3.h"
#include "game/proverb/gamemaneger3.h"
#include "game/levels/LevelTables.h"
#include "game/scenes/Palette.h"
#include "game/scenes/PlayPanels.h"
#include "game/scenes/SceneCommon.h"
#include "game/scenes/SceneKit.h"

namespace kalameh {

namespace {

using platform::GameObject;
using platform::Vec2;

// Where things stand, in layout units. Rows 76 apart: the rise of a grid of two, three
// or four rows (40, 80, 110) keeps it about where a single row stands. The keys sit
// just under a full four-row grid, so a one-row answer leaves no more than a key row
// of empty band above them.
constexpr Vec2 kQuestion{0, 560};
constexpr float kQuestionSize = 380;
constexpr Vec2 kGrid{0, 95};
constexpr float kRowStep = 76;
constexpr float kKeysTop = -120;
// The cell template's world x centres a row on x = 0 (see the picture scene).
constexpr Vec2 kCellTemplate{310, -1500};
// The burst runs over the win panel's title.
constexpr Vec2 kBurstTemplate{380, 390};
constexpr float kBottomY = -720;

void BottomRow(SceneKit& kit, GameObject& canvas, gamemaneger3& c, platform::Component& settings) {
  platform::Button& hint = PlayPanels::BottomButton(kit, canvas, "Hint", {260, kBottomY}, Palette::kAccent, "💡", "۱۰");
  SceneKit::Bind(hint, c, "GetHelp");
  c.btnhelp = &hint;
  platform::Button& reveal = PlayPanels::BottomButton(kit, canvas, "Reveal", {0, kBottomY}, Palette::kPrimary, "🔓", "۶۰");
  SceneKit::Bind(reveal, c, "playHelpSound");
  SceneKit::Bind(reveal, c, "helpjavab");
  platform::Button& gear = PlayPanels::BottomButton(kit, canvas, "Settings", {-260, kBottomY}, Palette::kPanel, "⚙️", "");
  SceneKit::Bind(gear, settings, "settingClick");
  SceneKit::Bind(gear, c, "tabligh");
  c.bottomButtons = {hint.gameObject().transform(), reveal.gameObject().transform(), gear.gameObject().transform()};
}

void WinPanel(SceneKit& kit, GameObject& canvas, gamemaneger3& c, platform::Transform& coinTarget,
              animBaranda& overlay) {
  PlayPanels::Win win = PlayPanels::WinPanel(kit, canvas, c, coinTarget);
  SceneKit::Bind(*win.next, overlay, "marhalaNext");
  PlayPanels::TakeWinPanel(c, win);
}

void Services(platform::Engine& engine) {
  engine.CreateObject("Interstitial").AddComponent<AdOrvel>();
  engine.CreateObject("Missions").AddComponent<DailyMissionManager>();
}

}  // namespace

void ProverbScene::Build(platform::Engine& engine) {
  SceneKit kit(engine);
  GameObject& canvas = kit.Canvas("Canvas");
  SceneCommon::Background(kit, canvas);
  gamemaneger3& c = PlayPanels::AddController<gamemaneger3>(
      kit, canvas, {kGrid, ProverbScene::kRows, kRowStep, kCellTemplate, kBurstTemplate});
  c.DB = LevelTables::Proverbs();
  PlayPanels::Sounds(c);
  PlayPanels::Question(kit, canvas, c, kQuestion, kQuestionSize);
  PlayPanels::Keys keys;
  keys.count = kKeys;
  keys.size = 112;
  keys.step = 124;
  keys.topY = kKeysTop;
  PlayPanels::LetterKeys(kit, canvas, keys, [](GameObject& key) { key.AddComponent<btns3>(); });
  PlayPanels::Top top = PlayPanels::TopBar(kit, canvas, c);
  c.levelText = top.caption;
  BottomRow(kit, canvas, c, PlayPanels::Settings(kit, canvas));
  GameObject& overlay = PlayPanels::AnswerOverlay(kit, canvas, "ضرب‌المثل کامل شد!");
  WinPanel(kit, canvas, c, *top.coinIcon, *overlay.GetComponent<animBaranda>());
  PlayPanels::Promotion(kit, canvas);
  PlayPanels::UpdatePrompt(kit, canvas, c);
  PlayPanels::MilestonePanel(kit, canvas, *top.freeCoins->GetComponent<VideoAd>());
  Services(engine);
  SceneCommon::Music(kit);
  SceneCommon::StoreNote(kit);
}

}  // namespace kalameh
