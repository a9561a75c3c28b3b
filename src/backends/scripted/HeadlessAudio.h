#pragma once
// The sound of tests and headless runs: nothing is heard, every call is recorded.
//
// Implemented:
//   [x] every call: the one-shots in order (oneShots(), takeOneShots()), the music's name
//       until it stops, each mixer's volume as set (0 dB before)
// Not implemented:
//   [ ] sound and files: a clip with no file is never reported
//   [ ] a limit on one-shots at once
// Differs from the other targets:
//   - SdlAudio (desktop and browser) plays clip files through SDL_mixer, turns volumes
//     into gains, warns once of a clip it cannot play, and drops a one-shot when every
//     channel is busy

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/Audio.h"

namespace platform {

class HeadlessAudio final : public Audio {
 public:
  void playOneShot(const std::string& clip) override;
  void playMusic(const std::string& clip) override { music_ = clip; }
  void stopMusic() override { music_.clear(); }
  bool setMixerFloat(const std::string& mixer, const std::string& parameter, float value) override;
  std::optional<float> getMixerFloat(const std::string& mixer, const std::string& parameter) const override;

  // The one-shots played since the start or the last take, oldest first.
  const std::vector<std::string>& oneShots() const { return oneShots_; }
  // Those one-shots; none are kept (the runner's "one-shots since the last dump").
  std::vector<std::string> takeOneShots();
  // The looping music; empty when none plays.
  const std::string& music() const { return music_; }

 private:
  std::vector<std::string> oneShots_;
  std::string music_;
  std::map<std::string, float> volumes_;  // by mixer
};

}  // namespace platform
