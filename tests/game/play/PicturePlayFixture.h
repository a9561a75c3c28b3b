#pragma once
// An engine with headless services and the picture scene of PictureScene.h, plus what a
// player or a test looks at: the log, the sounds, the animation calls, the saved keys,
// the cells and keys on screen.

#include <algorithm>
#include <string>
#include <vector>

#include "game/menu/levelBtns.h"
#include "backends/scripted/HeadlessServices.h"
#include "platform/object/ClassValues.h"
#include "game/play/PictureScene.h"
#include "support/EngineFixture.h"

namespace kalameh::test {

class PicturePlayFixture : public EngineFixture {
 protected:
  void SetUp() override {
    platform::ClassValues::instance().ResetAll();
    services.random()->Seed(7);
  }

  // Builds the scene for the category, runs its first frame (the scene start) and then
  // the level's entrance to its end, so keys and hints are taken.
  PictureScene& Build(const PictureSceneOptions& options = {}) {
    BuildAndStart(options);
    WaitForEntrance();
    return scene;
  }
  // Builds the scene and runs only its first frame: the entrance has just begun.
  PictureScene& BuildAndStart(const PictureSceneOptions& options = {}) {
    levelBtns::dastabandy = options.category;
    scene = BuildPictureScene(engine, options);
    engine.RunFrames(1);
    return scene;
  }
  // Runs frames until the level's entrance is over (at most 10 s of game time).
  void WaitForEntrance() {
    for (int frame = 0; frame < 600 && game().isStageAnimating; ++frame) engine.RunFrames(1);
    ASSERT_FALSE(game().isStageAnimating) << "the entrance never ended";
  }
  gamemaneger& game() { return *scene.controller; }

  // Taps the first shown key that gives this letter, through its button.
  bool TapKey(char16_t letter) {
    for (platform::GameObject* key : scene.keys)
      if (key->activeInHierarchy() && key->GetComponent<btns>()->Character == letter) {
        key->GetComponent<platform::Button>()->Press();
        return true;
      }
    return false;
  }
  // Types a UTF-8 word key by key; false when a letter has no shown key.
  bool Type(const std::string& letters) {
    for (char16_t letter : platform::ToUtf16(letters))
      if (!TapKey(letter)) return false;
    return true;
  }
  // Taps the cell with this global letter index through its button.
  void TapCell(int index) {
    platform::GameObject* cell = game().AllText.at(static_cast<std::size_t>(index)).get();
    ASSERT_NE(cell, nullptr);
    cell->GetComponent<platform::Button>()->Press();
  }
  // The letters in the cells, "" for an empty one, joined by '|'.
  std::string CellLetters() {
    std::string out;
    for (std::size_t i = 0; i < game().AllText.size(); ++i) {
      if (i) out += "|";
      if (platform::GameObject* cell = game().AllText[i].get())
        out += cell->GetComponent<TxtBtn>()->Txt1->text();
    }
    return out;
  }
  int ShownKeys() const {
    return static_cast<int>(std::count_if(scene.keys.begin(), scene.keys.end(),
                                          [](platform::GameObject* k) { return k->activeInHierarchy(); }));
  }

  std::vector<std::string> TakeSounds() { return services.audio()->takeOneShots(); }
  int Count(const std::vector<std::string>& v, const std::string& what) {
    return static_cast<int>(std::count(v.begin(), v.end(), what));
  }
  std::vector<platform::HeadlessLog::Line> TakeLog() { return services.log()->take(); }
  bool Logged(const std::vector<platform::HeadlessLog::Line>& lines, platform::LogLevel level,
              const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const auto& l) { return l.level == level && l.text == text; });
  }
  // Animator calls named so on the object at this path.
  int AnimCalls(const std::string& path, const std::string& call, const std::string& name) {
    const auto& calls = engine.system<platform::AnimatorRecord>().calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const platform::AnimatorCall& c) {
      return c.object == path && c.call == call && c.name == name;
    }));
  }
  int Saved(const std::string& key) { return services.prefs()->GetInt(key); }
  void Store(const std::string& key, int value) { services.prefs()->SetInt(key, value); }
  bool SavedDurably(const std::string& key, int value) {
    for (const auto& entry : services.prefs()->SavedEntries())
      if (entry.key == key) return entry.value == platform::Prefs::Value{value};
    return false;
  }

  platform::HeadlessServices services{engine};
  PictureScene scene;
};

}  // namespace kalameh::test
