#pragma once
// The device's own clock: the system's UTC time and the local time of the zone the
// system is set to (the TZ variable or /etc/localtime), as the player's desktop shows it.
// Any thread.
//
// Implemented:
//   [x] utcNow(): std::chrono::system_clock, in microseconds
//   [x] localNow(): that instant plus the zone's offset at it, daylight saving included
// Not implemented:
//   [ ] a zone changed during the run, on the desktop: the zone is read when the clock is
//       made (tzset), and glibc's localtime_r does not read it again
//   [ ] a time of its own: a player who sets the machine's clock moves this one too
// Differs from the other targets:
//   - the browser build uses it too; there the zone is the browser's (Emscripten's C
//     library asks JavaScript's Date), not TZ or /etc/localtime
//   - HeadlessClock starts where it is set, stays in UTC and moves only with the frames'
//     game time; this one follows the wall clock whether frames run or not

#include "platform/services/Clock.h"

namespace platform {

class SystemClock final : public Clock {
 public:
  // Reads the system's zone once, so later readings follow it.
  SystemClock();
  LocalTime localNow() const override;
  UtcTime utcNow() const override;
};

}  // namespace platform
