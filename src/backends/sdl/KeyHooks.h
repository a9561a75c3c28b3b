#pragma once
// KeyHooks: what the keyboard's keys do, given by the program that opens the window.
// The engine knows no game, so the program says what a typed letter, Backspace and
// Escape mean; a hook left empty makes its key do nothing.

#include <functional>
#include <string>

namespace platform::sdl {

struct KeyHooks {
  // One letter (one code point, UTF-8) typed by a physical key, in the keyboard's own
  // layout: a Persian layout types Persian letters.
  std::function<void(const std::string& letter)> letterTyped;
  std::function<void()> backspace;
  // Escape, or a device's back key.
  std::function<void()> back;
};

}  // namespace platform::sdl
