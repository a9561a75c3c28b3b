#pragma once
// PlayPanels: the parts the three play scenes share — the top bar with the coin counter
// and its effects, the answer grid with its shake, the cell and burst templates, the
// letter keys, the win panel, the answer overlay, the sibling-game promotion, the update
// prompt, the milestone coin panel and the small settings panel — built one way, so the
// picture scenes and the proverb scene look and behave alike.
//
// Layout units: the 1080 x 1920 canvas, origin at the centre, y up.
//
// The scene rules they keep: components that others find by type (the overlay, the
// promotion, the update prompt, the milestone panel, the coin effects, the settings)
// sit on holder objects that stay shown; their panels are moved or scaled out of view
// when closed. The win panel is the one the play controllers show and hide themselves.
// Every modal panel carries a backdrop that swallows presses to what lies beneath.
//
// `controller` is the scene's play controller (gamemaneger or gamemaneger3); controls
// reach it by operation name, as scene bindings do.

#include <functional>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/AudioClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RtlText.h"
#include "platform/ui/Text.h"
#include "game/play/AnswerGridLayout.h"
#include "game/scenes/Palette.h"
#include "game/scenes/SceneKit.h"

namespace kalameh {

class WinPanelAnimation;

class PlayPanels {
 public:
  // Draw order of the layers above the play area (higher is drawn later, on top).
  static constexpr int kOverlayOrder = 20;
  static constexpr int kWinOrder = 30;
  static constexpr int kGridOrder = 32;  // the burst shows over the win panel
  static constexpr int kMilestoneOrder = 40;
  static constexpr int kPromotionOrder = 42;
  static constexpr int kUpdateOrder = 44;
  static constexpr int kSettingsOrder = 50;
  static constexpr int kNoticeOrder = 60;
  // An answer cell's side: its slot and its fill are one size, so an empty cell shows
  // where a letter goes. Cells stand kCellPitch apart in a row (more between words).
  static constexpr float kCellSize = 70;
  static constexpr float kCellPitch = static_cast<float>(kAnswerCellStep);
  // How long the cells of a wrong answer stay red.
  static constexpr double kMissTintTime = 0.5;

  struct Top {
    platform::Button* back = nullptr;          // the home control (shafhaStart)
    platform::RtlText* caption = nullptr;      // the level caption
    platform::GameObject* coins = nullptr;     // the coin counter (with the coin alarm)
    platform::Transform* coinIcon = nullptr;   // where coin flights land
    platform::GameObject* freeCoins = nullptr; // the free-coins button (with VideoAd)
  };

  struct Grid {
    platform::GameObject* grid = nullptr;  // the controller's object
    std::vector<platform::Transform*> rows;
  };

  struct Keys {
    int count = 14;
    int columns = 7;
    float size = 124;
    float step = 140;
    float topY = -330;
  };

  struct Win {
    platform::GameObject* panel = nullptr;  // hidden; shown by the controller at a win
    platform::Image* picture = nullptr;     // the solved level's picture
    platform::RtlText* answer = nullptr;    // the answer's display text
    platform::Text* hammers = nullptr;      // the hammer count
    platform::Button* next = nullptr;       // the next button (bound by the scene)
    WinPanelAnimation* animation = nullptr; // on the panel's object
  };

  // The play controller's clips: every sound of play, by the synthesized clips' names.
  template <class Controller>
  static void Sounds(Controller& c) {
    c.btnclickaudio = platform::AudioClip("click");
    c.btncleneaudio = platform::AudioClip("clean");
    c.wrongaudio = platform::AudioClip("wrong");
    c.winaudio = platform::AudioClip("win");
    c.chakoshaudio = platform::AudioClip("hammer");
    c.btnsClickPlay = platform::AudioClip("click");
    c.helpaudio = platform::AudioClip("hint");
  }

  // Where a scene puts its grid: the controller's object, its rows, and the templates.
  struct GridPlaces {
    platform::Vec2 grid;
    int rowCount = 3;
    float rowStep = 80;
    platform::Vec2 cellTemplate;
    platform::Vec2 burstTemplate;
  };

