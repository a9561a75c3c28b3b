// Punch scale: the segments of the damped swing, and the swing as the target shows it.

#include "platform/tween/PunchTween.h"

#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace kalameh::test {

using platform::PunchTween;
using platform::Transform;
using platform::Vec3;

// The swing count is vibrato times duration, rounded down and at least 2. Segment lengths grow as
// 1, 2, 3 and so on, scaled to fill the duration: four swings in one second split it into tenths,
// 0.1 to 0.4.
TEST(PunchTweenSegmentsTest, SegmentsFollowVibratoAndElasticity) {
  struct Case {
    double duration;
    int vibrato;
    double elasticity;
    std::vector<PunchTween::Segment> expected;
  };
  // Offsets are shares of the punch. They shrink evenly to 0, and elasticity scales only the
  // swings to the far side: with four swings the second is -0.75 * 0.5 = -0.375, while the third
  // stays 0.5.
  const Case cases[] = {
      {0.6, 3, 0.8, {{0.2, 1}, {0.4, 0}}},              // floor(1.8) = 1 swing: at least 2
      {0.25, 5, 0.5, {{0.25 / 3, 1}, {0.5 / 3, 0}}},    // floor(1.25) = 1: at least 2
      {1.0, 4, 0.5, {{0.1, 1}, {0.2, -0.375}, {0.3, 0.5}, {0.4, 0}}},
      {1.0, 4, 2.0, {{0.1, 1}, {0.2, -0.75}, {0.3, 0.5}, {0.4, 0}}},  // elasticity held at 1
      {0.6, 5, 0.5, {{0.1, 1}, {0.2, -1.0 / 3}, {0.3, 0}}},           // 5 * 0.6 is 3 swings
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.duration) + " s, vibrato " + std::to_string(c.vibrato));
    auto segments = PunchTween::Segments(c.duration, c.vibrato, c.elasticity);
    ASSERT_EQ(segments.size(), c.expected.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
      EXPECT_NEAR(segments[i].duration, c.expected[i].duration, 1e-12) << "segment " << i;
      EXPECT_NEAR(segments[i].offset, c.expected[i].offset, 1e-12) << "segment " << i;
    }
  }
}

class PunchTweenTest : public TweenFixture {};

TEST_F(PunchTweenTest, ACelebrationPunchSwingsOutEasingOutQuadAndSettlesExactlyOnTheStart) {
  Transform& t = object();
  int completions = 0;
  DOPunchScale(t, {0.25f, 0.25f, 0.25f}, 0.6, 3, 0.8f).OnComplete([&] { ++completions; });
  // Each segment eases by itself, so 0.4 s is halfway through the second one: 1.25 - 0.75 * 0.25 =
  // 1.0625.
  const std::pair<double, float> samples[] = {
      {0.1, 1.1875f},  // half of the 0.2 s swing out: 0.75 of the way to 1.25
      {0.2, 1.25f},
      {0.4, 1.0625f},  // half of the 0.4 s swing back
  };
  double now = 0;
  for (auto [at, x] : samples) {
    run(at - now, 0.05);
    now = at;
    EXPECT_NEAR(t.localScale().x, x, 1e-5) << "at " << at << " s";
  }
  run(0.6 - now, 0.05);
  // Compared exactly, because a small error left by one punch would add up over repeated punches.
  EXPECT_EQ(t.localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(completions, 1);
}

TEST_F(PunchTweenTest, ARewardPunchPeaksOnTheAuthoredScaleAndEndsExactlyOnIt) {
  Transform& t = object();
  const Vec3 authored{1.2f, 0.9f, 1};
  t.setLocalScale(authored);
  // The punch is added to the authored scale, not multiplied with it: 1.2 + 0.08 = 1.28 and 0.9 +
  // 0.08 = 0.98. The first of its two segments lasts a third of the duration, which is where the
  // peak is sampled.
  DOPunchScale(t, {0.08f, 0.08f, 0.08f}, 0.25, 5, 0.5f);
  run(0.25 / 3, 0.25 / 30);
  EXPECT_NEAR(t.localScale().x, 1.28f, 1e-5);
  EXPECT_NEAR(t.localScale().y, 0.98f, 1e-5);
  run(0.25 * 2 / 3, 0.25 / 30);
  EXPECT_EQ(t.localScale(), authored);
  EXPECT_FALSE(tweens().IsTweening(t));
}

}  // namespace kalameh::test
