/*
 * Records the category picked in the main menu, asks for its level scene and plays the click;
 * quitting follows the same request-then-click order.
 */
#include "game/menu/start.h"

#include "platform/object/Engine.h"

namespace kalameh {

void start::Start() { AudioSource_ = GetComponent<platform::AudioSource>(); }

void start::shoroo() { Choose(1, "level"); }

void start::modern() { Choose(2, "level2"); }

void start::zarbolmasal() { Choose(3, "level3"); }

void start::Choose(std::int32_t category, const char* levelScene) {
  dastabandy = category;
  engine().scenes().LoadScene(levelScene);
  sedaBtnClickPlay();
}

void start::khroog() {
  engine().Quit();
  sedaBtnClickPlay();
}

void start::sedaBtnClickPlay() {
  // Before Start has run, or with no player on the object, the reference is empty and the click is
  // skipped.
  if (platform::AudioSource* source = AudioSource_.get()) source->PlayOneShot(btnsClickPlay);
}

}  // namespace kalameh
