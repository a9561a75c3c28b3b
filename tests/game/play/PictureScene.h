/*
 * Turns a few option values and a table of level records into a playable object tree, and returns
 * pointers to its parts. PictureLevel and PictureTable make the records; BuildPictureScene lays
 * out the tree with the helpers in detail and wires the parts into the controller's fields. Object
 * names are part of the contract, because tests reach objects by path, such as
 * "Canvas/Grid/Row0/Cell (4)". Components are added before their fields are filled, so no frame
 * may run until the build has returned.
 */
#pragma once
// A small picture play scene built in code: a canvas with the play controller (its
// object is the grid, with its own sound player and an animation controller for "miss"),
// row anchors, a hidden cell template and burst template, tagged letter keys, the
// question and overlay elements, a hint button and, on request, the collaborators the
// controller finds by type. Levels come from a small table built by the test.

#include <string>
#include <vector>

#include "game/ads/AdOrvel.h"
#include "game/ads/banner.h"
#include "game/effects/WinPanelAnimation.h"
#include "game/menu/alarmAnim.h"
#include "game/menu/animads.h"
#include "game/menu/animemtiyazStart.h"
#include "game/menu/update.h"
#include "game/missions/DailyMissionManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorRecord.h"
#include "platform/object/Engine.h"
#include "platform/object/FieldJson.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RtlText.h"
#include "platform/ui/Text.h"
#include "game/play/DataBase.h"
#include "game/play/TxtBtn.h"
#include "game/play/adpelorin.h"
#include "game/play/btns.h"
#include "game/play/gamemaneger.h"

