#pragma once
// The device's clock: its local date and time, and the instant in UTC.
//
// Times carry microseconds. A LocalTime is a wall-clock reading with no zone attached
// (what the device shows); a UtcTime is an instant. Date arithmetic uses the C++20
// calendar on them (floor<days>, year_month_day). DateText formats and parses both.

#include <chrono>

namespace platform {

// An instant, in UTC.
using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
// A wall-clock reading: a date and a time of day in some zone that it does not name.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

class Clock {
 public:
  virtual ~Clock() = default;
  // The device's local date and time now.
  virtual LocalTime localNow() const = 0;
  // Now, in UTC.
  virtual UtcTime utcNow() const = 0;
};

}  // namespace platform
