#include "app/desktop/DesktopGame.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/KeyboardTaps.h"
#include "app/PersianTestAds.h"
#include "platform/anim/AnimatorRecord.h"
#include "backends/testads/AdOverlayScreen.h"
#include "backends/testads/TestAdNetwork.h"
#include "backends/sdl/AdOverlay.h"
#include "backends/sdl/SdlInput.h"
#include "backends/sdl/SdlWindow.h"
#include "platform/services/Settings.h"
#include "platform/ui/Screen.h"

namespace kalameh::desktop {

namespace {
constexpr double kLongestStep = 0.1;  // a stall (a dragged window) does not leap the game ahead

// SDL falls back to drivers that draw nowhere when no display answers (over ssh, say):
// a game nobody can see must not run on, unless the user asked for such a driver.
bool DriverAsked() { return platform::Settings::NonEmpty("SDL_VIDEODRIVER").has_value(); }

// DISPLAY and WAYLAND_DISPLAY belong to the desktop session, not to the game's settings:
// they are read from the environment itself, as SDL reads them.
bool SessionNames(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

bool RealDisplay() {
  if (DriverAsked()) return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  return name != "offscreen" && name != "dummy" && !name.empty();
}
}  // namespace

bool DesktopGame::NoDisplay() {
  return !DriverAsked() && !SessionNames("DISPLAY") && !SessionNames("WAYLAND_DISPLAY");
}

DesktopGame::DesktopGame(const SceneRegistrar& registerScenes, const DesktopPlaces& places)
    : overlay_(std::make_unique<platform::sdl::AdOverlay>()),
      adScreen_(std::make_unique<platform::AdOverlayScreen>(*overlay_)) {
  // Ads come from the test ad network, drawn over the game, until a real network is wired.
  services_.ads = std::make_unique<platform::TestAdNetwork>(
      engine_, *adScreen_, platform::TestAdNetwork::FailuresFromEnvironment(), PersianTestAds::Texts());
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
    error_ = DriverAsked() ? std::string("cannot start SDL's video: ") + SDL_GetError() : kNoDisplay;
    return false;
  }
  sdlStarted_ = true;
  if (!RealDisplay()) {
    error_ = kNoDisplay;
    return false;
  }
  window_ = std::make_unique<platform::sdl::SdlWindow>("Kalameh");
  if (!window_->ok()) {
    error_ = window_->error();
    return false;
  }
  window_->scene().setOverlay(overlay_.get());
  input_ = std::make_unique<platform::sdl::SdlInput>(engine_, *window_, overlay_.get());
  input_->setHooks(KeyboardTaps::HooksFor(engine_, back_));
  SDL_StartTextInput();
  return true;
}


void DesktopGame::Frame(double dt) {
  input_->Poll();
  if (engine_.quitRequested()) return;
  // A resized window lays the scene out again before the frame that shows it.
  engine_.system<platform::Screen>().set(window_->viewport().canvasSize());
  engine_.Step(dt);
  window_->Present(engine_);
}

int DesktopGame::Run(const std::string& firstScene) {
  if (!window_ && !Open()) return 1;
  if (!engine_.scenes().hasScene(firstScene)) {
    error_ = "no scene named \"" + firstScene + "\"";
    return 1;
  }
  engine_.system<platform::Screen>().set(window_->viewport().canvasSize());
  engine_.LoadSceneImmediately(firstScene);
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  auto seconds = [frequency] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
  double last = seconds(), due = last;
  while (!engine_.quitRequested()) {
    const double now = seconds();
    Frame(std::clamp(now - last, 0.0, kLongestStep));
    last = now;
    due = PaceFrame(due, seconds());
  }
  return 0;
}

// Frames start one interval apart: the display's refresh, at most kMostFramesPerSecond.
// Where vertical sync holds the present to the refresh, the frame has already taken its
// interval and no sleep is left; where it does not (no vsync, a virtual display), the
// thread sleeps out the rest. A frame that ran late starts the count afresh.
double DesktopGame::PaceFrame(double due, double now) const {
  const int refresh = window_ ? window_->refreshRate() : 0;
  const double interval = 1.0 / std::min(refresh > 0 ? refresh : kMostFramesPerSecond, kMostFramesPerSecond);
  due += interval;
  if (due < now - interval) return now;
  if (due > now) SDL_Delay(static_cast<Uint32>((due - now) * 1000));
  return due;
}

}  // namespace kalameh::desktop
