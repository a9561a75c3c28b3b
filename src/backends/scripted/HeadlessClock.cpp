#include "backends/scripted/HeadlessClock.h"

namespace platform {

HeadlessClock::HeadlessClock(const Time& gameTime, LocalTime start) : gameTime_(gameTime) { setLocal(start); }

void HeadlessClock::setLocal(LocalTime now) {
  setTo_ = now;
  gameTimeWhenSet_ = gameTime_.time;
}

LocalTime HeadlessClock::localNow() const {
  // Measured from the setting, not summed frame by frame, so no rounding piles up.
  const std::chrono::duration<double> passed{gameTime_.time - gameTimeWhenSet_};
  return setTo_ + std::chrono::round<std::chrono::microseconds>(passed);
}

UtcTime HeadlessClock::utcNow() const { return UtcTime{localNow().time_since_epoch()}; }

}  // namespace platform
