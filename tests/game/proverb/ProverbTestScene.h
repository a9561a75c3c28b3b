#pragma once
// A small proverb play scene built in code, and the fixture that plays it.
//
// Layout of the scene (paths from the root):
//   Canvas                       canvas taking presses
//   Canvas/Grid                  gamemaneger3, its AudioSource and an Animator ("miss")
//   Canvas/Grid/Row0..RowN       the row anchors, 110 units apart
//   Canvas/CellTemplate          the hidden answer-cell template (TxtBtn, Button -> cleanChar)
//   Canvas/Keys/Key0..KeyM       the letter keys (tag "btnCharacter", btns3, label child)
//   Canvas/Bottom/Button0..      the bottom buttons of the entrance
//   Canvas/Caption, Help, Reveal, Next, Back, Answer, AnswerPicture, Hammers, Coins
//   Canvas/Overlay (animBaranda), Alarm (alarmAnim), Promotion (adpelorin),
//   Canvas/Update (update), Ads (AdOrvel), WinPanel (hidden), Burst (hidden template)

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ads/AdOrvel.h"
#include "game/menu/alarmAnim.h"
#include "game/menu/update.h"
#include "game/effects/WinPanelAnimation.h"
#include "platform//anim/Animator.h"
#include "platform/anim/AnimatorRecord.h"
#include "backends/scripted/HeadlessServices.h"
#include "platform/object/ClassValues.h"
#include "platform/object/Engine.h"
#include "platform/object/FieldJson.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RtlText.h"
#include "platform/ui/Text.h"
#include "game/play/TxtBtn.h"
#include "game/play/adpelorin.h"
#include "game/play/animBaranda.h"
#include "game/proverb/btns3.h"
#include "game/proverb/gamemaneger3.h"
#include "game/state/emtiyazmanager.h"
#include "support/EngineFixture.h"

