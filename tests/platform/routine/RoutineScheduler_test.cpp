// Timed routines: synchronous start, drift-free waits, frame and end-of-frame waits,
// waiting for another routine, and every way a routine ends.

#include <gtest/gtest.h>

#include "RoutineProbe.h"

namespace kalameh::test {

using platform::FrameStage;
using platform::GameObject;
using Frames = std::vector<std::uint64_t>;
using Whats = std::vector<std::string>;

TEST_F(RoutineTest, StartRunsTheBodyAtOnceUpToItsFirstWait) {
  RoutineProbe& p = probe("P");
  p.StartCoroutine(p.Waits({0.5}));
  EXPECT_EQ(whats(), Whats{"begins"});
  // 0.5 s is 30 frames at 60 a second, so after 29 the wait must still hold.
  engine.RunFrames(29);
  EXPECT_EQ(whats(), Whats{"begins"});
  engine.Step(1.0 / 60);
  EXPECT_EQ(framesOf("waited"), Frames{30});
}

TEST_F(RoutineTest, WaitsAcrossUnevenFramesKeepTheirOwnTimeline) {
  // Frame times: 0.1, 0.4, 0.45, 0.65, 0.66, 0.71. Each wait counts from where the one
  // before it was due, not from the frame that happened to run it.
  RoutineProbe& p = probe("P");
  // The waits are due at 0.25, 0.5, 0.6, 0.61 and 0.71. The first runs in frame 2 at 0.4, the next
  // three all in frame 4 at 0.65, and the last in frame 6 at 0.71.
  p.StartCoroutine(p.Waits({0.25, 0.25, 0.1, 0.01, 0.1}));
  for (double dt : {0.1, 0.3, 0.05, 0.2, 0.01, 0.05}) engine.Step(dt);
  EXPECT_EQ(framesOf("waited"), (Frames{2, 4, 4, 4, 6}));
}

// The parameter is the frame rate in frames per second.
class RoutineChainTest : public RoutineTest, public ::testing::WithParamInterface<int> {};

TEST_P(RoutineChainTest, TwentyWaitsOfThirtyFiveMillisecondsEndAtSevenTenthsWithinOneFrame) {
  const double dt = 1.0 / GetParam();
  RoutineProbe& p = probe("P");
  p.StartCoroutine(p.Repeat(20, 0.035));
  // Three seconds leave room for a chain that drifts: at 10 frames a second, one wait per frame
  // would end at 2.0 s. It would then fail on the time limit below and not for lack of a mark.
  engine.RunFrames(3 * GetParam(), dt);
  ASSERT_TRUE(timeOf("chain over").has_value());
  // The chain may not end before 0.7 s, apart from rounding, and it may be late by less than the
  // one frame that picks it up.
  EXPECT_GE(*timeOf("chain over"), 0.7 - 1e-9);
  EXPECT_LT(*timeOf("chain over"), 0.7 + dt);
}

// At 10 frames a second a frame is longer than two waits of 0.035 s, so one frame has to resume
// the same routine several times.
INSTANTIATE_TEST_SUITE_P(FrameRates, RoutineChainTest, ::testing::Values(60, 30, 45, 10));

TEST_F(RoutineTest, RealTimeWaitsRunOnWhileTheGameIsPaused) {
  RoutineProbe& p = probe("P");
  // Game time stands still while frames and real time go on. The real wait ends at frame 30, and
  // the game wait gets its 0.5 s only from frames 61 to 90.
  engine.setTimeScale(0);
  p.StartCoroutine(p.RealWait(0.5));
  p.StartCoroutine(p.Waits({0.5}));
  engine.RunFrames(60);
  EXPECT_EQ(framesOf("real wait over"), Frames{30});
  EXPECT_TRUE(framesOf("waited").empty());
  engine.setTimeScale(1);
  engine.RunFrames(30);
  EXPECT_EQ(framesOf("waited"), Frames{90});
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
  RoutineProbe& p = probe("P");
  p.StartCoroutine(p.Ticks());
  // Starting runs the body only to its first wait, which comes before the first note.
  EXPECT_TRUE(marks.empty());
  engine.RunFrames(3);
  EXPECT_EQ(framesOf("tick"), (Frames{1, 2, 3}));
}

TEST_F(RoutineTest, EndOfFrameWaitRunsAfterUpdatesAndTweensButBeforeTheFramesDestroys) {
  RoutineProbe& p = probe("P");
  GameObject& doomed = engine.CreateObject("Doomed");
  // Notes its own destroy through the probe, so that it lands in the same ordered list as the
  // other steps.
  struct NotesDestroy : platform::Component {
    RoutineProbe* probe = nullptr;
    void OnDestroy() override { probe->note("destroy"); }
  };
  doomed.AddComponent<NotesDestroy>().probe = &p;
  engine.addStageHook(FrameStage::Tweens, [&] { p.note("tweens"); });
  // The destroy is asked for during Update, ahead of the tweens and the end-of-frame wait, yet it
  // must be carried out after both.
  p.onUpdate = [&] {
    p.note("update");
    p.StartCoroutine(p.AtEndOfFrame());
    engine.Destroy(doomed);
  };
  engine.Step(1.0 / 60);
  EXPECT_EQ(whats(), (Whats{"update", "waits for the end of the frame", "tweens", "end of frame", "destroy"}));
}

TEST_F(RoutineTest, EndOfFrameWaitBegunBetweenFramesRunsAtTheEndOfTheNextFrame) {
  RoutineProbe& p = probe("P");
  engine.Step(1.0 / 60);
  // Frame 1 is already over, so the routine must neither go on at once nor be lost: the end of
  // frame 2 picks it up.
  p.StartCoroutine(p.AtEndOfFrame());
  engine.Step(1.0 / 60);
  EXPECT_EQ(framesOf("end of frame"), Frames{2});
}

TEST_F(RoutineTest, AWaitForAnotherRoutineResumesWhenItEndsAndGoesOnFromItsTimeline) {
  // Frames of 0.1 s. The outer routine's first wait is due at 0.05 and runs at 0.1; the
  // inner one starts on the outer's timeline (0.05), so it is due at 0.3, and the outer
  // goes on from there: due at 0.5.
  RoutineProbe& p = probe("P");
  // Counted from the frames that ran them, the inner wait would be due at 0.35 and end in frame 4,
  // and the outer one would finish in frame 6.
  p.StartCoroutine(p.Outer(0.05, 0.25, 0.2));
  engine.RunFrames(8, 0.1);
  EXPECT_EQ(framesOf("outer starts the inner routine"), Frames{1});
  EXPECT_EQ(framesOf("waited"), Frames{3});
  EXPECT_EQ(framesOf("outer resumes"), Frames{3});
  EXPECT_EQ(framesOf("outer done"), Frames{5});
}

TEST_F(RoutineTest, AWaitForARoutineThatHasAlreadyEndedGoesOnAtOnce) {
  RoutineProbe& p = probe("P");
  p.StartCoroutine(p.AwaitsAnEndedRoutine());
  // No frame has been stepped, so both marks were made inside StartCoroutine.
  EXPECT_EQ(whats(), (Whats{"begins", "goes on at once"}));
  EXPECT_EQ(routinesAlive(), 0u);
}

TEST_F(RoutineTest, AWaitForAnotherRoutineResumesWhenThatOneIsStopped) {
  RoutineProbe& p = probe("P");
  p.StartCoroutine(p.OuterOfTicks());
  engine.RunFrames(2);
  // The stop falls between frames 2 and 3. The waiting routine is not resumed inside this call but
  // in frame 3, and it then runs to its end, which leaves no routine alive.
  p.StopCoroutine(p.inner);
  EXPECT_FALSE(p.IsCoroutineRunning(p.inner));
  engine.RunFrames(2);
  EXPECT_EQ(framesOf("tick"), (Frames{1, 2}));
  EXPECT_EQ(framesOf("outer resumes"), Frames{3});
  EXPECT_EQ(routinesAlive(), 0u);
}

TEST_F(RoutineTest, StopByHandleEndsOnlyThatRoutineAndFreesItsFrameAtOnce) {
  RoutineProbe& p = probe("P");
  RoutineProbe& other = probe("Other");
  platform::RoutineHandle ticks = p.StartCoroutine(p.Ticks());
  p.StartCoroutine(p.Waits({0.05}));
  engine.RunFrames(2);
  other.StopCoroutine(ticks);  // not its routine: ignored
  EXPECT_TRUE(p.IsCoroutineRunning(ticks));
  p.StopCoroutine(ticks);
  // Checked before another frame is stepped: the locals of the stopped routine must be gone when
  // StopCoroutine returns.
  EXPECT_EQ(liveFrames, 0);
  engine.RunFrames(2);
  EXPECT_EQ(framesOf("tick"), (Frames{1, 2}));
  // The second routine's 0.05 s ends in frame 3, after the stop, which shows that the stop left it
  // alone.
  EXPECT_EQ(framesOf("waited"), Frames{3});
  p.StopCoroutine(ticks);  // already over: nothing happens
}

TEST_F(RoutineTest, StopAllEndsEveryRoutineOfTheComponentOnly) {
  RoutineProbe& p = probe("P");
  RoutineProbe& other = probe("Other");
  p.StartCoroutine(p.Ticks());
  p.StartCoroutine(p.Ticks());
  other.StartCoroutine(other.Ticks());
  p.StopAllCoroutines();
  // Three routines were started. The two of p are freed within the call and the other probe's
  // remains, giving the single tick below.
  EXPECT_EQ(liveFrames, 1);
  engine.RunFrames(1);
  EXPECT_EQ(framesOf("tick"), Frames{1});
}

TEST_F(RoutineTest, DestroyingTheObjectEndsItsRoutinesAtTheEndOfThatFrame) {
  GameObject& parent = engine.CreateObject("Parent");
  RoutineProbe& p = probe(engine.CreateObject("Child", &parent));
  p.StartCoroutine(p.Ticks());
  // The routine belongs to a child, so the destroy has to reach down the tree to end it.
  engine.Destroy(parent);
  engine.RunFrames(1);  // the routine still runs in the frame whose end destroys it
  EXPECT_EQ(liveFrames, 0);
  EXPECT_EQ(routinesAlive(), 0u);
  EXPECT_EQ(framesOf("tick"), Frames{1});
}

TEST_F(RoutineTest, HidingTheObjectOrAParentEndsItsRoutinesAndShowingItAgainDoesNotRestartThem) {
  GameObject& parent = engine.CreateObject("Parent");
  RoutineProbe& p = probe(engine.CreateObject("Child", &parent));
  p.StartCoroutine(p.Ticks());
  engine.RunFrames(1);
  parent.SetActive(false);
  // Unlike a destroy, hiding frees the routine's frame at once, even when it is a parent that is
  // hidden.
  EXPECT_EQ(liveFrames, 0);
  parent.SetActive(true);
  engine.RunFrames(2);
  EXPECT_EQ(framesOf("tick"), Frames{1});
}

TEST_F(RoutineTest, DisablingTheComponentAloneLetsItsRoutinesRunOn) {
  RoutineProbe& p = probe("P");
  p.StartCoroutine(p.Ticks());
  // Only hiding the object ends routines; a disabled component on a visible object keeps them.
  p.setEnabled(false);
  engine.RunFrames(2);
  EXPECT_EQ(framesOf("tick"), (Frames{1, 2}));
}

// Each of these ends its own routine from inside its body; the body runs on to its next
// wait and no further, and its frame is freed (ASan watches for the use after free).
struct SelfEnding {
  const char* name;
  // One of the probe's routines that takes no arguments, called on the probe that the test makes.
  platform::Routine (RoutineProbe::*body)();
  Whats expected;
  // GoogleTest finds this by the argument's type and prints the name in place of the raw bytes of
  // the struct.
  friend void PrintTo(const SelfEnding& s, std::ostream* os) { *os << s.name; }
};

class RoutineSelfEndingTest : public RoutineTest, public ::testing::WithParamInterface<SelfEnding> {};

TEST_P(RoutineSelfEndingTest, ARoutineThatEndsItselfStopsAtItsNextWaitAndFreesItsFrame) {
  RoutineProbe& p = probe("P");
  p.self = p.StartCoroutine((p.*GetParam().body)());
  // Each body ends its routine in frame 1. The two further frames give a routine that wrongly
  // lives on the chance to note "never".
  engine.RunFrames(3);
  EXPECT_EQ(whats(), GetParam().expected);
  EXPECT_EQ(liveFrames, 0);
  EXPECT_EQ(routinesAlive(), 0u);
}

// The last argument names each case after its way of ending, so a failure shows Stop, Hide or
// Destroy and not an index.
INSTANTIATE_TEST_SUITE_P(
    Ways, RoutineSelfEndingTest,
    ::testing::Values(SelfEnding{"Stop", &RoutineProbe::StopsItself, {"runs on to its next wait"}},
                      SelfEnding{"Hide", &RoutineProbe::HidesItsObject, {"runs on to its next wait"}},
                      SelfEnding{"Destroy", &RoutineProbe::DestroysItsObject, {"asked for its destroy", "end of frame"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, StartOnAHiddenObjectIsRefusedAndTheBodyNeverRuns) {
  GameObject& object = engine.CreateObject("Hidden");
  RoutineProbe& p = probe(object);
  object.SetActive(false);
  // Waits notes "begins" before its first wait, so an empty list proves that not even the start of
  // the body ran. The handle that comes back tests as false.
  platform::RoutineHandle h = p.StartCoroutine(p.Waits({0.1}));
  EXPECT_FALSE(h);
  EXPECT_TRUE(marks.empty());
  EXPECT_EQ(log->lines, Whats{"error: StartCoroutine refused: Hidden is hidden"});
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithALoggedError) {
  RoutineProbe& p = probe("P");
  p.StartCoroutine(p.Throws());
  // The throw comes in frame 1 and must not leave RunFrames. Unwinding the body destroys its
  // local, which brings the count back to 0.
  engine.RunFrames(2);
  EXPECT_EQ(liveFrames, 0);
  EXPECT_EQ(log->lines, Whats{"error: a routine of P ended by an exception: the board is gone"});
}

TEST_F(RoutineTest, RoutinesStillRunningWhenTheEngineGoesAreFreed) {
  // An engine of its own, so that the test can end it and still read the fixture's counter
  // afterwards.
  auto own = std::make_unique<platform::Engine>();
  auto& p = own->CreateObject("P").AddComponent<RoutineProbe>();
  // marks stays null here. Ticks writes its first mark only after a frame, and this engine is
  // never stepped.
  p.liveFrames = &liveFrames;
  p.StartCoroutine(p.Ticks());
  EXPECT_EQ(liveFrames, 1);
  own.reset();
  EXPECT_EQ(liveFrames, 0);
}

}  // namespace kalameh::test
