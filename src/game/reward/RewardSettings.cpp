/*
 * Asks for the environment variable on every call, without caching, and falls back to the built-in
 * default.
 */
#include "game/reward/RewardSettings.h"

#include <optional>

#include "platform/services/Settings.h"

namespace kalameh {

std::string RewardSettings::TimeServerUrl() {
  if (std::optional<std::string> value = platform::Settings::NonEmpty(kTimeServerUrlVariable)) return *value;
  return kDefaultTimeServerUrl;
}

}  // namespace kalameh
