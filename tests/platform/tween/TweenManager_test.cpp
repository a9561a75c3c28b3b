// The engine's ownership of tweens: killing, targets that go away, real time, handles,
// tweens made inside callbacks, and what can be asked about a target.

#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace kalameh::test {

using platform::Ease;
using platform::Transform;
using platform::Tween;
using platform::Vec3;

// Drives tweens through engine frames and checks what ends them and what they leave behind. A test
// makes targets, starts tweens on them through the shortcuts or the manager, and lets time pass
// with run(). It then reads the transforms, the handles and the counters that the callbacks
// change. The callbacks hold references to the test's locals, so nothing is recorded until frames
// run.
class TweenManagerTest : public TweenFixture {};

TEST_F(TweenManagerTest, KillingATargetsTweensLeavesItsValuesWhereTheyStandWithoutCallbacks) {
  Transform& a = object("A");
  Transform& b = object("B");
  int callbacks = 0;
  // Linear easing makes the half-way values easy to check: after 0.5 s the scale from 1 to 3
  // stands at 2, and x from 0 to 10 stands at 5.
  auto grow = DOScale(a, 3.0f, 1).SetEase(Ease::Linear).OnComplete([&] { ++callbacks; });
  auto move = DOLocalMove(a, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++callbacks; });
  auto other = DOLocalMove(b, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++callbacks; });
  run(0.5);
  // The result is the number of tweens ended, here grow and move; the tween on b is not counted.
  EXPECT_EQ(DOKill(a), 2);
  // Longer than the 0.5 s that was left, so a tween that had survived the kill would show here as
  // scale 3 or x 10.
  run(1);
  EXPECT_EQ(a.localScale(), (Vec3{2, 2, 2}));
  EXPECT_EQ(a.localPosition(), (Vec3{5, 0, 0}));
  EXPECT_FALSE(grow.IsActive());
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(tweens().IsTweening(a));
  EXPECT_EQ(b.localPosition().x, 10);
  EXPECT_EQ(callbacks, 1);  // only the other target's tween completed
}

TEST_F(TweenManagerTest, AHandleKillsOnlyItsOwnTween) {
  Transform& t = object();
  auto grow = DOScale(t, 3.0f, 1).SetEase(Ease::Linear);
  DOLocalMove(t, {10, 0, 0}, 1).SetEase(Ease::Linear);
  run(0.5);
  // Scale freezes at 2, half way from 1 to 3, while the move on the same target goes on to 10.
  grow.Kill();
  run(0.5);
  EXPECT_EQ(t.localScale().x, 2);
  EXPECT_EQ(t.localPosition().x, 10);
}

TEST_F(TweenManagerTest, KillingOneTargetOfASequenceStopsTheWholeSequenceWithoutItsCompletion) {
  Transform& a = object("A");
  Transform& b = object("B");
  int completions = 0;
  tweens()
      .CreateSequence()
      .Append(DOScale(a, 0.0f, 1).SetEase(Ease::Linear))
      .Join(DOScale(b, 0.0f, 1).SetEase(Ease::Linear))
      .OnComplete([&] { ++completions; });
  run(0.5);
  // The sequence counts as one tween, so the result is 1 although a is only the target of a
  // member. Scaling of b stops with it at 0.5.
  EXPECT_EQ(DOKill(a), 1);
  run(1);
  EXPECT_EQ(b.localScale().x, 0.5f);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenManagerTest, ATweenWhoseTargetIsDestroyedEndsSilently) {
  Transform& t = object();
  int completions = 0;
  auto tween = DOScale(t, 2.0f, 1).OnComplete([&] { ++completions; });
  run(0.5);
  // From here on t must not be read, so the checks use only the handle, the counter and the
  // manager's count.
  engine.Destroy(t.gameObject());
  run(1);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenManagerTest, ASequenceEndsSilentlyWhenAMembersTargetIsDestroyed) {
  Transform& coin = object("Coin");
  Transform& other = object("Other");
  int completions = 0;
  tweens()
      .CreateSequence()
      .AppendInterval(0.25)
      .Append(DOMove(coin, {100, 0, 0}, 1))
      .Join(DOScale(other, 0.5f, 1))
      .OnComplete([&] { ++completions; });
  // No frame has run yet, so the sequence is still before its 0.25 s interval. It must end as a
  // whole: the scale of the surviving object stays at 1 even after 2 s, longer than the full 1.25
  // s.
  engine.Destroy(coin.gameObject());
  run(2);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(other.localScale().x, 1);
  EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenManagerTest, ALinkedDelayedCallIsDroppedWithItsObject) {
  auto& owner = engine.CreateObject("Owner");
  int calls = 0;
  tweens().DelayedCall(0.5, [&] { ++calls; }).SetLink(owner);
  // Adds 10 rather than 1, so the total tells which calls ran: 10 for this one alone, 11 for both.
  tweens().DelayedCall(0.5, [&] { calls += 10; });
  engine.Destroy(owner);
  run(1);
  EXPECT_EQ(calls, 10);
}

