// Scheduled calls by name, and what a copy of a Behaviour carries over.

#include <gtest/gtest.h>

#include "RoutineProbe.h"

namespace kalameh::test {

using platform::GameObject;
using Frames = std::vector<std::uint64_t>;
using Lines = std::vector<std::string>;

TEST_F(RoutineTest, InvokeCallsTheNamedOperationOnceAfterItsDelayInGameTime) {
  RoutineProbe& p = probe("P");
  p.Invoke("Ping", 0.5);
  EXPECT_TRUE(p.IsInvoking("Ping"));
  EXPECT_FALSE(p.IsInvoking("Chain"));
  // Set after the Invoke, so a call already waiting must follow the new scale too. At 60 frames a
  // second each frame now adds 1/120 s, which puts 0.5 s at frame 60; the other 30 frames would
  // show a second call.
  engine.setTimeScale(0.5);  // 0.5 s of game time is now a second of frames
  engine.RunFrames(90);
  EXPECT_EQ(framesOf("ping"), Frames{60});
  EXPECT_FALSE(p.IsInvoking());
}

TEST_F(RoutineTest, InvokeWithNoDelayRunsInTheNextFrame) {
  RoutineProbe& p = probe("P");
  // Asked for during the Update of frame 1, the call must wait for frame 2 even though its delay
  // is already over.
  p.onUpdate = [&] { p.Invoke("Ping", 0); };
  engine.RunFrames(3);
  EXPECT_EQ(framesOf("ping"), Frames{2});
}

TEST_F(RoutineTest, CancelInvokeByNameDropsOnlyThatOperation) {
  RoutineProbe& p = probe("P");
  // With 1 left, Chain notes itself once and does not schedule another call.
  p.chainLeft = 1;
  p.Invoke("Ping", 0.1);
  p.Invoke("Chain", 0.1);
  p.CancelInvoke("Ping");
  engine.RunFrames(12);
  EXPECT_TRUE(framesOf("ping").empty());
  EXPECT_EQ(framesOf("chain"), Frames{6});
}

TEST_F(RoutineTest, CancelInvokeDropsEveryCallOfTheComponentAndNoOther) {
  RoutineProbe& p = probe("P");
  RoutineProbe& other = probe("Other");
  p.Invoke("Ping", 0.1);
  p.Invoke("Ping", 0.2);
  other.Invoke("Ping", 0.1);
  // The dropped call at 0.2 s would fall in frame 12, inside the 15 frames run below, so the
  // single mark at frame 6 can only be the other probe's.
  p.CancelInvoke();
  EXPECT_FALSE(p.IsInvoking());
  engine.RunFrames(15);
  EXPECT_EQ(framesOf("ping"), Frames{6});
}

TEST_F(RoutineTest, ACallThatSchedulesItselfAgainDoesNotDriftWithTheFrameRate) {
  RoutineProbe& p = probe("P");
  p.chainLeft = 20;
  // Each delay is a little over one frame of 1/30 s. Counted from the frame that ran the last
  // call, each would take two frames and the twentieth would come at frame 40, or 1.33 s. All 20
  // would still fit in the run, so it is the time check that tells the two apart.
  p.Invoke("Chain", 0.035);
  engine.RunFrames(40, 1.0 / 30);
  ASSERT_EQ(framesOf("chain").size(), 20u);
  EXPECT_NEAR(marks.back().time, 0.7, 1e-9);  // 0.7 s is exactly frame 21 at 30 fps
}

TEST_F(RoutineTest, InvokeOfAMissingOrIntTakingOperationIsRefusedWithAnError) {
  RoutineProbe& p = probe("P");
  p.Invoke("Pong", 0.1);
  // Count is registered, but it takes an int, and Invoke has none to give.
  p.Invoke("Count", 0.1);
  EXPECT_FALSE(p.IsInvoking());
  EXPECT_EQ(log->lines, (Lines{"error: Invoke refused: RoutineProbe has no operation \"Pong\" without an argument",
                               "error: Invoke refused: RoutineProbe has no operation \"Count\" without an argument"}));
}

TEST_F(RoutineTest, AScheduledCallSurvivesHidingButNotTheComponentsDestroy) {
  RoutineProbe& hidden = probe("Hidden");
  RoutineProbe& doomed = probe("Doomed");
  hidden.Invoke("Ping", 0.1);
  doomed.Invoke("Ping", 0.1);
  hidden.gameObject().SetActive(false);
  // Only the component is destroyed here, not its object, and well before its call is due in frame
  // 6.
  engine.Destroy(doomed);
  engine.RunFrames(10);
  EXPECT_EQ(framesOf("ping"), Frames{6});  // the hidden one's only
}

TEST_F(RoutineTest, ACopyStartsWithNoRoutinesAndNoScheduledCalls) {
  GameObject& original = engine.CreateObject("Original");
  RoutineProbe& p = probe(original);
  p.StartCoroutine(p.Ticks());
  p.Invoke("Ping", 0.05);
  GameObject& copy = engine.Instantiate(original, nullptr);
  auto* c = copy.GetComponent<RoutineProbe>();
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->IsInvoking());
  // The one live frame is the original's Ticks. A routine carried over to the copy would make it
  // two.
  EXPECT_EQ(liveFrames, 1);
  engine.RunFrames(3);
  EXPECT_EQ(framesOf("tick"), (Frames{1, 2, 3}));
  EXPECT_EQ(framesOf("ping"), Frames{3});
}

}  // namespace kalameh::test
