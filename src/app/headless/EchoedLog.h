#pragma once
// EchoedLog: a log that passes each line on to another log and also writes it, as
// "[level] text", to a stream. The runner gives it to the SQLite store, so a store set
// aside or a save that failed shows on the runner's standard error as it does on the
// desktop's, and still in the dumps. Both targets must outlive it.

#include <iosfwd>

#include "platform/services/Log.h"

namespace kalameh::headless {

class EchoedLog final : public platform::Log {
 public:
  EchoedLog(platform::Log& inner, std::ostream& echo) : inner_(inner), echo_(echo) {}
  void write(platform::LogLevel level, std::string_view text) override;

 private:
  platform::Log& inner_;
  std::ostream& echo_;
};

}  // namespace kalameh::headless
