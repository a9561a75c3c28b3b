// The easing curves against their formulas, worked out by hand at quarter steps.

#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>

namespace kalameh::test {

using platform::Ease;
using platform::EaseValue;

struct EaseCase {
  Ease ease;
  std::array<double, 5> atQuarters;  // t = 0, 0.25, 0.5, 0.75, 1
};

TEST(EaseTest, EachCurveMatchesItsFormulaAtQuarterSteps) {
  // The Back curves leave the range from 0 to 1, and OutBack is InBack turned round: at 0.75 it is
  // 1 + 0.0641365625, where InBack at 0.25 is -0.0641365625.
  const EaseCase cases[] = {
      {Ease::Linear, {0, 0.25, 0.5, 0.75, 1}},
      {Ease::InQuad, {0, 0.0625, 0.25, 0.5625, 1}},
      {Ease::OutQuad, {0, 0.4375, 0.75, 0.9375, 1}},
      {Ease::InOutQuad, {0, 0.125, 0.5, 0.875, 1}},
      {Ease::InOutSine, {0, 0.1464466094, 0.5, 0.8535533906, 1}},
      {Ease::InBack, {0, -0.0641365625, -0.0876975, 0.1825903125, 1}},
      {Ease::OutBack, {0, 0.8174096875, 1.0876975, 1.0641365625, 1}},
      {Ease::OutCubic, {0, 0.578125, 0.875, 0.984375, 1}},
  };
  for (const EaseCase& c : cases) {
    for (int q = 0; q <= 4; ++q) {
      // The names are indexed by the enum's value, so their order must follow the enum's.
      SCOPED_TRACE(platform::EaseNames()[static_cast<int>(c.ease)] + " at t = " + std::to_string(q / 4.0));
      EXPECT_NEAR(EaseValue(c.ease, q / 4.0), c.atQuarters[q], 1e-9);
    }
  }
}

TEST(EaseTest, OutBackPeaksTenPercentBeyondTheEndAtAboutFiftyEightPercentOfTheWay) {
  double peak = 0, peakAt = 0;
  // Steps of 0.0001 are fine enough because the curve is flat at its top, so missing the exact
  // peak hardly changes its height.
  for (int i = 0; i <= 10000; ++i) {
    double t = i / 10000.0, v = EaseValue(Ease::OutBack, t);
    if (v > peak) peak = v, peakAt = t;
  }
  EXPECT_NEAR(peak, 1.1000040708, 1e-8);
  EXPECT_NEAR(peakAt, 0.5801, 1e-4);
}

TEST(EaseTest, ProgressOutsideZeroToOneIsHeldAtTheCurvesEnds) {
  // Exact equality matters here: a tween that runs past its end must land on the end value itself.
  EXPECT_EQ(EaseValue(Ease::OutBack, 1.5), 1);
  EXPECT_EQ(EaseValue(Ease::InBack, -0.5), 0);
}

}  // namespace kalameh::test
