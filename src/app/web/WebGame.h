#pragma once
// WebGame: the game in a browser page — the page's canvas as its window, the mouse,
// touch and keyboard as input (typed letters press the letter keys, Backspace the last
// filled cell, Escape the back action), the web services bundle (WebServices), and a
// main loop the browser drives: each display frame runs the game's fixed 1/60 s frames
// that are due (FixedStepper) and draws once, then yields back to the browser.
//
// It says on the console when the first frame is drawn ("web: first frame drawn") and
// each scene that starts ("web: scene level"), and opens its objects to PageProbe. After
// the first frame it calls the page's Module.kalamehFirstFrame (the page then starts its
// offline copies, which must not slow the start). From the frame after the first it
// decodes the game's short sounds ahead, one a frame (PrepareNextSound).

#include <functional>
#include <memory>
#include <string>

#include "platform/object/Engine.h"
#include "platform/object/SceneManager.h"
#include "platform/services/Services.h"
#include "backends/web/FixedStepper.h"

namespace platform {
class FetchedPictures;
class TestAdScreen;
namespace sdl {
class AdOverlay;
class SdlInput;
class SdlWindow;
}  // namespace sdl
}  // namespace platform

namespace kalameh::web {

class WebGame {
 public:
  using SceneRegistrar = std::function<void(platform::SceneManager&)>;

  explicit WebGame(const SceneRegistrar& registerScenes);
  ~WebGame();
  WebGame(const WebGame&) = delete;
  WebGame& operator=(const WebGame&) = delete;

  // Starts SDL's video in the page's canvas; false, with error(), when it cannot.
  bool Open();
  const std::string& error() const { return error_; }
  // Loads the first scene and hands the frames to the browser; returns at once. The
  // game must live as long as the page.
  bool Start(const std::string& firstScene = "start");

  void setBackAction(std::function<void()> back) { back_ = std::move(back); }
  // The browser's back (the phone's gesture or key, through the page's history): the
  // back action, as Escape.
  void BrowserBack();
  // The page is hidden or goes away: saves what the game has not saved yet.
  void PageHidden();
  platform::Engine& engine() { return engine_; }

 private:
  // Lays the scene out for the page's canvas and its safe area (read again when the
  // canvas changes size: a turn of the phone changes both).
  void fitScreen();
  static void BrowserFrame(void* game);
  void frame(double now);
  void sayProgress();

  platform::Engine engine_;
  std::unique_ptr<platform::sdl::AdOverlay> overlay_;
  std::unique_ptr<platform::TestAdScreen> adScreen_;
  platform::Services services_;  // after the engine and the overlay: it goes first
  std::unique_ptr<platform::FetchedPictures> pictures_;  // before the window: it goes after it
  std::unique_ptr<platform::sdl::SdlWindow> window_;
  std::unique_ptr<platform::sdl::SdlInput> input_;
  platform::FixedStepper stepper_;
  double last_ = -1;
  // The backing's size when the screen was last laid out, and the safe-area insets then.
  int laidOutWidth_ = 0, laidOutHeight_ = 0;
  float insetTop_ = 0, insetBottom_ = 0;
  bool firstFrameSaid_ = false;
  bool soundsToPrepare_ = true;  // until the last short sound is decoded ahead
  std::string sceneSaid_;
  std::function<void()> back_;
  std::string error_;
};

}  // namespace kalameh::web
