#pragma once
// settingMenu: the music and sound-effects switches of the settings panel.
//
// A switch is 1 for on and any other value for off. On: its mixer's "volume" is 0 dB and
// its button shows the "on" picture; off: -80 dB and the mute picture. Before the first
// frame both switches are read back from "sedamusic" / "sedasound" (the current values
// serve as defaults) and applied; the mixers keep their volumes across scene loads.
// A toggle writes 0 or 1 under its key without saving the store: the store's own save,
// or another part's explicit save, makes it durable.

#include <cstdint>
#include <string>

#include "platform/object/Ref.h"
#include "platform/routine/Behaviour.h"
#include "platform/services/Audio.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"

namespace kalameh {

class settingMenu : public platform::Behaviour {
 public:
  std::int32_t sedamusic = 1;
  std::int32_t sedasound = 1;
  // The two mixers, by name; each exposes "volume" in decibels.
  std::string audioMixerAhang = platform::Audio::kMusicMixer;
  std::string audioMixerSound = platform::Audio::kSoundMixer;
  platform::Picture imgMusicroshan, imgMusicMute;
  platform::Picture imgSoundroshan, imgSoundMute;
  // The toggle buttons whose own image shows the switch; either may be absent.
  platform::Ref<platform::Button> btnMusicclick, btnSoundclick;

  // Button handlers: flip the switch, apply it and write its key.
  void sedaMusice();
  void sedaSound();
  // Apply the current switch to its mixer and button, changing and writing nothing.
  void sedaMusiceStart();
  void sedaSoundStart();

  void Start() override;

 private:
  struct Switch {
    std::int32_t& value;
    const std::string& mixer;
    const platform::Ref<platform::Button>& button;
    const platform::Picture& on;
    const platform::Picture& mute;
    const char* key;
  };
  Switch music();
  Switch sound();
  void Apply(const Switch& s, bool on);
  void Toggle(const Switch& s);
};

}  // namespace kalameh
