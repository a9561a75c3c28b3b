#pragma once
// The browser build's log: each line goes to the browser's console, infos as
// console.log, warnings as console.warn, errors as console.error, as "[level] text" like
// the desktop's log on standard error, so a page's test can wait on the game's lines.
//
// Implemented:
//   [x] each line at once as "[level] text": info by console.log, warning by console.warn,
//       error by console.error
// Not implemented:
//   [ ] keeping lines: once written they are the console's
// Differs from the other targets:
//   - the desktop's StderrLog writes the same lines, every level to standard error
//   - HeadlessLog writes nothing out and keeps every line for the runner's dumps and tests

#include "platform/services/Log.h"

namespace platform {

class ConsoleLog final : public Log {
 public:
  void write(LogLevel level, std::string_view text) override;
};

}  // namespace platform
