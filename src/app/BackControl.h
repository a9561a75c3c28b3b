#pragma once
// BackControl: what Escape (or a device's back key) does in every program that has a
// keyboard — the same as the scene's own back control: a play scene's way back to the
// menu, a level page's way home; the menu itself has none, and then nothing happens.

namespace platform {
class Engine;
}

namespace kalameh {

class BackControl {
 public:
  static void GoBack(platform::Engine& engine);
};

}  // namespace kalameh
