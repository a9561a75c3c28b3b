#pragma once
// The browser build's log: each line goes to the browser's console, infos as
// console.log, warnings as console.warn, errors as console.error, as "[level] text" like
// the desktop's log on standard error, so a page's test can wait on the game's lines.

#include "platform/services/Log.h"

namespace platform {

class ConsoleLog final : public Log {
 public:
  void write(LogLevel level, std::string_view text) override;
};

}  // namespace platform
