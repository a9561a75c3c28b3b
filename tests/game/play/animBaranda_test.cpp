/*
 * Drives the overlay component through baranda and marhalaNext, first alone and then beside the
 * controllers it can send on to the next level. Results are read from the animator's "do" integer,
 * the recorded animator calls, the log and the controllers' own state. The tests that expect the
 * missing-controller error build no picture scene.
 */
#include "game/play/animBaranda.h"

#include <gtest/gtest.h>

#include "game/play/PicturePlayFixture.h"
#include "game/play/PlayTexts.h"
#include "game/proverb/gamemaneger3.h"

namespace kalameh::test {
namespace {

using platform::LogLevel;

class AnimBarandaTest : public PicturePlayFixture {
 protected:
  // The Animator goes on first because the overlay looks for it while being added: without one,
  // the error is already logged when this returns, before a frame runs.
  animBaranda& MakeOverlay(bool withAnimator = true) {
    platform::GameObject& o = engine.CreateUIObject("Baranda");
    if (withAnimator) o.AddComponent<platform::Animator>().addInteger("do");
    return o.AddComponent<animBaranda>();
  }
  // Counts recorded calls rather than reading the final integer, so setting the same value twice
  // would show.
  int DoCalls(int value) {
    int n = 0;
    for (const auto& c : engine.system<platform::AnimatorRecord>().calls())
      if (c.object == "Baranda" && c.call == "SetInteger" && c.name == "do" && c.value == decltype(c.value){value}) ++n;
    return n;
  }
};

TEST_F(AnimBarandaTest, SlidesTheOverlayInAndOutThroughDo) {
  animBaranda& overlay = MakeOverlay();
  overlay.baranda();
  EXPECT_EQ(overlay._animator->GetInteger("do"), 1);
  EXPECT_EQ(DoCalls(1), 1);
  TakeLog();
  overlay.marhalaNext();
  EXPECT_EQ(overlay._animator->GetInteger("do"), 2);
  EXPECT_TRUE(Logged(TakeLog(), LogLevel::Error, PlayTexts::kNoController));
}

TEST_F(AnimBarandaTest, WithoutAnAnimatorItSaysSoAndStillGoesOn) {
  animBaranda& overlay = MakeOverlay(false);
  EXPECT_TRUE(Logged(TakeLog(), LogLevel::Error, PlayTexts::kNoOverlayAnimator));
  overlay.baranda();
  overlay.marhalaNext();
  EXPECT_TRUE(Logged(TakeLog(), LogLevel::Error, PlayTexts::kNoController));
}

// Typing "ab" wins level 0, so going on must give Level 1 with num back at 0.
TEST_F(AnimBarandaTest, GoingOnRestartsThePictureControllersLevel) {
  Build();
  ASSERT_TRUE(Type("ab"));
  ASSERT_EQ(game().CurrenState, GameState::WinGame);
  animBaranda& overlay = MakeOverlay();
  TakeLog();
  overlay.marhalaNext();
  EXPECT_EQ(game().CurrenState, GameState::InGame);
  EXPECT_EQ(game().Level, 1);
  EXPECT_EQ(game().num, 0);
  EXPECT_FALSE(Logged(TakeLog(), LogLevel::Error, PlayTexts::kNoController));
}

// The level is won first so that a wrongly chosen picture controller would show by returning to
// InGame.
TEST_F(AnimBarandaTest, GoingOnPrefersTheProverbController) {
  Build();
  ASSERT_TRUE(Type("ab"));
  platform::GameObject& proverbObject = engine.CreateObject("Proverbs");
  auto& proverbs = proverbObject.AddComponent<gamemaneger3>();
  proverbs.setEnabled(false);  // not started: its next level counts a transition and nothing more here
  animBaranda& overlay = MakeOverlay();
  overlay.marhalaNext();
  EXPECT_EQ(game().CurrenState, GameState::WinGame);  // the picture controller was left alone
  EXPECT_EQ(proverbs.shemareshClick, 1);  // its level transition ran
  engine.Destroy(proverbObject);
}

}  // namespace
}  // namespace kalameh::test