namespace kalameh::test {

// A level record from UTF-8 texts: words of the answer, the key letters, a picture name.
inline DataBase PictureLevel(int category, const std::vector<std::string>& words, const std::string& keys,
                             const std::string& picture = "q.png", const std::string& display = "answer") {
  // One UTF-16 unit becomes one key letter, so a character outside the basic plane would be split
  // over two keys. The answer keeps its words apart, one string for each.
  DataBase record;
  std::vector<std::u16string> answer;
  for (const std::string& w : words) answer.push_back(platform::ToUtf16(w));
  const std::u16string letters = platform::ToUtf16(keys);
  std::vector<char16_t> keyLetters(letters.begin(), letters.end());
  // Category 2 has fields of its own; every other number, 3 included, lands in the unsuffixed
  // ones. The set not chosen keeps its defaults, so a record made for one category has no words
  // for the other.
  if (category == 2) {
    record.ImgLevel2 = platform::Picture::File(picture);
    record.Answer2 = answer;
    record.AnswerBaranda2 = {display};
    record.BtnChar2 = keyLetters;
  } else {
    record.ImgLevel = platform::Picture::File(picture);
    record.Answer = answer;
    record.AnswerBaranda = {display};
    record.BtnChar = keyLetters;
  }
  return record;
}

// A table of n records, record i answering the word words[i % words.size()].
inline std::vector<DataBase> PictureTable(int category, int n, const std::vector<std::string>& words = {"ab"},
                                          const std::string& keys = "abcdef") {
  // The word list must not be empty when n is above 0, since its size is the divisor. With n = 3
  // and words {"ab", "cd"}, records 0 and 2 answer "ab" and record 1 answers "cd". All records
  // share the same keys, so these must cover every word.
  std::vector<DataBase> table;
  for (int i = 0; i < n; ++i)
    table.push_back(PictureLevel(category, {words[static_cast<std::size_t>(i) % words.size()]}, keys,
                                 "q" + std::to_string(i) + ".png", "answer " + std::to_string(i)));
  return table;
}

struct PictureSceneOptions {
  // BuildPictureScene does not read this; the fixture copies it to levelBtns::dastabandy before
  // the build.
  int category = 1;
  // Independent of the table: six matches the six letters of PictureTable's default "abcdef", so
  // longer key texts need a larger count here.
  int keyCount = 6;
  int rowCount = 3;
  // Filled for category 1 whatever category says. A test that sets category to 2 must also pass a
  // table made for 2, because the two use different record fields.
  std::vector<DataBase> table = PictureTable(1, 3);
  bool missionManager = false;
  // update, animemtiyazStart, adpelorin, the coin alarm and the coin-gain effect, each
  // with its animation controller.
  bool collaborators = false;
  // The win panel with its six parts, its reward coin and the coin counter it flies to.
  bool winPanel = false;
  // Buttons along the bottom of the screen that the entrance brings in.
  int bottomButtons = 0;
  // The banner and interstitial placements.
  bool ads = false;
};

// Plain pointers that own nothing: they are valid only while the engine keeps the objects. keys[i]
// is Canvas/Keys/Key<i> and rows[r] is Canvas/Grid/Row<r>; winPanel stays null and bottom empty
// unless the options ask for them.
struct PictureScene {
  platform::GameObject* canvas = nullptr;
  platform::GameObject* grid = nullptr;
  gamemaneger* controller = nullptr;
  std::vector<platform::GameObject*> keys;
  std::vector<platform::GameObject*> rows;
  platform::GameObject* cellTemplate = nullptr;
  platform::GameObject* burst = nullptr;
  platform::GameObject* help = nullptr;
  platform::GameObject* winPanel = nullptr;
  std::vector<platform::GameObject*> bottom;
};

// The template world position of a cell: every cell's local x is this x plus its offset.
inline constexpr float kCellTemplateX = 300;
inline constexpr float kBurstX = 100;
inline constexpr float kBurstY = -200;
// Rows are children of the grid, at 0, -100, -200 and so on in its frame, so changing this height
// moves all of them together.
inline constexpr float kGridY = 400;

namespace detail {

// A null parent makes a root, as for the canvas. The object is parented on creation and placed
// afterwards, so the position counts from its parent.
inline platform::GameObject& UiObject(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                                      platform::Vec2 at = {}, platform::Vec2 size = {100, 100}) {
  platform::GameObject& o = e.CreateUIObject(name, parent);
  o.rectTransform()->setAnchoredPosition(at);
  o.rectTransform()->setSizeDelta(size);
  return o;
}

// Eight keys to a line, 130 apart and 120 wide, which leaves gaps of 10. Key7 is at x = -450 + 7 *
// 130 = 460; Key8 wraps to x = -450, y = -730.
inline platform::GameObject& MakeKey(platform::Engine& e, platform::GameObject& parent, int i) {
  platform::GameObject& key =
      UiObject(e, "Key" + std::to_string(i), &parent, {-450.0f + 130 * static_cast<float>(i % 8), -600.0f - 130 * static_cast<float>(i / 8)}, {120, 120});
  // No controller field receives the keys, so this tag is what marks them as letter keys.
  key.setTag("btnCharacter");
  key.AddComponent<platform::Image>();
  key.AddComponent<platform::Button>();
  key.AddComponent<btns>();
  UiObject(e, "Label", &key).AddComponent<platform::Text>();
  return key;
}

// The image and button go on before TxtBtn, which takes both from its own object when it is
// created. The label is a child and has to be assigned by hand.
inline platform::GameObject& MakeCellTemplate(platform::Engine& e, platform::GameObject& parent) {
  platform::GameObject& cell = UiObject(e, "Cell", &parent, {kCellTemplateX, 0}, {70, 70});
  cell.AddComponent<platform::Image>();
  auto& button = cell.AddComponent<platform::Button>();
  auto& box = cell.AddComponent<TxtBtn>();
  box.Txt1 = UiObject(e, "Letter", &cell).AddComponent<platform::Text>();
  // Bound by name, so renaming the method in TxtBtn is not caught by the compiler here; cells
  // would then lose their tap.
  button.onClick.AddBinding(box, "cleanChar");
  // The template stays in the scene as Canvas/Cell after a level's cells are removed, so it must
  // be hidden for only its copies to be seen.
  cell.SetActive(false);
  return cell;
}

// Each collaborator gets the same four parameters, whichever of them it uses. The promotion, for
// example, fires only the two triggers, adin on the way in and adout on the way out.
inline platform::GameObject& MakeAnimated(platform::Engine& e, platform::GameObject& parent, const std::string& name) {
  platform::GameObject& o = UiObject(e, name, &parent, {0, 900}, {10, 10});
  auto& animator = o.AddComponent<platform::Animator>();
  animator.addBool("update");
  animator.addInteger("do");
  animator.addTrigger("adin");
  animator.addTrigger("adout");
  return o;
}

// Tests look up these names, such as Canvas/Promotion for trigger calls and Canvas/CoinGain for
// removing the effect, so a rename has to be made in both places.
inline void AddCollaborators(platform::Engine& e, platform::GameObject& canvas) {
  MakeAnimated(e, canvas, "Update").AddComponent<update>();
  MakeAnimated(e, canvas, "Notice").AddComponent<animemtiyazStart>();
  MakeAnimated(e, canvas, "Promotion").AddComponent<adpelorin>();
  MakeAnimated(e, canvas, "Alarm").AddComponent<alarmAnim>();
  MakeAnimated(e, canvas, "CoinGain").AddComponent<animads>();
}

// Resting places and authored scales of the win panel's parts.
inline constexpr platform::Vec3 kPanelScale{1.1f, 1.1f, 1};
// Neither authored scale is 1, so a panel animation that ends at a plain 1 can be told from one
// that returns to the authored size.
inline constexpr platform::Vec3 kButtonScale{0.9f, 0.9f, 1};
// The sum of the reward area's place (0, -150) and the coin's offset inside it (-120, 0).
// MakeWinPanel uses its own literals for these, so change both together.
inline constexpr platform::Vec2 kRewardCoinAt{-120, -150};
inline constexpr platform::Vec2 kCoinCounterAt{-400, 880};

// The title, picture, text, reward and button are siblings of Body, not its children, so the scale
// of Body does not reach them.
inline WinPanelAnimation& MakeWinPanel(platform::Engine& e, platform::GameObject& canvas) {
  platform::GameObject& panel = UiObject(e, "WinPanel", &canvas, {0, 0}, {900, 1200});
  auto& anim = panel.AddComponent<WinPanelAnimation>();
  platform::GameObject& body = UiObject(e, "Body", &panel, {0, 0}, {900, 1200});
  body.transform().setLocalScale(kPanelScale);
  anim.mainPanel = body.transform();
  anim.winTitle = UiObject(e, "Title", &panel, {0, 450}, {600, 120}).transform();
  anim.imageAndPlus = UiObject(e, "Picture", &panel, {0, 150}, {400, 400}).transform();
  anim.answerText = UiObject(e, "AnswerText", &panel, {0, -60}, {600, 100}).transform();
  platform::GameObject& reward = UiObject(e, "Reward", &panel, {0, -150}, {300, 100});
  anim.rewardArea = reward.transform();
  platform::GameObject& coin = UiObject(e, "Coin", &reward, {-120, 0}, {60, 60});
  coin.AddComponent<platform::Image>().setPicture(platform::Picture::File("coin.png"));
  anim.rewardCoin = coin.transform();
  platform::GameObject& next = UiObject(e, "Next", &panel, {0, -400}, {300, 120});
  next.transform().setLocalScale(kButtonScale);
  next.AddComponent<platform::Image>();
  anim.nextButton = next.transform();
  // A child of the canvas, not of the panel, so it stays shown while the panel is hidden and does
  // not move with it.
  anim.coinTarget = UiObject(e, "CoinCounter", &canvas, kCoinCounterAt, {80, 80}).transform();
  return anim;
}

}  // namespace detail

inline PictureScene BuildPictureScene(platform::Engine& e, const PictureSceneOptions& options) {
  using detail::UiObject;
  PictureScene scene;
  // Stays open to the end of the function, because the controller and other components are added
  // well before the fields they need are set.
  platform::Engine::BuildScope scope(e);
  scene.canvas = &UiObject(e, "Canvas", nullptr, {}, {1080, 1920});
  scene.canvas->AddComponent<platform::Canvas>().setPointerReceiver(true);
  platform::GameObject& keys = UiObject(e, "Keys", scene.canvas, {}, {10, 10});
  for (int i = 0; i < options.keyCount; ++i) scene.keys.push_back(&detail::MakeKey(e, keys, i));
  // Left out by default; a win then logs the warning about the missing manager that the script
  // test expects.
  if (options.missionManager) e.CreateObject("Missions").AddComponent<DailyMissionManager>();
  if (options.collaborators) detail::AddCollaborators(e, *scene.canvas);
  if (options.ads) {
    e.CreateObject("Banner").AddComponent<banner>();
    e.CreateObject("Interstitial").AddComponent<AdOrvel>();
  }

  scene.grid = &UiObject(e, "Grid", scene.canvas, {0, kGridY}, {10, 10});
  scene.grid->AddComponent<platform::AudioSource>();
  scene.grid->AddComponent<platform::Animator>().addTrigger("miss");
  gamemaneger& c = scene.grid->AddComponent<gamemaneger>();
  scene.controller = &c;
  // The anchors go into scene.rows and c.Rows in the same order, so one index names the same row
  // in both.
  for (int r = 0; r < options.rowCount; ++r) {
    platform::GameObject& row = UiObject(e, "Row" + std::to_string(r), scene.grid, {0, -100.0f * static_cast<float>(r)}, {10, 10});
    scene.rows.push_back(&row);
    c.Rows.emplace_back(row.transform());
  }
  scene.cellTemplate = &detail::MakeCellTemplate(e, *scene.canvas);
  scene.burst = &UiObject(e, "Burst", scene.canvas, {kBurstX, kBurstY}, {10, 10});
  scene.burst->SetActive(false);
  scene.help = &UiObject(e, "Help", scene.canvas, {450, 800}, {100, 100});
  scene.help->AddComponent<platform::Image>();
  c.btnhelp = scene.help->AddComponent<platform::Button>();
  c.ImgSoal = UiObject(e, "Question", scene.canvas, {0, 700}).AddComponent<platform::Image>();
  platform::GameObject& overlay = UiObject(e, "Overlay", scene.canvas, {0, 0}, {10, 10});
  c.Imgjavab = UiObject(e, "Picture", &overlay, {0, 200}).AddComponent<platform::Image>();
  c.AnswerBaranda = UiObject(e, "Answer", &overlay, {0, 100}).AddComponent<platform::RtlText>();
  c.levelText = UiObject(e, "Caption", scene.canvas, {0, 850}).AddComponent<platform::RtlText>();
  c.chakoshTedadText = UiObject(e, "Hammers", scene.canvas, {-450, 850}).AddComponent<platform::Text>();
  // Both templates are live scene objects, so they have to exist before this line and must not be
  // destroyed while the controller may still copy them.
  c.pref_btn = *scene.cellTemplate;
  c.pref_enfegar = *scene.burst;
  c.DB = options.table;
  // Each clip has a name of its own, which is what the headless audio records; tests tell sounds
  // apart by counting "click", "clean", "wrong" and "win".
  c.btnclickaudio = platform::AudioClip("click");
  c.btncleneaudio = platform::AudioClip("clean");
  c.wrongaudio = platform::AudioClip("wrong");
  c.winaudio = platform::AudioClip("win");
  c.btnsClickPlay = platform::AudioClip("button");
  c.helpaudio = platform::AudioClip("help");
  c.chakoshaudio = platform::AudioClip("hammer");
  // Buttons stand at x = -300, 0 and 300. A fourth would be centred at 600, beyond the half width
  // 540 of the canvas.
  platform::GameObject& bottom = UiObject(e, "Bottom", scene.canvas, {0, -880}, {10, 10});
  for (int b = 0; b < options.bottomButtons; ++b) {
    platform::GameObject& button =
        UiObject(e, "Button" + std::to_string(b), &bottom, {-300.0f + 300 * static_cast<float>(b), 0}, {200, 100});
    button.AddComponent<platform::Image>();
    button.AddComponent<platform::Button>();
    scene.bottom.push_back(&button);
    c.BottomButtons.emplace_back(button);
  }
  // Built last and hidden only once its parts are in place and the controller holds it. Without
  // the option the controller's field is left unset.
  if (options.winPanel) {
    WinPanelAnimation& panel = detail::MakeWinPanel(e, *scene.canvas);
    scene.winPanel = &panel.gameObject();
    c.winPanelAnimation = panel;
    scene.winPanel->SetActive(false);
  }
  return scene;
}

}  // namespace kalameh::test
