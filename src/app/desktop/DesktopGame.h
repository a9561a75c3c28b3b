#pragma once
// DesktopGame: the game a person plays — a window drawing the scenes, the mouse, touch
// and keyboard as input, frames paced by the display's refresh and never more than 60 a
// second (a real sleep between frames where vertical sync does not hold them), until the
// window is closed or the game asks to quit.
//
// Keys: a typed letter presses the first shown letter key showing it, Backspace
// presses the last filled answer cell (KeyboardTaps), Escape runs the back action the
// program sets (none: Escape does nothing).
//
// Services: the desktop bundle (DesktopServices: SQLite prefs in the player's data
// folder, system clock, SDL sound, store links, libcurl), owned here and installed in
// the engine for the game's whole life.

#include <functional>
#include <memory>
#include <string>

#include "app/desktop/DesktopServices.h"
#include "platform/object/Engine.h"
#include "platform/object/SceneManager.h"
#include "platform/services/Services.h"

namespace platform {
namespace sdl {
class AdOverlay;
class SdlInput;
class SdlWindow;
}  // namespace sdl
}  // namespace platform

namespace platform {
class TestAdScreen;
}  // namespace platform

namespace kalameh::desktop {

class DesktopGame {
 public:
  using SceneRegistrar = std::function<void(platform::SceneManager&)>;

  explicit DesktopGame(const SceneRegistrar& registerScenes, const DesktopPlaces& places = {});
  ~DesktopGame();
  DesktopGame(const DesktopGame&) = delete;
  DesktopGame& operator=(const DesktopGame&) = delete;

  // What error() says when SDL found no display and fell back to a driver that draws
  // nowhere, which the game refuses unless SDL_VIDEODRIVER asked for it.
  static constexpr const char* kNoDisplay = "no display: run it from a desktop session, or use --headless";

  // True when no display is named (neither DISPLAY nor WAYLAND_DISPLAY) and no video
  // driver asked for (SDL_VIDEODRIVER): the game can tell the player before it starts
  // anything. Open() also refuses a display that names nothing SDL can reach.
  static bool NoDisplay();

  // Starts SDL's video and opens the window; false, with error(), when it cannot.
  bool Open();
  const std::string& error() const { return error_; }
  // Loads the first scene and runs frames until the game quits; the exit status.
  int Run(const std::string& firstScene = "start");
  // One frame: events, the engine's step of dt seconds, drawing.
  void Frame(double dt);

  void setBackAction(std::function<void()> back) { back_ = std::move(back); }
  platform::Engine& engine() { return engine_; }
  platform::sdl::AdOverlay& adOverlay() { return *overlay_; }
  platform::sdl::SdlWindow* window() { return window_.get(); }

 private:
  static constexpr int kMostFramesPerSecond = 60;
  // Sleeps until the next frame is due (due: when this one was), and returns when that is.
  double PaceFrame(double due, double now) const;

  platform::Engine engine_;
  std::unique_ptr<platform::sdl::AdOverlay> overlay_;
  std::unique_ptr<platform::TestAdScreen> adScreen_;  // the test ad network draws through it
  platform::Services services_;  // after the engine and the overlay: it goes first
  std::unique_ptr<platform::sdl::SdlWindow> window_;
  std::unique_ptr<platform::sdl::SdlInput> input_;
  std::function<void()> back_;
  std::string error_;
  bool sdlStarted_ = false;
};

}  // namespace kalameh::desktop
