#include "app/desktop/DesktopGame.h"

#include <SDL.h>

#include <algorithm>

#include "app/desktop/KeyboardTaps.h"
#include "platform/anim/AnimatorRecord.h"
#include "platform/desktop/AdOverlayScreen.h"
#include "platform/desktop/TestAdNetwork.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/InputSystem.h"

namespace kalameh::desktop {

namespace {
constexpr double kLongestStep = 0.1;  // a stall (a dragged window) does not leap the game ahead
constexpr Uint32 kFrameMs = 16;
}  // namespace

DesktopGame::DesktopGame(const SceneRegistrar& registerScenes, const DesktopPlaces& places)
    : overlay_(std::make_unique<platform::sdl::AdOverlay>()),
      adScreen_(std::make_unique<platform::AdOverlayScreen>(*overlay_)) {
  // Ads come from the test ad network, drawn over the game, until a real network is wired.
  services_.ads = std::make_unique<platform::TestAdNetwork>(engine_, *adScreen_);
  FillDesktopServices(services_, engine_, places);
  engine_.setServices(&services_);
  engine_.system<platform::AnimatorRecord>().setKeeping(false);  // nothing here reads it
  registerScenes(engine_.scenes());
}

DesktopGame::~DesktopGame() {
  // The scene goes while the window and the services it may reach are still here.
  for (platform::GameObject* root : engine_.roots()) engine_.Destroy(*root);
  engine_.FlushDestroys();
  engine_.setServices(nullptr);
  input_.reset();
  window_.reset();
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool DesktopGame::Open() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = std::string("cannot start SDL's video: ") + SDL_GetError();
    return false;
  }
  sdlStarted_ = true;
  window_ = std::make_unique<platform::sdl::SdlWindow>("Kalameh");
  if (!window_->ok()) {
    error_ = window_->error();
    return false;
  }
  window_->scene().setOverlay(overlay_.get());
  input_ = std::make_unique<platform::sdl::SdlInput>(engine_, *window_, overlay_.get());
  input_->setHooks({[this](const std::string& letter) { typeLetter(letter); }, [this] { eraseLetter(); },
                    [this] {
                      if (back_) back_();
                    }});
  SDL_StartTextInput();
  return true;
}

void DesktopGame::typeLetter(const std::string& letter) {
  if (platform::GameObject* key = KeyboardTaps::KeyForTyped(engine_, letter))
    engine_.system<platform::InputSystem>().QueuePressAtCentreOf(*key);
}

void DesktopGame::eraseLetter() {
  if (platform::GameObject* cell = KeyboardTaps::LastFilledAnswerCell(engine_))
    engine_.system<platform::InputSystem>().QueuePressAtCentreOf(*cell);
}

void DesktopGame::Frame(double dt) {
  input_->Poll();
  if (engine_.quitRequested()) return;
  engine_.Step(dt);
  window_->Present(engine_);
}

int DesktopGame::Run(const std::string& firstScene) {
  if (!window_ && !Open()) return 1;
  if (!engine_.scenes().hasScene(firstScene)) {
    error_ = "no scene named \"" + firstScene + "\"";
    return 1;
  }
  engine_.LoadSceneImmediately(firstScene);
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  while (!engine_.quitRequested()) {
    Uint64 now = SDL_GetPerformanceCounter();
    Frame(std::clamp((now - last) / frequency, 0.0, kLongestStep));
    last = now;
    Uint32 spent = static_cast<Uint32>((SDL_GetPerformanceCounter() - now) * 1000 / frequency);
    if (spent < kFrameMs) SDL_Delay(kFrameMs - spent);
  }
  return 0;
}

}  // namespace kalameh::desktop
