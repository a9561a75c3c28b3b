#pragma once
// Logging at information, warning and error level. Lines are UTF-8.

#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);  // "info", "warning", "error"

class Log {
 public:
  virtual ~Log() = default;
  virtual void write(LogLevel level, std::string_view text) = 0;
  void info(std::string_view text) { write(LogLevel::Info, text); }
  void warning(std::string_view text) { write(LogLevel::Warning, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }
};

// Writes "[level] text" lines to standard error.
class StderrLog final : public Log {
 public:
  void write(LogLevel level, std::string_view text) override;
};

}  // namespace platform
