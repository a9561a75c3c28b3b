/*
 * Copies each line's text into its own string, since a string_view owns nothing.
 */
#include "backends/scripted/HeadlessLog.h"

#include <utility>

namespace platform {

void HeadlessLog::write(LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); }

std::vector<HeadlessLog::Line> HeadlessLog::take() { return std::exchange(lines_, {}); }

}  // namespace platform
