// The headless device clock moves on with game time from wherever it was set.

#include <gtest/gtest.h>

#include "HeadlessFixture.h"
#include "platform/services/DateText.h"

namespace kalameh::test {
namespace {

using platform::DateText;

class HeadlessClockTest : public HeadlessFixture {
 protected:
  platform::HeadlessClock& clock() { return *services.clock(); }
  std::string LocalText() { return DateText::Format(clock().localNow(), "yyyy-MM-dd HH:mm:ss"); }
  // The parsed result is dereferenced unchecked, so the text must match the format exactly.
  void Set(const char* text) { clock().setLocal(*DateText::ParseExact(text, "yyyy-MM-dd HH:mm:ss")); }
};

// At 60 frames a second, 60 frames are one second, enough to carry the date past midnight. The
// last run of 3600 * 60 frames is one hour, counted from the second setting.
TEST_F(HeadlessClockTest, MovesOnWithTheGameTimeOfEachFrameFromTheTimeItWasSet) {
  Set("2026-12-22 23:59:59");
  engine.RunFrames(60);
  EXPECT_EQ(LocalText(), "2026-12-23 00:00:00");
  engine.RunFrames(30);
  Set("2027-01-01 08:00:00");
  EXPECT_EQ(LocalText(), "2027-01-01 08:00:00");
  engine.RunFrames(3600 * 60);
  EXPECT_EQ(LocalText(), "2027-01-01 09:00:00");
}

// Both readings are taken without a frame between them, so they must be equal exactly, not just
// nearly.
TEST_F(HeadlessClockTest, UtcIsTheLocalReadingBecauseTheDeviceZoneIsUtc) {
  Set("2026-12-22 20:29:00");
  engine.RunFrames(7);
  EXPECT_EQ(clock().utcNow().time_since_epoch(), clock().localNow().time_since_epoch());
}

}  // namespace
}  // namespace kalameh::test
