#pragma once
// The log of tests and the headless runner: every line is kept, in order, for reading.
//
// Implemented:
//   [x] every line with its level, in memory, in order (lines(), take())
// Not implemented:
//   [ ] writing anywhere: no line reaches a terminal or a file by itself (the runner's
//       EchoedLog copies the store's lines to standard error)
//   [ ] writers on several threads at once: there is no lock
// Differs from the other targets:
//   - the desktop's StderrLog and the browser's ConsoleLog write each line at once as
//     "[level] text" and keep none
//   - lines pile up until taken: the runner takes them for each dump

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Log.h"

namespace platform {

class HeadlessLog final : public Log {
 public:
  struct Line {
    LogLevel level;
    std::string text;
    friend bool operator==(const Line&, const Line&) = default;
  };

  void write(LogLevel level, std::string_view text) override;
  // The lines written since the start or the last take, oldest first.
  const std::vector<Line>& lines() const { return lines_; }
  // Those lines; the log keeps none of them (the runner's "log since the last dump").
  std::vector<Line> take();

 private:
  std::vector<Line> lines_;
};

}  // namespace platform