namespace kalameh::test {

// A record whose words are the given strings.
inline DataBase3 Proverb(std::vector<std::u16string> words, std::string shown = "shown") {
  DataBase3 record;
  record.ImgLevel = platform::Picture::File("proverb.png");
  record.Answer = std::move(words);
  record.AnswerBaranda = {std::move(shown)};
  return record;
}

// A record of words made of one repeated letter, of these lengths (for layouts).
inline DataBase3 ProverbOfLengths(const std::vector<int>& lengths) {
  std::vector<std::u16string> words;
  for (int n : lengths) words.emplace_back(static_cast<std::size_t>(n), u'\u0627');
  return Proverb(words);
}

// Three-letter proverbs with distinct letters, numbered by their picture.
inline std::vector<DataBase3> SmallTable(int count) {
  const std::u16string pool = u"\u0628\u0627\u062F\u0633\u0644\u0645\u06A9\u0648\u0631";
  std::vector<DataBase3> table;
  for (int i = 0; i < count; ++i) {
    DataBase3 record = Proverb({pool.substr(static_cast<std::size_t>(i % 3) * 3, 2), pool.substr(static_cast<std::size_t>(i % 3) * 3 + 2, 1)},
                               "proverb " + std::to_string(i));
    record.ImgLevel = platform::Picture::File("p" + std::to_string(i) + ".png");
    table.push_back(record);
  }
  return table;
}

struct ProverbSceneSetup {
  std::vector<DataBase3> table = SmallTable(5);
  int keys = 12;
  int rows = 5;
  int bottomButtons = 3;
  bool winPanel = true;
  bool collaborators = true;  // overlay, alarm, promotion, update prompt, ads
};

namespace scene {

inline platform::GameObject& Ui(platform::Engine& e, const std::string& name, platform::GameObject& parent,
                                platform::Vec2 at, platform::Vec2 size = {100, 100}) {
  platform::GameObject& o = e.CreateUIObject(name, &parent);
  o.rectTransform()->setAnchoredPosition(at);
  o.rectTransform()->setSizeDelta(size);
  return o;
}

inline platform::GameObject& LabelChild(platform::Engine& e, platform::GameObject& parent) {
  platform::GameObject& label = Ui(e, "Label", parent, {0, 0});
  label.AddComponent<platform::Text>();
  return label;
}

inline platform::Button& ButtonTo(platform::Engine& e, platform::GameObject& parent, const std::string& name,
                                  platform::Vec2 at, platform::Component& target, const std::string& op) {
  platform::GameObject& o = Ui(e, name, parent, at, {160, 90});
  o.AddComponent<platform::Image>();
  auto& button = o.AddComponent<platform::Button>();
  button.onClick.AddBinding(target, op);
  return button;
}

inline void CellTemplate(platform::Engine& e, platform::GameObject& canvas, gamemaneger3& g) {
  platform::GameObject& cell = Ui(e, "CellTemplate", canvas, {300, 0}, {70, 70});
  cell.AddComponent<platform::Image>().setEnabled(false);
  auto& button = cell.AddComponent<platform::Button>();
  auto& txt = cell.AddComponent<TxtBtn>();
  txt.Txt1 = LabelChild(e, cell).GetComponent<platform::Text>();
  button.onClick.AddBinding(txt, "cleanChar");
  cell.SetActive(false);
  g.pref_btn = cell;
}

inline void Keys(platform::Engine& e, platform::GameObject& canvas, int count) {
  platform::GameObject& keys = Ui(e, "Keys", canvas, {0, -500}, {1080, 400});
  for (int i = 0; i < count; ++i) {
    platform::GameObject& key =
        Ui(e, "Key" + std::to_string(i), keys, {-450.0f + 110.0f * static_cast<float>(i % 9), 150.0f - 110.0f * static_cast<float>(i / 9)});
    key.setTag("btnCharacter");
    key.AddComponent<platform::Image>();
    key.AddComponent<platform::Button>();
    key.AddComponent<btns3>();
    LabelChild(e, key);
  }
}

inline void Grid(platform::Engine& e, platform::GameObject& canvas, gamemaneger3*& out, int rows) {
  platform::GameObject& grid = Ui(e, "Grid", canvas, {0, 300}, {1080, 600});
  auto& animator = grid.AddComponent<platform::Animator>();
  animator.addTrigger("miss");
  grid.AddComponent<platform::AudioSource>();
  gamemaneger3& g = grid.AddComponent<gamemaneger3>();
  for (int r = 0; r < rows; ++r)
    g.Rows.emplace_back(Ui(e, "Row" + std::to_string(r), grid, {0, -110.0f * static_cast<float>(r)}, {720, 90}).transform());
  g.btnclickaudio = platform::AudioClip("click");
  g.btncleneaudio = platform::AudioClip("clean");
  g.wrongaudio = platform::AudioClip("wrong");
  g.winaudio = platform::AudioClip("win");
  g.chakoshaudio = platform::AudioClip("hammer");
  g.btnsClickPlay = platform::AudioClip("button");
  g.helpaudio = platform::AudioClip("help");
  out = &g;
}

inline void Labels(platform::Engine& e, platform::GameObject& canvas, gamemaneger3& g) {
  g.levelText = Ui(e, "Caption", canvas, {0, 850}).AddComponent<platform::RtlText>();
  g.AnswerBaranda = Ui(e, "Answer", canvas, {0, 700}).AddComponent<platform::RtlText>();
  g.Imgjavab = Ui(e, "AnswerPicture", canvas, {-300, 700}).AddComponent<platform::Image>();
  g.ImgSoal = Ui(e, "Question", canvas, {300, 700}).AddComponent<platform::Image>();
  g.chakoshTedadText = Ui(e, "Hammers", canvas, {-450, 850}).AddComponent<platform::Text>();
  platform::GameObject& coins = Ui(e, "Coins", canvas, {450, 850});
  coins.AddComponent<emtiyazmanager>().emtiyaz_text = coins.AddComponent<platform::Text>();
}

inline void Controls(platform::Engine& e, platform::GameObject& canvas, gamemaneger3& g, const ProverbSceneSetup& setup) {
  g.btnhelp = ButtonTo(e, canvas, "Help", {-400, -900}, g, "GetHelp");
  ButtonTo(e, canvas, "Reveal", {-200, -900}, g, "helpjavab");
  ButtonTo(e, canvas, "Back", {400, -900}, g, "shafhaStart");
  platform::GameObject& bottom = Ui(e, "Bottom", canvas, {0, -780}, {1080, 100});
  for (int i = 0; i < setup.bottomButtons; ++i)
    g.bottomButtons.emplace_back(Ui(e, "Button" + std::to_string(i), bottom, {-300.0f + 300.0f * static_cast<float>(i), 0}).transform());
  platform::GameObject& burst = Ui(e, "Burst", canvas, {0, 100}, {20, 20});
  burst.AddComponent<platform::Image>();
  burst.SetActive(false);
  g.pref_enfegar = burst;
  if (setup.winPanel) {
    platform::GameObject& panel = Ui(e, "WinPanel", canvas, {0, 0}, {800, 800});
    g.winPanelAnimation = panel.AddComponent<WinPanelAnimation>();
    ButtonTo(e, panel, "Next", {0, 200}, g, "nextMarhala");  // clear of the keys
    panel.SetActive(false);
  } else {
    ButtonTo(e, canvas, "Next", {0, -900}, g, "nextMarhala");
  }
}

inline void Collaborators(platform::Engine& e, platform::GameObject& canvas) {
  platform::GameObject& overlay = Ui(e, "Overlay", canvas, {0, 0}, {10, 10});
  overlay.AddComponent<platform::Animator>().addInteger("do");
  overlay.AddComponent<animBaranda>();
  platform::GameObject& alarm = Ui(e, "Alarm", canvas, {0, 0}, {10, 10});
  alarm.AddComponent<platform::Animator>().addState("alarm");
  alarm.AddComponent<alarmAnim>();
  platform::GameObject& promotion = Ui(e, "Promotion", canvas, {0, 0}, {10, 10});
  promotion.AddComponent<platform::Animator>().addTrigger("adin");
  promotion.AddComponent<adpelorin>();
  platform::GameObject& prompt = Ui(e, "Update", canvas, {0, 0}, {10, 10});
  prompt.AddComponent<platform::Animator>().addBool("update");
  prompt.AddComponent<update>();
  Ui(e, "Ads", canvas, {0, 0}, {10, 10}).AddComponent<AdOrvel>();
}

}  // namespace scene

// Builds the scene into the engine (call from a scene builder).
inline void BuildProverbScene(platform::Engine& e, const ProverbSceneSetup& setup) {
  platform::GameObject& canvas = e.CreateUIObject("Canvas");
  canvas.AddComponent<platform::Canvas>().setPointerReceiver(true);
  canvas.rectTransform()->setSizeDelta({1080, 1920});
  gamemaneger3* g = nullptr;
  scene::Grid(e, canvas, g, setup.rows);
  g->DB = setup.table;
  scene::CellTemplate(e, canvas, *g);
  scene::Keys(e, canvas, setup.keys);
  scene::Labels(e, canvas, *g);
  scene::Controls(e, canvas, *g, setup);
  if (setup.collaborators) scene::Collaborators(e, canvas);
}

class ProverbTest : public EngineFixture {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    platform::ClassValues::instance().ResetAll();
    services.random()->Seed(20261223);
  }

