#pragma once
// start: the main-menu controller — the category choice, quitting and the button click.
//
// Each category choice stores the category in the class-wide dastabandy first, then
// asks for the level-select scene (the load happens at the end of the frame, and that
// scene reads the category while it starts), then plays the click. The category stays
// through every scene load, returns to the menu included, until the player picks again.

#include <cstdint>

#include "platform/object/Ref.h"
#include "platform/routine/Behaviour.h"
#include "platform/ui/AudioClip.h"
#include "platform/ui/AudioSource.h"

namespace kalameh {

class start : public platform::Behaviour {
 public:
  // Category chosen in the main menu: 1 picture to word, 2 combined pictures, 3 proverb;
  // 0 at process start, before any choice.
  static inline std::int32_t dastabandy = 0;

  // The click of a menu button (scene data); no clip plays nothing.
  platform::AudioClip btnsClickPlay;
  // The sound player on this object, looked up before the first frame ("_AudioSource").
  platform::Ref<platform::AudioSource> AudioSource_;

  // Category 1: loads "level". Category 2: "level2". Category 3: "level3".
  void shoroo();
  void modern();
  void zarbolmasal();
  // Asks the platform to quit, then plays the click.
  void khroog();
  // Plays the click once over whatever the player is playing.
  void sedaBtnClickPlay();

  void Start() override;

 private:
  void Choose(std::int32_t category, const char* levelScene);
};

}  // namespace kalameh
