// Sequences: where append, join, interval and insert place their members, when members
// read their start values, the one completion, and what a sequence refuses.

#include "platform/tween/Sequence.h"

#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace kalameh::test {

using platform::Ease;
using platform::Sequence;
using platform::Transform;
using platform::Vec3;

class SequenceTest : public TweenFixture {};

TEST_F(SequenceTest, AppendJoinIntervalAndInsertPlaceMembersOnOneTimelineWithOneCompletion) {
  Transform& a = object("A");
  Transform& b = object("B");
  Transform& c = object("C");
  auto& r = uiObject("R");
  int completions = 0;
  Sequence s = tweens().CreateSequence();
  // Append starts a member where the timeline ends so far, and Join starts one together with the
  // last appended member or interval. Insert uses an absolute time and leaves the end alone here,
  // since its member finishes at 1.25, before 2.5.
  s.Append(DOScale(a, 2.0f, 1).SetEase(Ease::Linear))                 // 0 .. 1
      .Join(DOLocalMove(b, {10, 0, 0}, 0.5).SetEase(Ease::Linear))    // 0 .. 0.5
      .AppendInterval(0.5)                                            // 1 .. 1.5
      .Join(DOLocalRotate(c, 90, 0.5).SetEase(Ease::Linear))          // the interval's start: 1 .. 1.5
      .Append(DOScale(a, 1.0f, 1).SetEase(Ease::Linear))              // 1.5 .. 2.5, from where the first left a
      .Insert(0.25, DOAnchorPos(r, {100, 0}, 1).SetEase(Ease::Linear))  // 0.25 .. 1.25
      .OnComplete([&] { ++completions; });
  struct Sample {
    double at;
    float a, b, c, r;
  };
  // The samples catch members overlapping: at 0.5 the inserted move has run for 0.25 s and shows
  // 25, while b has just arrived at 10. At 2.0 the second scaling of a is halfway from 2 back to
  // 1.
  const Sample samples[] = {
      {0.25, 1.25f, 5, 0, 0},   {0.5, 1.5f, 10, 0, 25}, {1.0, 2, 10, 0, 75},
      {1.25, 2, 10, 45, 100},   {1.5, 2, 10, 90, 100},  {2.0, 1.5f, 10, 90, 100},
      {2.25, 1.25f, 10, 90, 100},
  };
  double now = 0;
  for (const Sample& x : samples) {
    // Advances by the gap since the last sample, so the expected times stay absolute.
    run(x.at - now);
    now = x.at;
    SCOPED_TRACE("at " + std::to_string(x.at) + " s");
    EXPECT_FLOAT_EQ(a.localScale().x, x.a);
    EXPECT_FLOAT_EQ(b.localPosition().x, x.b);
    EXPECT_FLOAT_EQ(c.localRotationZ(), x.c);
    EXPECT_FLOAT_EQ(r.anchoredPosition().x, x.r);
  }
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(s.IsActive());
  run(0.25);
  EXPECT_EQ(a.localScale().x, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(s.IsActive());
  // More time after the end must not call the completion again.
  run(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, AMemberReadsItsStartValueWhenThePlayheadReachesIt) {
  Transform& t = object();
  // The move begins at 1.25 s, after the delay and the interval.
  tweens().CreateSequence().SetDelay(0.25).AppendInterval(1).Append(DOLocalMove(t, {100, 0, 0}, 1).SetEase(Ease::Linear));
  run(0.75);
  // Set at 0.75 s, before the move begins, so 40 is its start and the midpoint is 40 + 30 = 70. A
  // start read when the sequence was built would give 50.
  t.setLocalPosition({40, 0, 0});
  run(1);  // 0.5 s into the move
  EXPECT_EQ(t.localPosition().x, 70);
}

TEST_F(SequenceTest, AStepOverSeveralMembersPlaysThemInOrderThenCompletesTheSequence) {
  Transform& t = object();
  std::vector<std::string> calls;
  tweens()
      .CreateSequence()
      .Append(DOScale(t, 2.0f, 0.5).OnComplete([&] { calls.push_back("grow"); }))
      .Append(DOLocalMove(t, {5, 0, 0}, 0.5).OnComplete([&] { calls.push_back("move"); }))
      .Append(DOScale(t, 0.5f, 0.5).OnComplete([&] { calls.push_back("shrink"); }))
      .OnComplete([&] { calls.push_back("sequence"); });
  // One step far longer than the 1.5 s timeline. Members must still start and finish in turn,
  // since the last scaling has to win over the first and the sequence reports only after its
  // members.
  engine.Step(10);
  EXPECT_EQ(calls, (std::vector<std::string>{"grow", "move", "shrink", "sequence"}));
  EXPECT_EQ(t.localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(t.localPosition(), (Vec3{5, 0, 0}));
}

TEST_F(SequenceTest, ATweenAlreadyRunningIsRefusedAndGoesOnByItself) {
  Transform& t = object();
  auto running = DOScale(t, 2.0f, 1).SetEase(Ease::Linear);
  run(0.5);
  int completions = 0;
  // The refused Append still returns the sequence, so the chain goes on and OnComplete is
  // attached.
  Sequence s = tweens().CreateSequence().AppendInterval(0.25).Append(running).OnComplete([&] { ++completions; });
  EXPECT_TRUE(log->has("error"));
  run(0.25);
  EXPECT_EQ(completions, 1);  // the sequence is only its interval
  // The refused tween kept its own clock: after 0.75 s it is at 1.75, neither restarted nor
  // stopped.
  EXPECT_FLOAT_EQ(t.localScale().x, 1.75f);
  run(0.25);
  EXPECT_FALSE(running.IsActive());
  EXPECT_EQ(t.localScale().x, 2);
}

TEST_F(SequenceTest, AStartedSequenceTakesNoMoreMembersAndTheRefusedTweenRunsAlone) {
  Transform& t = object();
  Sequence s = tweens().CreateSequence().AppendInterval(1);
  run(0.25);
  // Created on its own and not yet run, so it is turned away because the sequence has started, not
  // because the tween has.
  auto late = DOLocalMove(t, {8, 0, 0}, 0.25);
  s.Append(late);
  EXPECT_TRUE(log->has("error"));
  run(0.25);
  EXPECT_EQ(t.localPosition().x, 8);
  // At 0.5 s the late move is done while the sequence is still inside its one-second interval,
  // which shows the two don't share a timeline.
  EXPECT_TRUE(s.IsActive());
}

TEST_F(SequenceTest, AnEndlessMemberPlaysOnceSoTheSequenceStillCompletes) {
  Transform& t = object();
  int completions = 0;
  tweens()
      .CreateSequence()
      .Append(DOScale(t, 2.0f, 0.5).SetLoops(-1, platform::LoopType::Yoyo))
      .OnComplete([&] { ++completions; });
  EXPECT_TRUE(log->has("warning"));
  run(0.5);
  EXPECT_EQ(completions, 1);
  // One forward pass leaves the scale at 2; the Yoyo way back to 1 is not played.
  EXPECT_EQ(t.localScale().x, 2);
}

}  // namespace kalameh::test
