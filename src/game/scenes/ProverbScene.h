#pragma once
// ProverbScene: the builder of the proverb play scene "game3".
//
// The scene holds the proverb controller (gamemaneger3) with the proverb table
// (LevelTables::Proverbs, loaded before the first scene), the question picture, the
// answer grid of four row anchors, twenty-eight letter keys in four rows of seven, the
// hint, the answer reveal beside it and the settings button along the bottom, the win
// panel, the answer overlay, the sibling-game promotion, the update prompt, the
// milestone coin panel, the interstitial placement, the free-coins video, the coin alarm
// on the coin counter, a mission manager without a panel, the music and every sound.
//
// The win panel's next button goes on through the answer overlay (animBaranda's
// marhalaNext: the overlay slides away, then the controller's nextMarhala), and the
// panel's backdrop keeps the reveal and the keys out of reach while a win is shown.

#include "platform/object/Engine.h"

namespace kalameh {

class ProverbScene {
 public:
  static constexpr int kRows = 4;
  static constexpr int kKeys = 28;

  static void Build(platform::Engine& engine);
};

}  // namespace kalameh
