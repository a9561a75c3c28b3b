#pragma once
// SceneCommon: what every scene of the game holds — the background, the coin counter,
// the music object — built the same way everywhere.

#include "platform/object/GameObject.h"
#include "game/scenes/SceneKit.h"

namespace kalameh {

class SceneCommon {
 public:
  // The full-screen background of the canvas.
  static void Background(SceneKit& kit, platform::GameObject& canvas);
  // The coin counter (an emtiyazmanager showing the balance) at pos; returns its object.
  static platform::GameObject& CoinCounter(SceneKit& kit, platform::GameObject& canvas, platform::Vec2 pos);
  // The one music object of the run: a looping track that survives scene loads; a
  // second one made by a later scene removes itself.
  static void Music(SceneKit& kit);
  // The note that tells the player when their saved game is not kept as it should be:
  // a strip near the top of the screen, drawn above everything and taking no presses.
  static void StoreNote(SceneKit& kit);
  // A button bounces when pressed.
  static void Bouncy(platform::Button& button);
};

}  // namespace kalameh
