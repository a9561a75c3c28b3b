/*
 * Drains SDL's event queue and turns each event into a canvas press, a hook call or a quit
 * request. Mouse and touch differ only in how the window converts their position; both then meet
 * in PressAt, where the overlay may take the press before the engine sees it.
 */
#include "backends/sdl/SdlInput.h"

#include <SDL.h>

#include "platform/object/Engine.h"
#include "backends/sdl/AdOverlay.h"
#include "backends/sdl/BidiLayout.h"
#include "backends/sdl/SdlWindow.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Screen.h"

namespace platform::sdl {

namespace {
void Call(const std::function<void()>& hook) {
  if (hook) hook();
}
}  // namespace

void SdlInput::PressAt(Vec2 canvasPoint) {
  if (overlay_ &&
      overlay_->Press(canvasPoint, AdOverlay::FrameOf(window_.viewport().canvasSize(), &engine_.system<Screen>())))
    return;
  engine_.system<InputSystem>().QueuePress(canvasPoint);
}

void SdlInput::Typed(const char* utf8) {
  if (!hooks_.letterTyped) return;
  // Each code point is encoded again on its own, so "ab" calls the hook twice; control characters,
  // below 0x20, are dropped.
  for (char32_t c : BidiLayout::ToUtf32(utf8))
    if (c >= 0x20) hooks_.letterTyped(BidiLayout::ToUtf8(std::u32string(1, c)));
}

void SdlInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      engine_.Quit();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
        PressAt(window_.CanvasPointAt(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_FINGERDOWN:
      // SDL gives finger positions as fractions of the window, not in points as for the mouse,
      // hence the other conversion.
      PressAt(window_.CanvasPointAtFraction(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_TEXTINPUT:
      Typed(event.text.text);
      break;
    case SDL_KEYDOWN:
      if (event.key.repeat) break;  // a held key acts once
      if (event.key.keysym.sym == SDLK_BACKSPACE) Call(hooks_.backspace);
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) Call(hooks_.back);
      break;
    default:
      break;
  }
}

void SdlInput::Poll() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

}  // namespace platform::sdl