  // Builds the scene as the scene "game3"; its first frame has not run yet.
  void Build(const ProverbSceneSetup& setup = {}) {
    engine.scenes().registerScene("game3", [setup](platform::Engine& e) { BuildProverbScene(e, setup); });
    engine.LoadSceneImmediately("game3");
  }
  // Builds the scene and runs the entrance to its end.
  void Play(const ProverbSceneSetup& setup = {}) {
    Build(setup);
    engine.RunFrames(1);
    WaitForEntrance();
  }
  void WaitForEntrance() {
    for (int i = 0; i < 600 && g().IsCoroutineRunning(g().entranceAnimation); ++i) engine.RunFrames(1, kFrame);
    engine.RunFrames(20, kFrame);  // the last rises settle
  }
  void Wait(double seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0 + 0.5), kFrame); }
  // The win panel's next control: the panel shrinks away (0.3 s), then the next level is built.
  void GoOn() {
    g().nextMarhala();
    Wait(0.35);
  }

  gamemaneger3& g() { return *engine.FindObjectOfType<gamemaneger3>(); }
  platform::Prefs& prefs() { return *services.bundle().prefs; }
  platform::GameObject& at(const std::string& path) {
    platform::GameObject* o = engine.FindPath(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }

  // The first shown key that shows this letter, or nullptr.
  platform::GameObject* keyFor(char16_t letter) {
    for (platform::GameObject* key : engine.FindGameObjectsWithTag("btnCharacter"))
      if (key->GetComponent<btns3>()->Character == letter) return key;
    return nullptr;
  }
  // Presses, for each letter, the first shown key that shows it, as a finger would.
  void Type(const std::u16string& letters) {
    for (char16_t letter : letters) {
      platform::GameObject* key = keyFor(letter);
      ASSERT_NE(key, nullptr) << "no shown key for U+" << std::hex << static_cast<int>(letter);
      key->GetComponent<platform::Button>()->Press();
    }
  }
  std::u16string AnswerOf(int level) {
    std::u16string all;
    for (const auto& word : g().DB[static_cast<std::size_t>(level)].Answer) all += word;
    return all;
  }
  TxtBtn* cell(std::size_t i) {
    platform::GameObject* o = g().AllText.at(i).get();
    return o ? o->GetComponent<TxtBtn>() : nullptr;
  }
  std::vector<std::string> logTexts() {
    std::vector<std::string> out;
    for (const auto& line : services.log()->lines()) out.push_back(line.text);
    return out;
  }
  bool logged(platform::LogLevel level, const std::string& text) {
    for (const auto& line : services.log()->lines())
      if (line.level == level && line.text == text) return true;
    return false;
  }
  std::vector<std::string> sounds() { return services.audio()->oneShots(); }
  std::size_t soundCount(const std::string& clip) {
    const auto& all = services.audio()->oneShots();
    return static_cast<std::size_t>(std::count(all.begin(), all.end(), clip));
  }
  // How many times an animator call was made on the object at path.
  std::size_t animated(const std::string& path, const std::string& call, const std::string& name) {
    std::size_t n = 0;
    for (const auto& c : engine.system<platform::AnimatorRecord>().calls())
      if (c.object == path && c.call == call && c.name == name) ++n;
    return n;
  }
  void Solve(int level) { Type(AnswerOf(level)); }
  int coins() { return emtiyazmanager::emtiyaz; }
  // Sets the coin balance and lets a frame copy it into the controller.
  void SetCoins(int amount) {
    emtiyazmanager::emtiyaz = amount;
    engine.RunFrames(1);
  }
  static std::string Utf8(const std::u16string& s) { return platform::ToUtf8(s); }

  platform::HeadlessServices services{engine};
};

}  // namespace kalameh::test
