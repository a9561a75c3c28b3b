/*
 * Builds the pieces that scenes have in common out of SceneKit elements and attaches the game
 * component that runs a piece where it needs one. A component that works on a text or an object is
 * handed a pointer to it here, so the element is made first. The music and the store note stand
 * outside the scene's own canvas, so they need only the kit.
 */
#include "game/scenes/SceneCommon.h"

#include "game/effects/ButtonAnimation.h"
#include "game/menu/MusicBackgrund.h"
#include "platform/ui/AudioSource.h"
#include "game/scenes/Palette.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "game/state/StoreNotice.h"
#include "game/state/emtiyazmanager.h"

namespace kalameh {

void SceneCommon::Background(SceneKit& kit, platform::GameObject& canvas) {
  SceneKit::Fills(kit.Box("Background", canvas, {0, 0}, SceneKit::kScreen, Palette::kBackground));
  // A tablet's sides beside the canvas take the same colour: the screen reads as one.
  kit.engine().system<platform::Screen>().setBackdrop(Palette::kBackground);
}

platform::GameObject& SceneCommon::CoinCounter(SceneKit& kit, platform::GameObject& canvas, platform::Vec2 pos) {
  platform::GameObject& purse = kit.Box("Coins", canvas, pos, {250, 100}, Palette::kPanel);
  kit.Emoji("Coin", purse, {80, 0}, 70, "🪙");
  // The amount spans x -115 to 45 and the coin 45 to 115, so the two meet without overlapping
  // inside the 250-wide box.
  platform::Text& amount = kit.Label("Amount", purse, {-35, 0}, {160, 90}, "20", Palette::kBody, Palette::kAccent);
  purse.AddComponent<emtiyazmanager>().emtiyaz_text = &amount;
  return purse;
}

void SceneCommon::Music(SceneKit& kit) {
  platform::GameObject& music = kit.engine().CreateObject("Music");
  auto& player = music.AddComponent<platform::AudioSource>();
  player.setClip(platform::AudioClip("music"));
  player.setLoop(true);
  player.setPlayOnStart(true);
  music.AddComponent<MusicBackgrund>();
}

void SceneCommon::StoreNote(SceneKit& kit) {
  constexpr int kAboveEverything = 1000;
  platform::GameObject& layer = kit.Canvas("StoreNotice", kAboveEverything);
  // Presses go through the note to the game beneath it.
  layer.GetComponent<platform::Canvas>()->setPointerReceiver(false);
  platform::GameObject& note = SceneKit::AtTop(kit.Box("Note", layer, {0, 700}, {960, 150}, Palette::kPanelLight));
  platform::RtlText& text = kit.Caption("Text", note, {0, 0}, {900, 130}, "", Palette::kSmall, Palette::kTextDark);
  // The component goes on the layer and not on the strip, so its own object stays active while the
  // strip is hidden.
  auto& notice = layer.AddComponent<StoreNotice>();
  notice.note = &note;
  notice.text = &text;
  note.SetActive(false);
}

void SceneCommon::Bouncy(platform::Button& button) { button.gameObject().AddComponent<ButtonAnimation>(); }

}  // namespace kalameh
