#pragma once
// The device clock of tests and headless runs: set to a date and time, it then moves
// on with the game time of the frames that run (the runner's --clock and `clock`).
// The device's zone is UTC, so the local reading and the UTC instant agree.
//
// Implemented:
//   [x] localNow() and utcNow(): the time set (setLocal, the runner's --clock and `clock`)
//       plus the game time of the frames since, rounded to microseconds
// Not implemented:
//   [ ] zones and daylight saving: the device's zone is UTC
//   [ ] the wall clock: between frames the time stands still
// Differs from the other targets:
//   - SystemClock (desktop and browser) reads the machine's clock and zone
//   - this one follows the scaled game time: a time scale of 0 stops it; HeadlessServices
//     starts it at the machine's UTC time, in whole seconds

#include "platform/object/Time.h"
#include "platform/services/Clock.h"

namespace platform {

class HeadlessClock final : public Clock {
 public:
  // gameTime is the engine's frame clock (Engine::time()); it must outlive this clock.
  HeadlessClock(const Time& gameTime, LocalTime start);

  // The local date and time now; later frames move on from it.
  void setLocal(LocalTime now);

  LocalTime localNow() const override;
  UtcTime utcNow() const override;

 private:
  const Time& gameTime_;
  LocalTime setTo_;
  double gameTimeWhenSet_;
};

}  // namespace platform
