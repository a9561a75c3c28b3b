/*
 * Turns typed letters, Backspace and Escape into presses on the scene. The searches for letter
 * keys and answer cells read each object's dump entry, and the hooks queue a press at the centre
 * of what was found, so it goes through the InputSystem. BackControl only returns its button and
 * leaves the pressing to the caller. No result is kept between key presses, so a changed scene
 * needs no refresh here.
 */
#include "app/KeyboardTaps.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/object/ObjectDump.h"
#include "platform/object/TypeInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Label.h"

namespace kalameh::desktop {

namespace {

// Does not ask whether the button acts on a press, as TakesTaps does, so a letter key that refuses
// presses is still found.
bool ShownButton(const platform::GameObject& object) {
  return object.activeInHierarchy() && object.GetComponent<platform::Button>() != nullptr;
}

// A cell a hint revealed keeps its letter and refuses taps: Backspace passes over it.
bool TakesTaps(const platform::GameObject& object) {
  const platform::Button* button = object.GetComponent<platform::Button>();
  return button && button->actsOnPress();
}

// A field of another type counts as missing, since get would throw on it.
std::string StringField(const nlohmann::json& entry, const char* name) {
  auto it = entry.find(name);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string CellLetter(const platform::GameObject& cell, const nlohmann::json& entry) {
  std::string letter = StringField(entry, "letter");
  if (!letter.empty()) return letter;
  const platform::Label* label = cell.GetComponentInChildren<platform::Label>();
  return label ? label->text() : std::string();
}

// Type and operation must match as a pair, so a Load on some other type is no way back. A binding
// without a target or type description matches nothing.
bool IsBackBinding(const platform::ButtonBinding& binding) {
  static const std::pair<const char*, const char*> kBackOperations[] = {
      {"gamemaneger", "shafhaStart"}, {"gamemaneger3", "shafhaStart"}, {"SceneLink", "Load"}};
  const platform::Component* target = binding.target.get();
  const platform::TypeInfo* info = target ? target->typeInfo() : nullptr;
  if (!info) return false;
  for (const auto& [type, operation] : kBackOperations)
    if (info->name == type && binding.operation == operation) return true;
  return false;
}

}  // namespace

platform::Button* KeyboardTaps::BackControl(const platform::Engine& engine) {
  for (platform::GameObject* o : engine.allObjects()) {
    platform::Button* button = o->GetComponent<platform::Button>();
    if (!button || !button->actsOnPress()) continue;
    for (const platform::ButtonBinding& binding : button->onClick.bindings())
      if (IsBackBinding(binding)) return button;
  }
  return nullptr;
}

platform::sdl::KeyHooks KeyboardTaps::HooksFor(platform::Engine& engine, const std::function<void()>& back) {
  // Copied into the hooks, because this local ends when HooksFor returns.
  auto pressAtCentre = [&engine](platform::GameObject* o) {
    if (o) engine.system<platform::InputSystem>().QueuePressAtCentreOf(*o);
  };
  return {[&engine, pressAtCentre](const std::string& letter) { pressAtCentre(KeyForTyped(engine, letter)); },
          [&engine, pressAtCentre] { pressAtCentre(LastFilledAnswerCell(engine)); },
          [&back] {
            // Calling an empty std::function throws, so it is tested at each press.
            if (back) back();
          }};
}

nlohmann::json KeyboardTaps::EntryOf(const platform::GameObject& object) {
  return platform::ObjectDumpOf(object);
}

platform::GameObject* KeyboardTaps::LetterKeyShowing(const platform::Engine& engine, const std::string& letter) {
  // An entry without a letter also reads as "", so an empty letter would match the first shown
  // button that is no letter key.
  if (letter.empty()) return nullptr;
  for (platform::GameObject* o : engine.allObjects())
    if (ShownButton(*o) && StringField(EntryOf(*o), "letter") == letter) return o;
  return nullptr;
}

platform::GameObject* KeyboardTaps::KeyForTyped(const platform::Engine& engine, const std::string& letter) {
  // The exact letter goes first, so a key that shows the Arabic form itself wins. Otherwise a
  // typed U+0643, say, is looked up again as U+06A9.
  if (platform::GameObject* key = LetterKeyShowing(engine, letter)) return key;
  static const std::pair<const char*, const char*> kPersianForms[] = {
      {"\u064A", "\u06CC"}, {"\u0649", "\u06CC"}, {"\u0643", "\u06A9"}};
  for (const auto& [typed, persian] : kPersianForms)
    if (letter == typed) return LetterKeyShowing(engine, persian);
  return nullptr;
}

platform::GameObject* KeyboardTaps::LastFilledAnswerCell(const platform::Engine& engine) {
  platform::GameObject* last = nullptr;
  double lastId = 0;
  for (platform::GameObject* o : engine.allObjects()) {
    if (!TakesTaps(*o)) continue;
    nlohmann::json entry = EntryOf(*o);
    auto id = entry.find("id");
    if (id == entry.end() || !id->is_number() || CellLetter(*o, entry).empty()) continue;
    // Testing last first lets any id start the search, even a negative one. With >= a later cell
    // wins a tie: ids 2, 5, 5 give the second 5.
    if (!last || id->get<double>() >= lastId) last = o, lastId = id->get<double>();
  }
  return last;
}

}  // namespace kalameh::desktop
