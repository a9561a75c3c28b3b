/*
 * Turns log calls into single lines on standard error, each tagged with its level.
 */
#include "platform/services/Log.h"

#include <cstdio>

namespace platform {

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void StderrLog::write(LogLevel level, std::string_view text) {
  // The precision bounds the read, since a view need not end in a null.
  std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
}

}  // namespace platform
