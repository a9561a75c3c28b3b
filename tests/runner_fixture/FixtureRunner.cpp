// The headless runner over a small fixture scene, for testing the runner itself through
// a real binary: a counter button, a covered button, a disabled button, letter keys, and
// a component that draws random numbers, logs and plays a sound.

#include <string>
#include <vector>

#include "app/headless/RunHeadless.h"
#include "platform/RegisterPlatformTypes.h"
#include "platform/object/Engine.h"
#include "platform/object/TypeRegistry.h"
#include "platform/routine/Behaviour.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using platform::Engine;
using platform::GameObject;

// Counts presses and shows the count (and the last letter or roll) on its label.
class Counter : public platform::Behaviour {
 public:
  platform::Ref<platform::Text> label;
  int count = 0;
  // Letters from the keys are appended to this, while a roll replaces it.
  std::string last;

  void Add() { show(++count); }
  void AddMany(int n) { show(count += n); }
  // Leaves count alone and redraws the label with the two numbers, such as "3 12,840" after three
  // presses.
  void Roll() {
    auto& random = *engine().services().random;
    last = std::to_string(random.Range(0, 1000)) + "," + std::to_string(random.Range(0, 1000));
    engine().log().info("rolled " + last);
    engine().services().audio->playOneShot("dice");
    show(count);
  }
  void Quit() { engine().Quit(); }

 private:
  void show(int value) {
    // The text is the count alone until there is a letter or a roll, then both with a space
    // between. Without a label nothing is drawn, but the count still changes.
    if (label) label->setText(std::to_string(value) + (last.empty() ? "" : " " + last));
  }
};

// A letter key: a button that shows one letter and adds it to the counter's label.
class LetterKey : public platform::Behaviour {
 public:
  std::string letter;
  platform::Ref<Counter> counter;
  void Press() {
    if (counter) counter->last += letter;
    // Adding 0 redraws the label with the new letter and leaves the count as it was.
    if (counter) counter->AddMany(0);
  }
};

// The button does nothing until the caller binds its onClick.
GameObject& MakeButton(Engine& e, GameObject& parent, const std::string& name, platform::Vec2 at) {
  GameObject& o = e.CreateUIObject(name, &parent);
  o.rectTransform()->setAnchoredPosition(at);
  o.rectTransform()->setSizeDelta({200, 100});
  o.AddComponent<platform::Image>();
  o.AddComponent<platform::Button>();
  return o;
}

void BuildFixture(Engine& e) {
  GameObject& canvas = e.CreateUIObject("Canvas");
  canvas.AddComponent<platform::Canvas>().setPointerReceiver(true);
  GameObject& labelObject = e.CreateUIObject("Label", &canvas);
  auto& label = labelObject.AddComponent<platform::Text>();
  label.setText("0");
  auto& counter = labelObject.AddComponent<Counter>();
  counter.label = label;

  // Bindings name their operation by text. The names used here are those that RegisterFixtureTypes
  // registers, so the two must change together.
  MakeButton(e, canvas, "Add", {0, 600}).GetComponent<platform::Button>()->onClick.AddBinding(counter, "Add");
  MakeButton(e, canvas, "Covered", {0, 300}).GetComponent<platform::Button>()->onClick.AddBinding(counter, "Add");
  // Created after the button it hides, at the same centre. Its 400 by 200 contains the button's
  // 200 by 100, and its vertical span of 200 to 400 stays clear of Add at 550 to 650.
  GameObject& cover = e.CreateUIObject("Cover", &canvas);
  cover.rectTransform()->setAnchoredPosition({0, 300});
  cover.rectTransform()->setSizeDelta({400, 200});
  cover.AddComponent<platform::Image>().setBlocksPresses(true);
  GameObject& off = MakeButton(e, canvas, "Off", {0, 0});
  off.GetComponent<platform::Button>()->onClick.AddBinding(counter, "Add");
  // The binding is there all the same, so if the count stays put it is because the button is
  // disabled.
  off.GetComponent<platform::Button>()->setInteractable(false);

  const char* letters[] = {"س", "ل", "ا", "م"};
  for (int i = 0; i < 4; ++i) {
    // The keys stand at -300, -100, 100 and 300; being 200 wide, they touch without overlapping.
    GameObject& key = MakeButton(e, canvas, "Key" + std::to_string(i), {-300.0f + 200 * i, -600});
    auto& k = key.AddComponent<LetterKey>();
    k.letter = letters[i];
    k.counter = counter;
    key.GetComponent<platform::Button>()->onClick.AddBinding(k, "Press");
  }
}

void RegisterFixtureTypes() {
  auto& registry = platform::TypeRegistry::instance();
  registry.add<Counter>("Counter")
      .op("Add", &Counter::Add)
      .op("AddMany", &Counter::AddMany)
      .op("Roll", &Counter::Roll)
      .op("Quit", &Counter::Quit)
      .field("count", &Counter::count)
      .ref(&Counter::label);
  registry.add<LetterKey>("LetterKey")
      .op("Press", &LetterKey::Press)
      .ref(&LetterKey::counter)
      .objectDump([](const LetterKey& k, nlohmann::json& o) { o["letter"] = k.letter; });
}

}  // namespace

int main(int argc, char** argv) {
  platform::RegisterPlatformTypes();
  // Registered before RunHeadless, so the operations are known by the time a scene binds to them.
  RegisterFixtureTypes();
  std::vector<std::string> args(argv + 1, argv + argc);
  // Only a leading flag is dropped; anywhere else it is passed on with the other arguments.
  if (!args.empty() && args.front() == "--headless") args.erase(args.begin());
  return kalameh::headless::RunHeadless(args, [](platform::SceneManager& scenes) {
    // Only the builder is handed over here.
    scenes.registerScene("start", BuildFixture);
    scenes.registerScene("other", [](Engine& e) { e.CreateUIObject("Empty"); });
  });
}