TEST_F(TweenManagerTest, RealTimeTweensRunWhileGameTimeIsStopped) {
  Transform& game = object("Game");
  Transform& real = object("Real");
  Transform& inSequence = object("InSequence");
  std::vector<std::string> calls;
  engine.setTimeScale(0);
  DOScale(game, 2.0f, 1).OnComplete([&] { calls.push_back("game tween"); });
  DOScale(real, 2.0f, 1).SetUnscaledTime().OnComplete([&] { calls.push_back("real tween"); });
  // Set on the sequence, not on its member, and it governs the member all the same.
  tweens().CreateSequence().Append(DOScale(inSequence, 2.0f, 1)).SetUnscaledTime();
  // The last argument selects real time for the call.
  tweens().DelayedCall(0.5, [&] { calls.push_back("real call"); }, true);
  tweens().DelayedCall(0.5, [&] { calls.push_back("game call"); });
  run(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"real call", "real tween"}));
  EXPECT_EQ(game.localScale().x, 1);
  EXPECT_EQ(real.localScale().x, 2);
  EXPECT_EQ(inSequence.localScale().x, 2);
}

TEST_F(TweenManagerTest, ATweenMadeInsideACallbackStartsOnTheNextStep) {
  Transform& t = object();
  Tween follow;
  // Runs inside the step that completes the scale, at 0.25 s, so the manager gains a tween while
  // it is advancing the others.
  DOScale(t, 2.0f, 0.25).OnComplete([&] { follow = DOLocalMove(t, {100, 0, 0}, 1).SetEase(Ease::Linear); });
  run(0.25);
  EXPECT_TRUE(follow.IsActive());
  EXPECT_TRUE(tweens().IsTweening(t));
  EXPECT_EQ(t.localPosition().x, 0);
  run(0.25);
  // Two frames of 0.125 s are a quarter of the way to 100. Had the step that made the tween also
  // advanced it, x would be 37.5.
  EXPECT_EQ(t.localPosition().x, 25);
}

TEST_F(TweenManagerTest, AnEndedTweensHandleStaysNoneWhenALaterTweenTakesItsPlace) {
  Transform& t = object();
  auto first = DOScale(t, 2.0f, 0.25);
  run(0.25);
  auto second = DOLocalMove(t, {10, 0, 0}, 1);
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(first.Info().has_value());
  // Calls through the ended handle must do nothing. If they reached the later tween, it would be
  // inactive or have the InBack ease.
  first.Kill();
  first.SetEase(Ease::InBack);
  EXPECT_TRUE(second.IsActive());
  EXPECT_EQ(second.Info()->ease, Ease::OutQuad);
}

TEST_F(TweenManagerTest, TweensOfATargetAreListedInTheOrderMade) {
  Transform& t = object();
  Transform& elsewhere = object("Elsewhere");
  DOScale(t, 2.0f, 0.35).SetDelay(0.1).SetEase(Ease::OutBack);
  DOLocalRotate(t, 8, 0.18).SetLoops(-1, platform::LoopType::Yoyo);
  // The target belongs to a member, yet it is the sequence that gets listed, as the third entry.
  tweens().CreateSequence().Append(DOLocalMove(t, {1, 0, 0}, 1));
  DOScale(elsewhere, 2.0f, 1);
  run(0.125);
  auto listed = tweens().TweensOf(t);
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[0].what, "localScale");
  EXPECT_EQ(listed[0].delay, 0.1);
  EXPECT_EQ(listed[0].ease, Ease::OutBack);
  // Elapsed time includes the delay: one frame gives 0.125, not the 0.025 left after waiting 0.1.
  EXPECT_EQ(listed[0].elapsed, 0.125);
  EXPECT_EQ(listed[1].what, "localRotation");
  EXPECT_EQ(listed[1].loops, -1);
  EXPECT_EQ(listed[2].what, "sequence");
}

TEST_F(TweenManagerTest, ABadDurationIsLoggedAndTheTweenEndsAtOnceOnItsEndValue) {
  Transform& t = object();
  int completions = 0;
  DOScale(t, 2.0f, -1).OnComplete([&] { ++completions; });
  // The error is written when the tween is made, before any frame has run.
  EXPECT_TRUE(log->has("error"));
  engine.Step(1.0 / 60);
  EXPECT_EQ(t.localScale().x, 2);
  EXPECT_EQ(completions, 1);
}

}  // namespace kalameh::test
