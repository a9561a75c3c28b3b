#pragma once
// The browser build's links: a store or sibling-game URI (bazaar://, myket://) is handed
// to the browser as a link the player followed, and the browser passes it to the app that
// owns the scheme (on a phone, the store). startView answers false — and the game takes
// its own path for a missing store, as on the desktop — when the browser refuses: the
// page has had no tap of the player's lately (browsers open outside apps only just after
// one), or the browser throws at the link. Whether an app then took it, a page cannot know.
//
// The package name has no meaning to a browser; it is only logged.

#include "platform/services/Intents.h"

namespace platform {

class Log;

class WebIntents final : public Intents {
 public:
  explicit WebIntents(Log& log) : log_(log) {}

  bool startView(const std::string& uri, const std::string& package) override;

 private:
  Log& log_;
};

}  // namespace platform
