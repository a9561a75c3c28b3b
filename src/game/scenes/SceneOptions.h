#pragma once
// SceneOptions: what the program running the game can do, which the scenes offer
// controls for. The rules stay the same under every choice; the desktop game, the
// headless runner and the tests take the defaults.

namespace kalameh {

struct SceneOptions {
  // Whether the program can quit when the player asks. A browser page cannot close its
  // own tab, so there the menu shows no quit control and its top row closes up.
  bool canQuit = true;
};

}  // namespace kalameh
