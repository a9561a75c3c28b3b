/*
 * Checks how frame times of uneven length are turned into whole game steps of kStep seconds. Each
 * test feeds Take a run of frame times and looks at the steps it returns, and in places at the
 * time carried to the next call. That carried time is the only state, so every test starts with a
 * fresh stepper.
 */
#include "backends/web/FixedStepper.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

constexpr double kStep = FixedStepper::kStep;

int StepsFor(const std::vector<double>& frameTimes) {
  FixedStepper stepper;
  int steps = 0;
  for (double t : frameTimes) steps += stepper.Take(t);
  return steps;
}

TEST(FixedStepper, DisplayRatesGiveTheStepsRealTimeHolds) {
  struct Case {
    const char* what;
    double frameSeconds;
    int frames;
    int steps;
  };
  const Case cases[] = {
      {"60 Hz: one step a frame", kStep, 600, 600},
      {"30 Hz: two steps a frame", 2 * kStep, 300, 600},
      {"120 Hz: a step every other frame", kStep / 2, 1200, 600},
      {"144 Hz", 1.0 / 144, 1440, 600},
      {"10 Hz, a slow headless browser", 0.1, 100, 600},
  };
  for (const Case& c : cases) {
    const int steps = StepsFor(std::vector<double>(c.frames, c.frameSeconds));
    // One step of slack, because summed fractions can leave the last step just short of due.
    EXPECT_NEAR(steps, c.steps, 1) << c.what;
  }
}

TEST(FixedStepper, AJitteryDisplayAtSixtyHertzTakesOneStepEveryFrame) {
  FixedStepper stepper;
  // The long frame comes first, so each pair sums to exactly two steps and rounding must not cost
  // one.
  for (int i = 0; i < 600; ++i) ASSERT_EQ(stepper.Take(i % 2 ? kStep - 0.0008 : kStep + 0.0008), 1) << "frame " << i;
}

TEST(FixedStepper, AStallIsCutSoTheGameDoesNotLeapAhead) {
  FixedStepper stepper;
  EXPECT_EQ(stepper.Take(5.0), 6);  // a hidden tab for 5 s gives 0.1 s of game time
  EXPECT_LT(stepper.carried(), 2 * kStep);
  EXPECT_LE(stepper.Take(kStep), 2);
}

TEST(FixedStepper, AClockThatStandsStillOrGoesBackGivesNoStep) {
  FixedStepper stepper;
  EXPECT_EQ(stepper.Take(0), 0);
  EXPECT_EQ(stepper.Take(-1), 0);
  EXPECT_EQ(stepper.carried(), 0);
  // A negative time kept as debt would swallow this step.
  EXPECT_EQ(stepper.Take(kStep), 1);
}

}  // namespace
}  // namespace platform
