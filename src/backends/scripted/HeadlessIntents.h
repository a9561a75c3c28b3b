#pragma once
// Links in tests and headless runs: every attempt is recorded, and each succeeds unless
// the device is told to behave as one without the store app (`intents fail`).
//
// Implemented:
//   [x] startView(): records "<uri> <package or ->", then answers true, or false once
//       told to fail (setFailing)
// Not implemented:
//   [ ] opening anything, checking the link's scheme, logging
// Differs from the other targets:
//   - DesktopIntents fails a link with no valid scheme or no handler, WebIntents one of
//     another scheme or without a recent tap; here the answer is the script's alone
//   - the package is recorded; the desktop ignores it and the browser only logs it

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
