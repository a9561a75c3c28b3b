#pragma once
// The game's sound on the desktop, through SDL_mixer: one-shots on mixing channels (up
// to kChannels at once), one looping music track, and the "sound" and "music" mixers'
// volume in decibels.
//
// Implemented:
//   [x] one-shots (kChannels at once), the looping music, and the "volume" of the "sound"
//       (every channel) and "music" mixers
//   [x] clip files: ".ogg", then ".wav", then the bare name; decoded on first use (or
//       ahead, by prepare), kept
//   [x] one warning per missing or undecodable clip; one error when there is no device
//   [x] clips whose file comes after the start (expectLater): music asked for before then
//       plays once clipArrived says the file is there
// Not implemented:
//   [ ] cutting a sound off for a new one: with every channel busy the new one-shot is
//       dropped, with a warning each time
//   [ ] unloading clips before the audio goes; a second SdlAudio at a time
// Differs from the other targets:
//   - the browser build uses it too, with the packaged /assets/sounds; the desktop reads
//     assets/sounds beside the program (or KALAMEH_SOUNDS_DIR). Only the browser expects
//     a clip later: its music is fetched once the game shows, outside the first download
//   - HeadlessAudio plays nothing and reads no file: it records the one-shots and the
//     music's name and never warns
//
// A clip name is a file in the clips folder: "<folder>/<name>.ogg" (Ogg Vorbis, as the
// game ships them), then ".wav", then "<folder>/<name>" as it is. Clips are decoded on
// first use and kept until the audio goes. A clip that is missing or cannot be decoded
// is reported once, as a warning, and then stays silent; when no sound device can be
// opened at all, that is reported once as an error and every call does nothing (the
// mixers still keep their values).
//
// A volume of v dB plays at gain 10^(v/20) of full loudness, v taken within [-80, 0]:
// 0 dB is full, -80 dB (and anything lower) is silence. SDL_mixer is one per process:
// keep one SdlAudio at a time. It starts SDL's audio part itself and stops it when it
// goes. Main thread only.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/services/Audio.h"
#include "platform/services/Log.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

class SdlAudio final : public Audio {
 public:
  static constexpr int kChannels = 16;
  static constexpr int kSampleRate = 48000;
  static constexpr float kSilentDb = -80.0f;

  // log must outlive the audio. The device plays signed 16-bit stereo at kSampleRate.
  SdlAudio(std::filesystem::path clipsFolder, Log& log);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void playOneShot(const std::string& clip) override;
  void playMusic(const std::string& clip) override;
  void stopMusic() override;
  bool setMixerFloat(const std::string& mixer, const std::string& parameter, float value) override;
  std::optional<float> getMixerFloat(const std::string& mixer, const std::string& parameter) const override;

  // Decodes clip now and keeps it, so its first one-shot does not wait for the decoding
  // (the browser's first tap would); true when it is ready to play. A clip that is
  // missing, on its way or undecodable is left as it was, unreported: its first use
  // reports it as before.
  bool prepare(const std::string& clip);

  // clip's file is on its way: until clipArrived(clip), a missing file is not reported,
  // and the music asked for as clip waits (a stopMusic or other music cancels it).
  void expectLater(const std::string& clip);
  // clip's file is there now: the music that waited for it starts.
  void clipArrived(const std::string& clip);
  // The music waiting for its file, or "".
  const std::string& waitingMusic() const { return waitingMusic_; }

  // Whether a sound device is open.
  bool hasDevice() const { return open_; }
  // The gain, within [0, 1], of a volume in decibels; silence below -80 dB and for NaN.
  static float GainOf(float decibels);

 private:
  using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;
  using Music = std::unique_ptr<Mix_Music, void (*)(Mix_Music*)>;

  bool OpenDevice();
  std::optional<std::filesystem::path> FileOf(const std::string& clip) const;
  Mix_Chunk* ChunkOf(const std::string& clip);
  // clip's file decoded into a kept chunk, or the reason it cannot be (nothing kept).
  Mix_Chunk* Decode(const std::filesystem::path& file, const std::string& clip, std::string& problem);
  void WarnOnce(const std::string& clip, const std::string& problem);
  void ApplyVolumes();

  std::filesystem::path folder_;
  Log& log_;
  bool open_ = false;
  std::map<std::string, Chunk> chunks_;
  Music music_;
  std::map<std::string, float> volumes_;  // by mixer
  std::set<std::string> reported_;        // clips already warned about
  std::set<std::string> later_;           // clips whose file is on its way
  std::string waitingMusic_;              // the music asked for before its file came
};

}  // namespace platform
