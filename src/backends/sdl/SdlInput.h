#pragma once
// SdlInput: turns SDL's events into the engine's presses and the program's key hooks.
//
// - A left mouse press or a finger touching the screen presses the canvas point under
//   it: the ad overlay (when given and shown) is offered it first, then it is queued
//   in the engine's InputSystem, whose hit testing picks the element in the next frame.
//   The mouse presses SDL makes up from touches are ignored, so a touch presses once.
// - Typed text calls KeyHooks::letterTyped once per letter; Backspace and Escape (or a
//   device's back key) call their hooks, once per press however long the key is held.
// - Closing the window asks the engine to quit.

#include "platform/object/Vec.h"
#include "backends/sdl/KeyHooks.h"

union SDL_Event;

namespace platform {
class Engine;
}

namespace platform::sdl {

class AdOverlay;
class SdlWindow;

class SdlInput {
 public:
  SdlInput(Engine& engine, const SdlWindow& window, AdOverlay* overlay = nullptr)
      : engine_(engine), window_(window), overlay_(overlay) {}

  void setHooks(KeyHooks hooks) { hooks_ = std::move(hooks); }
  // Handles one event.
  void Handle(const SDL_Event& event);
  // Handles every waiting event.
  void Poll();

  // Presses a canvas point now as a press from the screen would.
  void PressAt(Vec2 canvasPoint);
  // Splits typed text into letters for the letter hook.
  void Typed(const char* utf8);

 private:
  Engine& engine_;
  const SdlWindow& window_;
  AdOverlay* overlay_;
  KeyHooks hooks_;
};

}  // namespace platform::sdl
