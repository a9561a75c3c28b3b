#pragma once
// Opening links on the desktop: a link goes to the application the desktop has chosen
// for its scheme ("x-scheme-handler/<scheme>" in the user's and the system's
// mimeapps.list, see MimeApps), started with the link as one argument.
//
// Implemented:
//   [x] a link of any scheme the desktop has a handler for (MimeApps), started with its
//       desktop entry's Exec (ExecSplitter), its program looked up on PATH
//   [x] no shell; standard input /dev/null, the game's other descriptors closed, a session
//       of its own; the handler's exit collected on a detached thread
//   [x] a log line for a bad scheme, a missing handler or one that cannot start
// Not implemented:
//   [ ] the package argument (a desktop has no app packages)
//   [ ] xdg-open, D-Bus activation, Terminal=true: only the entry's Exec is run
//   [ ] knowing whether the handler then opened the link: true means it was started
// Differs from the other targets:
//   - WebIntents lets only bazaar:, myket:, market: and http(s): links through, needs the
//     player's recent input, and cannot tell when no app owns the scheme; here that is false
//   - HeadlessIntents opens nothing and answers as its script says
//
// No shell is ever involved: the handler is started with posix_spawn and an argument
// vector, so no character of a link can change what runs, and a link must begin with a
// valid scheme (never with '-', so it cannot pass for an option). startView() reads a
// few small files and starts the handler; it never waits for the handler, whose exit is
// collected in the background so no finished handler lingers as a zombie. A desktop has
// no app packages: the package argument is not used, the scheme alone picks the
// handler. Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Intents.h"
#include "platform/services/Log.h"

namespace platform {

class DesktopIntents final : public Intents {
 public:
  // log must outlive this service.
  explicit DesktopIntents(Log& log) : log_(log) {}

  // True once the handler has been started; false, with a line in the log, when uri has
  // no valid scheme, no handler is set for it, or the handler cannot be started.
  bool startView(const std::string& uri, const std::string& package) override;

  // The scheme of uri (the text before the first ':', lower-cased) when it follows the
  // URI grammar: a letter, then letters, digits, '+', '-' or '.'. Empty otherwise.
  static std::string SchemeOf(std::string_view uri);

 private:
  // The desktop file ID of the scheme's handler; none, logged, when there is none.
  std::optional<std::string> HandlerFor(const std::string& scheme);
  // The handler's argument vector for uri; none, logged, when it has no usable one.
  std::optional<std::vector<std::string>> CommandFor(const std::string& scheme, const std::string& uri);

  Log& log_;
};

}  // namespace platform
