#include "reward/RewardSettings.h"

#include <cstdlib>

namespace kalameh {

std::string RewardSettings::TimeServerUrl() {
  // Read on every call, so a test that sets the variable sees it at once.
  const char* value = std::getenv(kTimeServerUrlVariable);
  if (value && *value) return value;
  return kDefaultTimeServerUrl;
}

}  // namespace kalameh
