#pragma once
// KeyboardTaps: what the desktop keyboard presses, found the way the headless runner's
// `type` finds it — through the objects' dump entries (their type descriptions'
// objectDump), so the engine needs to know nothing of the game's keys and cells.
//
// - A letter key is a shown object with a button whose entry gives "letter".
// - An answer cell is an object with a button whose entry gives "id"; it is filled
//   when its entry's "letter", or else the text of the first label on it or under it,
//   is not empty.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include <functional>

#include "platform/object/Engine.h"
#include "backends/sdl/KeyHooks.h"
#include "platform/ui/Button.h"

namespace kalameh::desktop {

class KeyboardTaps {
 public:
  // The first shown letter key showing the letter, in the scene's order, or nullptr.
  static platform::GameObject* LetterKeyShowing(const platform::Engine& engine, const std::string& letter);
  // The key for a letter typed on a keyboard: the one showing it, else the one showing
  // its Persian form — Arabic keyboard layouts type yeh and kaf as ي and ك, where Persian
  // writes ی and ک.
  static platform::GameObject* KeyForTyped(const platform::Engine& engine, const std::string& letter);
  // The filled answer cell with the highest id (the last in the scene's order among
  // equal ids) among those a press would act on, or nullptr: a cell a hint revealed
  // refuses taps, so Backspace empties the one before it.
  static platform::GameObject* LastFilledAnswerCell(const platform::Engine& engine);
  // The scene's way back, which Escape presses when no panel is open: the first button
  // a press would act on that is bound to one of the back operations (a play
  // controller's shafhaStart, a SceneLink's Load), or nullptr. Pressing it runs all it
  // is bound to (the banner taken down on the way out of a picture scene, say).
  static platform::Button* BackControl(const platform::Engine& engine);
  // What the keyboard does in a window over engine: a typed letter presses its key,
  // Backspace the last filled cell, Escape calls back as it is when pressed (so a program
  // may set it later). engine and back must outlive the hooks.
  static platform::sdl::KeyHooks HooksFor(platform::Engine& engine, const std::function<void()>& back);
  // The object's dump entry fields from every component's objectDump.
  static nlohmann::json EntryOf(const platform::GameObject& object);
};

}  // namespace kalameh::desktop
