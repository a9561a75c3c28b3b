#pragma once
// Opening a link with the app that handles it (store deep links such as
// "myket://details?id=..." or "bazaar://details?id=...").

#include <string>

namespace platform {

class Intents {
 public:
  virtual ~Intents() = default;
  // Starts the view of uri, by the app of package alone when package is not empty.
  // The answer is synchronous: true when a handler took the link, false when none could
  // (the store app is not installed, say); the caller reports the failure. The handler
  // starts without holding up the frame.
  virtual bool startView(const std::string& uri, const std::string& package) = 0;
};

}  // namespace platform
