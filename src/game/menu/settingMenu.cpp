/*
 * Drives two on/off switches, music and effects, through one shared pair of steps. Each switch is
 * described by a Switch that bundles its value, mixer, button, pictures and key; Apply makes the
 * state heard and seen, and Toggle flips it, applies it and writes it. Start loads each value
 * before applying it, so the mixers follow the saved choice.
 */
#include "game/menu/settingMenu.h"

#include "platform/object/Engine.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "game/state/PrefKeys.h"

namespace kalameh {

namespace {
constexpr float kVolumeOn = 0.0f;
// In decibels, -80 is an amplitude factor of 10^(-80/20), or 0.0001, which is practically silent.
constexpr float kVolumeMute = -80.0f;
}  // namespace

settingMenu::Switch settingMenu::music() {
  // The Switch holds references to this object's fields, so it is built for one call and must not
  // outlive the component.
  return {sedamusic, audioMixerAhang, btnMusicclick, imgMusicroshan, imgMusicMute, PrefKeys::kSedamusic};
}

settingMenu::Switch settingMenu::sound() {
  return {sedasound, audioMixerSound, btnSoundclick, imgSoundroshan, imgSoundMute, PrefKeys::kSedasound};
}

void settingMenu::Start() {
  platform::Prefs* prefs = engine().hasServices() ? engine().services().prefs.get() : nullptr;
  if (prefs) sedamusic = prefs->GetInt(PrefKeys::kSedamusic, sedamusic);
  sedaMusiceStart();
  if (prefs) sedasound = prefs->GetInt(PrefKeys::kSedasound, sedasound);
  sedaSoundStart();
}

void settingMenu::sedaMusice() { Toggle(music()); }

void settingMenu::sedaSound() { Toggle(sound()); }

void settingMenu::sedaMusiceStart() { Apply(music(), sedamusic == 1); }

void settingMenu::sedaSoundStart() { Apply(sound(), sedasound == 1); }

void settingMenu::Apply(const Switch& s, bool on) {
  if (engine().hasServices())
    if (platform::Audio* audio = engine().services().audio.get())
      audio->setMixerFloat(s.mixer, platform::Audio::kVolume, on ? kVolumeOn : kVolumeMute);
  // The picture is independent of the mixer: without a button or an Image the volume is still set.
  if (platform::Button* button = s.button.get())
    if (auto* image = button->GetComponent<platform::Image>()) image->setPicture(on ? s.on : s.mute);
}

void settingMenu::Toggle(const Switch& s) {
  // Anything but 1 counts as off, so a damaged value turns on at the first toggle.
  const bool nowOn = s.value != 1;
  Apply(s, nowOn);
  // The reference inside the const Switch writes straight into sedamusic or sedasound, so the
  // member and the stored key agree.
  s.value = nowOn ? 1 : 0;
  if (engine().hasServices())
    if (platform::Prefs* prefs = engine().services().prefs.get()) prefs->SetInt(s.key, s.value);
}

}  // namespace kalameh
