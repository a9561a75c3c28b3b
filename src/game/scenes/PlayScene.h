#pragma once
// PlayScene: the builder of the picture play scenes, "game" (category 1, picture to
// word) and "game2" (category 2, combined pictures): one builder, two categories.
//
// The scene holds the picture controller (gamemaneger) with its category's level table
// (LevelTables::Pictures, loaded before the first scene), the question picture in the
// top half, the answer grid of three row anchors below it, fourteen letter keys in two
// rows of seven, the hint and settings buttons along the bottom, the win panel, the
// answer overlay, the sibling-game promotion, the update prompt, the milestone coin
// panel, the banner and interstitial placements, the free-coins video, the coin alarm on
// the coin counter, a mission manager without a panel, the music and every sound.
//
// The player goes on only through the win panel's next button (nextMarhala).

#include "platform/object/Engine.h"

namespace kalameh {

class PlayScene {
 public:
  // Row anchors of the answer grid and the letter keys of a picture scene.
  static constexpr int kRows = 3;
  static constexpr int kKeys = 14;

  static void Build(platform::Engine& engine, int category);
};

}  // namespace kalameh