  // The play controller on the grid's object, with its row anchors and its cell and
  // burst templates.
  template <class Controller>
  static Controller& AddController(SceneKit& kit, platform::GameObject& canvas, const GridPlaces& at) {
    Grid grid = AnswerGrid(kit, canvas, at.grid, at.rowCount, at.rowStep);
    Controller& c = grid.grid->template AddComponent<Controller>();
    for (platform::Transform* row : grid.rows) c.Rows.emplace_back(row);
    c.pref_btn = CellTemplate(kit, canvas, at.cellTemplate);
    c.pref_enfegar = BurstTemplate(kit, canvas, at.burstTemplate);
    return c;
  }

  // The question picture in its frame.
  template <class Controller>
  static void Question(SceneKit& kit, platform::GameObject& canvas, Controller& c, platform::Vec2 pos, float size) {
    kit.Box("QuestionFrame", canvas, pos, {size + 40, size + 40}, Palette::kPanelLight);
    c.ImgSoal = kit.Emoji("Question", canvas, pos, size, "").template GetComponent<platform::Image>();
  }

  // The controller's references into the win panel.
  template <class Controller>
  static void TakeWinPanel(Controller& c, const Win& win) {
    c.winPanelAnimation = win.animation;
    c.Imgjavab = win.picture;
    c.AnswerBaranda = win.answer;
    c.chakoshTedadText = win.hammers;
  }

  // A full-screen holder drawn at its own order, taking presses.
  static platform::GameObject& Layer(SceneKit& kit, platform::GameObject& canvas, const std::string& name, int order);

  // Back button (shafhaStart), level caption, coin counter with the coin alarm, the
  // free-coins button (rewarded video, with the coin-gain, closed-early and offline
  // notices).
  static Top TopBar(SceneKit& kit, platform::GameObject& canvas, platform::Component& controller);

  // The controller's object at pos with its sound player and the "miss" clips (a shake,
  // and the cells' fill red for kMissTintTime), and
  // `rowCount` row anchors `rowStep` apart below it (first row first).
  static Grid AnswerGrid(SceneKit& kit, platform::GameObject& canvas, platform::Vec2 pos, int rowCount,
                         float rowStep);
  // The hidden answer-cell template: a kCellSize square whose own image is the slot an
  // empty cell shows, a fill of the same size over it (TxtBtn.img1), a letter label,
  // and its tap bound to cleanChar.
  static platform::GameObject& CellTemplate(SceneKit& kit, platform::GameObject& canvas, platform::Vec2 at);
  // The hidden burst template: a spark that plays and removes itself.
  static platform::GameObject& BurstTemplate(SceneKit& kit, platform::GameObject& canvas, platform::Vec2 at);
  // Letter keys tagged "btnCharacter", in reading order (right to left, top row first);
  // `addKey` attaches the scene's key component. The first child shows the letter.
  static std::vector<platform::GameObject*> LetterKeys(SceneKit& kit, platform::GameObject& canvas,
                                                       const Keys& layout,
                                                       const std::function<void(platform::GameObject&)>& addKey);
  // A round bottom-row button with an emoji and a small price tag ("" for none).
  static platform::Button& BottomButton(SceneKit& kit, platform::GameObject& canvas, const std::string& name,
                                        platform::Vec2 pos, platform::Color color, const std::string& emoji,
                                        const std::string& price);

  // The win panel with its backdrop and its animation, whose coins fly to coinTarget;
  // its hammer plays sedaChakosh. The next button's bounce is bound already; the scene
  // binds its way on after it.
  static Win WinPanel(SceneKit& kit, platform::GameObject& canvas, platform::Component& controller,
                      platform::Transform& coinTarget);
  // The answer overlay: a ribbon that "do" 1 slides down over the question and "do" 2
  // slides away. Returns the holder, which carries animBaranda.
  static platform::GameObject& AnswerOverlay(SceneKit& kit, platform::GameObject& canvas, const std::string& text);
  // The sibling-game promotion ("adin" / "adout"; install and close buttons).
  static void Promotion(SceneKit& kit, platform::GameObject& canvas);
  // The update prompt (bool "update"): a store link and a way back to the menu, which
  // it returns.
  static platform::Button& UpdatePrompt(SceneKit& kit, platform::GameObject& canvas, platform::Component& controller);
  // The milestone coin panel ("do" 1 opens, 2 closes): it offers the rewarded video.
  static void MilestonePanel(SceneKit& kit, platform::GameObject& canvas, platform::Component& video);
  // The small settings panel (music and sound switches; "settingstart" / "settingclose").
  // Returns the component the settings button opens it through (animseting).
  static platform::Component& Settings(SceneKit& kit, platform::GameObject& canvas);
};

}  // namespace kalameh
