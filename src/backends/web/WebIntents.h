#pragma once
// The browser build's links: a store or sibling-game URI (bazaar://, myket://) is handed
// to the browser as a link the player followed, and the browser passes it to the app that
// owns the scheme (on a phone, the store). startView answers false — and the game takes
// its own path for a missing store, as on the desktop — when the browser refuses: the
// page has had no tap of the player's lately (browsers open outside apps only just after
// one), or the browser throws at the link. Whether an app then took it, a page cannot know.
//
// Implemented:
//   [x] bazaar:, myket:, market: and http(s): links (any case), followed by a click on a
//       made <a> element while the page has a recent tap or key press (user activation)
//   [x] an info line in the log for each link handed over or refused
// Not implemented:
//   [ ] any other scheme (a javascript: or data: link would run in the page)
//   [ ] the package argument: only logged
//   [ ] knowing whether an app took the link
// Differs from the other targets:
//   - DesktopIntents starts the desktop's handler itself and answers false when no
//     application is set for the scheme; here true only means the browser took the click
//   - a browser without navigator.userActivation lets the link through untapped
//   - HeadlessIntents records every attempt and answers as its script says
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
