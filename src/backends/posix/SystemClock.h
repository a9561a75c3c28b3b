#pragma once
// The device's own clock: the system's UTC time and the local time of the zone the
// system is set to (the TZ variable or /etc/localtime), as the player's desktop shows it.
// Any thread.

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
