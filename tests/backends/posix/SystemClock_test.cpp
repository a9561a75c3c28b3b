// The device's own clock: the system's instant, and the wall clock of its zone.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "backends/posix/SystemClock.h"

namespace kalameh::test {
namespace {

using namespace std::chrono;

class SystemClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("TZ")) saved_ = old;
  }
  void TearDown() override {
    saved_ ? setenv("TZ", saved_->c_str(), 1) : unsetenv("TZ");
    tzset();
  }
  std::optional<std::string> saved_;
};

TEST_F(SystemClockTest, UtcIsTheSystemsInstantAndLocalTimeIsItInTheSystemsZone) {
  struct Case {
    const char* tz;
    minutes offset;
  };
  // POSIX zone texts count westward: "UTC-03:30" is three and a half hours ahead of UTC.
  for (Case c : {Case{"UTC0", minutes(0)}, Case{"UTC-03:30", minutes(210)}, Case{"UTC+05", minutes(-300)}}) {
    setenv("TZ", c.tz, 1);
    platform::SystemClock clock;
    const auto before = system_clock::now();
    const auto utc = clock.utcNow();
    const auto local = clock.localNow();
    EXPECT_LE(abs(utc - time_point_cast<microseconds>(before)), milliseconds(50)) << c.tz;
    EXPECT_LE(abs(local.time_since_epoch() - (utc.time_since_epoch() + c.offset)), milliseconds(50)) << c.tz;
  }
}

}  // namespace
}  // namespace kalameh::test
