#pragma once
// BackControl: what the back key does in every program — Escape on the desktop, the
// browser's back and a phone's back gesture in the page, `back` in the headless runner.
// It closes what is open first: it presses the close control of the topmost open panel
// (OpenPanel), as the player's tap would, so its sounds, motion and saves are the tap's.
// With no panel open it presses the scene's own way back: a play scene's way to the
// menu, a level page's way home. The menu has none, and then nothing happens.

namespace platform {
class Engine;
}

namespace kalameh {

class BackControl {
 public:
  enum class Outcome { ClosedPanel, WentBack, Stayed };

  static Outcome GoBack(platform::Engine& engine);

 private:
  static bool PressSceneBack(platform::Engine& engine);
};

}  // namespace kalameh
