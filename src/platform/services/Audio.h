#pragma once
// Sound: one-shot clips, the looping music, and the mixers that set their loudness.
//
// Clips are named sound assets. One-shots play through the mixer named "sound" and the
// music through the mixer named "music"; a mixer exposes one parameter, "volume", in
// decibels (0 is full loudness, -80 is silence). A mixer of any other name keeps its
// values but governs nothing. Calls never fail for the caller: a clip that cannot be
// played is the backend's to report in the log. Main thread only.

#include <optional>
#include <string>

namespace platform {

class Audio {
 public:
  static constexpr const char* kSoundMixer = "sound";
  static constexpr const char* kMusicMixer = "music";
  static constexpr const char* kVolume = "volume";

  virtual ~Audio() = default;

  // Plays clip once, over whatever else is playing.
  virtual void playOneShot(const std::string& clip) = 0;
  // Loops clip as the music, replacing the music that played before.
  virtual void playMusic(const std::string& clip) = 0;
  virtual void stopMusic() = 0;

  // Sets an exposed parameter of a mixer. False, and nothing changes, for a parameter
  // the mixer does not expose (anything but "volume").
  virtual bool setMixerFloat(const std::string& mixer, const std::string& parameter, float value) = 0;
  // The parameter's value: 0 dB for a volume never set; none for a parameter the mixer
  // does not expose.
  virtual std::optional<float> getMixerFloat(const std::string& mixer, const std::string& parameter) const = 0;
};

}  // namespace platform
