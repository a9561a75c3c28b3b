#pragma once
// The state of the picture play controller.

namespace kalameh {

enum class GameState : int {
  Redy = 0,     // the level is being started
  InGame = 1,   // the player is solving
  WinGame = 2,  // the level has been solved
};

}  // namespace kalameh
