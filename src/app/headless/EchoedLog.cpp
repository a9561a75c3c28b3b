/*
 * Writes each line to the wrapped log first, then to the stream, flushing at once.
 */
#include "app/headless/EchoedLog.h"

#include <ostream>

namespace kalameh::headless {

void EchoedLog::write(platform::LogLevel level, std::string_view text) {
  inner_.write(level, text);
  echo_ << "[" << platform::LogLevelName(level) << "] " << text << "\n";
  echo_.flush();
}

}  // namespace kalameh::headless
