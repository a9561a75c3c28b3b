#pragma once
// The state of the proverb play controller; the same values as the picture controller's.

namespace kalameh {

enum class GameState3 : int {
  Redy = 0,     // the level is being started
  InGame = 1,   // the player is solving
  WinGame = 2,  // the level has been solved
};

}  // namespace kalameh
