/*
 * Turns a clip into its name as JSON and back; a non-string is refused, leaving out untouched.
 */
#include "platform/ui/AudioClip.h"

#include <nlohmann/json.hpp>

namespace platform {

nlohmann::json ToFieldJson(const AudioClip& clip) { return clip.name(); }

bool FromFieldJson(const nlohmann::json& j, AudioClip& out) {
  if (!j.is_string()) return false;
  out = AudioClip(j.get<std::string>());
  return true;
}

}  // namespace platform
