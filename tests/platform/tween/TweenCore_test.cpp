// Loops: endless ping-pong with a delay that applies once, and finite restart and yoyo loops.

#include "platform/tween/TweenCore.h"

#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace kalameh::test {

using platform::Ease;
using platform::LoopType;
using platform::Transform;

class TweenLoopTest : public TweenFixture {};

TEST_F(TweenLoopTest, EndlessYoyoRunsOddCyclesBackwardsInTimeAfterADelayThatAppliesOnce) {
  Transform& t = object();
  int completions = 0;
  DOScale(t, 2.0f, 1).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Yoyo).SetDelay(0.5).OnComplete([&] {
    ++completions;
  });
  struct Sample {
    double at;  // seconds since the tween was made
    float x;
  };
  // Out-quad gives 0.4375 at a quarter and 0.9375 at three quarters: backwards in time,
  // 1.25 cycles shows the three-quarter value, not the quarter one.
  const Sample samples[] = {
      {0.25, 1},       // still waiting
      {0.75, 1.4375},  // 0.25 cycles
      {1.5, 2},        // 1 cycle: at the far end
      {1.75, 1.9375},  // 1.25 cycles: coming back, slowly at first
      {2.0, 1.75},     // 1.5 cycles
      {2.5, 1},        // 2 cycles: back at the start
      {2.75, 1.4375},  // 2.25 cycles: out again at once, no second delay
  };
  double now = 0;
  for (const Sample& s : samples) {
    run(s.at - now);
    now = s.at;
    EXPECT_FLOAT_EQ(t.localScale().x, s.x) << "at " << s.at << " s";
  }
  run(100);
  EXPECT_TRUE(tweens().IsTweening(t));
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenLoopTest, FiniteLoopsCompleteAfterTheirLastCycleOnThatCyclesEnd) {
  struct Case {
    int loops;
    LoopType type;
    float atOneAndAQuarter;  // value after 1.25 cycles
    float atEnd;
  };
  const Case cases[] = {
      {2, LoopType::Restart, 1.4375f, 2},
      {2, LoopType::Yoyo, 1.9375f, 1},
      {3, LoopType::Yoyo, 1.9375f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.loops) + (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
    Transform& t = object();
    int completions = 0;
    DOScale(t, 2.0f, 1).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    run(1.25);
    EXPECT_FLOAT_EQ(t.localScale().x, c.atOneAndAQuarter);
    run(c.loops - 1.25 - 0.125);
    EXPECT_EQ(completions, 0);
    run(0.125);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(t.localScale().x, c.atEnd);
  }
}

}  // namespace kalameh::test
