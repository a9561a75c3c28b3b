/*
 * Readings start from the system clock's UTC time; the local one adds the offset that the zone has
 * at that same instant.
 */
#include "backends/posix/SystemClock.h"

#include <ctime>

namespace platform {

namespace {

// The zone's offset from UTC at that instant, daylight saving included.
std::chrono::seconds UtcOffsetAt(UtcTime instant) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(instant));
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return std::chrono::seconds(0);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

SystemClock::SystemClock() { tzset(); }

UtcTime SystemClock::utcNow() const {
  return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

LocalTime SystemClock::localNow() const {
  // One reading serves as both base and offset lookup, so the two cannot straddle a daylight
  // saving change.
  UtcTime now = utcNow();
  return LocalTime((now + UtcOffsetAt(now)).time_since_epoch());
}

}  // namespace platform
