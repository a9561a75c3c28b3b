#pragma once
// Links in tests and headless runs: every attempt is recorded, and each succeeds unless
// the device is told to behave as one without the store app (`intents fail`).

#include <string>
#include <utility>
#include <vector>

#include "platform/services/Intents.h"

namespace platform {

class HeadlessIntents final : public Intents {
 public:
  bool startView(const std::string& uri, const std::string& package) override;

  // From now on every attempt fails (true) or succeeds (false).
  void setFailing(bool failing) { failing_ = failing; }
  // Every attempt since the start or the last take, failed ones too, as
  // "<uri> <package or ->", oldest first.
  const std::vector<std::string>& attempts() const { return attempts_; }
  std::vector<std::string> takeAttempts() { return std::exchange(attempts_, {}); }

 private:
  bool failing_ = false;
  std::vector<std::string> attempts_;
};

}  // namespace platform
