// Tweens of one property: what each moves, when it reads its start, how it turns and ends.

#include "platform/tween/PropertyTween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TweenFixture.h"

namespace kalameh::test {

using platform::Ease;
using platform::Transform;
using platform::Vec3;

class PropertyTweenTest : public TweenFixture {};

// The four tweens run at once on different objects, and half a second of a linear one-second tween
// is exactly the midpoint.
TEST_F(PropertyTweenTest, EachKindMovesItsOwnPropertyHalfwayAtHalfTime) {
  Transform& scaled = object("Scaled");
  Transform& moved = object("Moved");
  Transform& parent = object("Parent");
  parent.setLocalPosition({100, 0, 0});
  parent.setLocalScale({2, 2, 1});
  Transform& child = engine.CreateObject("Child", &parent.gameObject()).transform();
  auto& anchored = uiObject();
  anchored.setLocalPosition({0, 0, 5});

  DOScale(scaled, Vec3{3, 1, 1}, 1).SetEase(Ease::Linear);
  DOLocalMove(moved, {0, 40, 0}, 1).SetEase(Ease::Linear);
  // The parent's offset and scale both count: the child starts at world x 100 and is halfway at
  // 200, which is (200 - 100) / 2 = 50 in local space. Its local x would be 150 if the target were
  // taken as local.
  DOMove(child, {300, 0, 0}, 1).SetEase(Ease::Linear);  // world space, through the parent
  DOAnchorPos(anchored, {-60, 20}, 1).SetEase(Ease::Linear);
  run(0.5);

  EXPECT_EQ(scaled.localScale(), (Vec3{2, 1, 1}));
  EXPECT_EQ(moved.localPosition(), (Vec3{0, 20, 0}));
  EXPECT_EQ(child.position(), (Vec3{200, 0, 0}));
  EXPECT_EQ(child.localPosition(), (Vec3{50, 0, 0}));
  // An anchored move changes x and y only, so the z of 5 set beforehand must survive.
  EXPECT_EQ(anchored.localPosition(), (Vec3{-30, 10, 5}));
}

TEST_F(PropertyTweenTest, TheDefaultCurveIsOutQuad) {
  Transform& t = object();
  DOScale(t, 2.0f, 1);
  run(0.5);
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, so a scale going from 1 to 2 stands at 1.75.
  EXPECT_FLOAT_EQ(t.localScale().x, 1.75f);
}

TEST_F(PropertyTweenTest, ADelayedTweenReadsItsStartValueWhenTheDelayEnds) {
  Transform& t = object();
  int completions = 0;
  DOLocalMove(t, {100, 0, 0}, 1).SetDelay(0.5).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  run(0.25);
  t.setLocalPosition({40, 0, 0});  // moved by something else while the tween waits
  run(0.25);
  // The delay has just run out and the tween takes 40 as its start. Halfway to 100 is therefore
  // 70; a start read at creation would have given 50.
  EXPECT_EQ(t.localPosition().x, 40);
  run(0.5);
  EXPECT_EQ(t.localPosition().x, 70);
  run(0.5);
  EXPECT_EQ(t.localPosition().x, 100);
  EXPECT_EQ(completions, 1);
}

// A screen that changes height mid-move (a phone turned, its browser's bar hidden) moves
// what hangs from its edges: a move heading for a place named before that follows, both
// its way and its end, so the element still arrives where the layout now puts the place.
TEST_F(PropertyTweenTest, AMoveTheLayoutShiftsMidwayArrivesWhereTheLayoutNowPutsItsEnd) {
  struct Case {
    const char* what;
    platform::VerticalAnchor anchor;
    double delay;
    float halfway, end;  // y halfway through the move, and at its end
  };
  const Case cases[] = {
      {"hung from the top", platform::VerticalAnchor::Top, 0, 775 + 210, 700 + 210},
      {"hung from the top, still waiting as the screen grows", platform::VerticalAnchor::Top, 1, 775 + 210, 700 + 210},
      {"centred: the layout leaves it", platform::VerticalAnchor::Centre, 0, 775, 700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::RectTransform& screen = uiObject("Screen");
    screen.setSizeDelta({1080, 1920});
    platform::RectTransform& bar = *engine.CreateUIObject("Bar", &screen.gameObject()).rectTransform();
    bar.setSizeDelta({1000, 150});
    bar.setAnchoredPosition({0, 850});
    bar.setVerticalAnchor(c.anchor);
    DOAnchorPos(bar, {0, 700}, 1).SetDelay(c.delay).SetEase(Ease::Linear);
    run(0.25);
    screen.setSizeDelta({1080, 2340});
    run(c.delay + 0.25);
    EXPECT_FLOAT_EQ(bar.anchoredPosition().y, c.halfway);
    run(0.5);
    EXPECT_FLOAT_EQ(bar.anchoredPosition().y, c.end);
    run(0.5);
    EXPECT_FLOAT_EQ(bar.anchoredPosition().y, c.end) << "once done";
  }
  // A move of a plain transform has no layout to follow.
  Transform& plain = object("Plain");
  DOLocalMove(plain, {0, 100, 0}, 1).SetEase(Ease::Linear);
  run(1);
  EXPECT_EQ(plain.localPosition(), (Vec3{0, 100, 0}));
}

TEST_F(PropertyTweenTest, CompletesInTheFrameThatReachesTheDurationOnExactlyTheEndValue) {
  Transform& t = object();
  int completions = 0;
  auto tween = DOScale(t, 0.37f, 0.35).SetEase(Ease::OutBack).OnComplete([&] { ++completions; });
  engine.RunFrames(20);  // 20/60 s: one frame short
  EXPECT_TRUE(tween.IsActive());
  EXPECT_EQ(completions, 0);
  // The twenty-first frame brings the time to 0.35 s. Rounding in the summed frame times must not
  // cost one more frame, and the overshooting curve must still end on the exact value.
  engine.RunFrames(1);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(t.localScale(), (Vec3{0.37f, 0.37f, 0.37f}));
}

// Angles that differ by whole turns show the same.
void ExpectSameAngle(float actual, float expected) {
  // The remainder can sit just below a full turn: 359.9999 apart is really 0.0001 apart, hence the
  // smaller of the two distances.
  float apart = std::fmod(std::fabs(actual - expected), 360.0f);
  EXPECT_LT(std::min(apart, 360 - apart), 1e-3) << actual << " vs " << expected;
}

TEST_F(PropertyTweenTest, RotationTakesTheShortestWayRound) {
  struct Case {
    float from, to, atQuarter, atHalf;
  };
  // From 350 to 10 the plain difference is -340, which becomes +20 when a whole turn is added, so
  // the quarter is 355 and the half is 360, shown as 0.
  const Case cases[] = {
      {-8, 8, -4, 0},      // the win title's swing
      {350, 10, 355, 0},   // across 0 upwards, not back through 180
      {10, 350, 5, 0},     // across 0 downwards
      {720, 10, 722.5, 725},
      {0, 180, 45, 90},    // exactly half a turn goes the way asked
      {0, -180, -45, -90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    Transform& t = object();
    t.setLocalRotationZ(c.from);
    DOLocalRotate(t, c.to, 1).SetEase(Ease::Linear);
    run(0.25);
    ExpectSameAngle(t.localRotationZ(), c.atQuarter);
    run(0.25);
    ExpectSameAngle(t.localRotationZ(), c.atHalf);
    run(0.5);
    // The final angle is the number asked for, not an equal one: from 720 the tween heads for 730
    // but must finish on 10.
    EXPECT_EQ(t.localRotationZ(), c.to);
  }
}

}  // namespace kalameh::test
