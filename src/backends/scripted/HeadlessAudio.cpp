/*
 * Keeps one-shots in a list and volumes in a map by mixer, accepting no parameter but the volume.
 */
#include "backends/scripted/HeadlessAudio.h"

namespace platform {

void HeadlessAudio::playOneShot(const std::string& clip) { oneShots_.push_back(clip); }

bool HeadlessAudio::setMixerFloat(const std::string& mixer, const std::string& parameter, float value) {
  if (parameter != kVolume) return false;
  volumes_[mixer] = value;
  return true;
}

std::optional<float> HeadlessAudio::getMixerFloat(const std::string& mixer, const std::string& parameter) const {
  if (parameter != kVolume) return std::nullopt;
  auto it = volumes_.find(mixer);
  // Looking up with find, not the index operator, keeps a mere reading from adding an entry for
  // the mixer.
  return it == volumes_.end() ? 0.0f : it->second;
}

std::vector<std::string> HeadlessAudio::takeOneShots() { return std::exchange(oneShots_, {}); }

}  // namespace platform
