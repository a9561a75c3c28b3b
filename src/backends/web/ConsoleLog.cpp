/*
 * Writes each log line with one emscripten_log call, its level mapped to flags; the text goes in
 * as a %s argument, so percent signs in it stay literal.
 */
#include "backends/web/ConsoleLog.h"

#include <emscripten/emscripten.h>

#include <string>

namespace platform {

void ConsoleLog::write(LogLevel level, std::string_view text) {
  int flags = EM_LOG_CONSOLE;
  if (level == LogLevel::Warning) flags |= EM_LOG_WARN;
  if (level == LogLevel::Error) flags |= EM_LOG_ERROR;
  const std::string line = std::string("[") + LogLevelName(level) + "] " + std::string(text);
  emscripten_log(flags, "%s", line.c_str());
}

}  // namespace platform
