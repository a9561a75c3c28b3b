// The proverb entrance: cells rise one after another, then the keys appear and rise,
// then the bottom buttons; a new level stops a running entrance.

#include <cmath>

#include "ProverbTestScene.h"
#include "platform/routine/RoutineScheduler.h"

namespace kalameh::test {

class ProverbEntranceTest : public ProverbTest {
 protected:
  static constexpr double kTolerance = 1.0 / 60.0 + 1e-6;
  // Game time at the start of the frame that ran the level start.
  double built = 0;

  void BuildAndStart(const ProverbSceneSetup& setup) {
    Build(setup);
    engine.RunFrames(1);
    built = engine.time().time;
  }
  double now() const { return engine.time().time - built; }
};

TEST_F(ProverbEntranceTest, TwentyCellsTwentyFourKeysAndThreeButtonsFollowTheirTimeline) {
  ProverbSceneSetup setup;
  setup.table = {ProverbOfLengths({5, 5, 5, 5})};
  setup.keys = 24;
  Build(setup);
  // Everything that moves, with its resting place.
  std::vector<platform::GameObject*> keys;
  for (int i = 0; i < 24; ++i) keys.push_back(&at("Canvas/Keys/Key" + std::to_string(i)));
  std::vector<platform::GameObject*> buttons;
  for (int i = 0; i < 3; ++i) buttons.push_back(&at("Canvas/Bottom/Button" + std::to_string(i)));
  const float buttonRest = buttons[0]->transform().localPosition().y;

  engine.RunFrames(1);
  built = engine.time().time;
  ASSERT_EQ(g().AllText.size(), 20u);
  for (auto* key : keys) EXPECT_FALSE(key->activeSelf());
  // The first cell started rising in the build's own frame.
  EXPECT_LT(g().AllText[0]->transform().localPosition().y, 0);

  std::vector<double> keyShown(24, -1), buttonMoved(3, -1), buttonRested(3, -1);
  double ended = -1;
  while (now() < 3.0) {
    engine.RunFrames(1);
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (keyShown[i] < 0 && keys[i]->activeSelf()) keyShown[i] = now();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const float y = buttons[i]->transform().localPosition().y;
      if (buttonMoved[i] < 0 && y != buttonRest) buttonMoved[i] = now();
      if (buttonMoved[i] >= 0 && buttonRested[i] < 0 && y == buttonRest) buttonRested[i] = now();
    }
    if (ended < 0 && !g().IsCoroutineRunning(g().entranceAnimation)) ended = now();
  }
  EXPECT_NEAR(keyShown.front(), 1.18, kTolerance);
  EXPECT_NEAR(keyShown[1], 1.215, kTolerance);
  EXPECT_NEAR(keyShown.back(), 1.985, kTolerance);
  EXPECT_NEAR(buttonMoved[0], 2.10, kTolerance);
  EXPECT_NEAR(buttonMoved[1], 2.16, kTolerance);
  EXPECT_NEAR(buttonMoved[2], 2.22, kTolerance);
  EXPECT_NEAR(ended, 2.28, kTolerance);
  EXPECT_NEAR(buttonRested[2], 2.44, kTolerance);
  // Every cell and key came to rest where it stood.
  for (const auto& cell : g().AllText) EXPECT_FLOAT_EQ(cell->transform().localPosition().y, 0);
  EXPECT_FLOAT_EQ(keys[23]->transform().localPosition().y, 150 - 110 * 2);
}

TEST_F(ProverbEntranceTest, ARiseMovesInItsFirstFrameAndEndsExactlyAtRest) {
  Play();
  platform::Transform& target = at("Canvas/Caption").transform();
  const platform::Vec3 rest = target.localPosition();
  g().StartCoroutine(g().AnimateSingleObject(target, 55, 0.16f));
  const double p = (1.0 / 60.0) / 0.16;
  const double expected = rest.y - 55 + 55 * (1 - std::pow(1 - p, 3));
  EXPECT_NEAR(target.localPosition().y, expected, 1e-3);
  EXPECT_FLOAT_EQ(target.localPosition().x, rest.x);
  engine.RunFrames(5);
  EXPECT_GT(target.localPosition().y, expected);
  EXPECT_LT(target.localPosition().y, rest.y);
  engine.RunFrames(10);
  EXPECT_EQ(target.localPosition(), rest);
}

TEST_F(ProverbEntranceTest, ARiseWhoseObjectIsDestroyedStopsAtOnce) {
  Play();
  auto& scheduler = engine.system<platform::RoutineScheduler>();
  const std::size_t before = scheduler.routineCount();
  platform::GameObject& doomed = at("Canvas/Caption");
  g().StartCoroutine(g().AnimateSingleObject(doomed.transform(), 55, 0.5f));
  EXPECT_EQ(scheduler.routineCount(), before + 1);
  engine.Destroy(doomed);
  engine.RunFrames(2);
  EXPECT_EQ(scheduler.routineCount(), before);
}

TEST_F(ProverbEntranceTest, AWinDuringTheEntranceEndsTheRisesOfTheDestroyedCells) {
  ProverbSceneSetup setup;
  setup.table = {ProverbOfLengths({5, 5, 5, 5}), ProverbOfLengths({3})};
  prefs().SetInt("myEmtiyaz", 100);
  BuildAndStart(setup);
  engine.RunFrames(10);  // several cells are rising
  g().helpjavab();
  engine.RunFrames(2);
  for (const auto& cell : g().AllText) EXPECT_FALSE(cell);
  WaitForEntrance();
  EXPECT_FALSE(g().IsCoroutineRunning(g().entranceAnimation));
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(at("Canvas/Keys/Key" + std::to_string(i)).activeSelf()) << i;
}

TEST_F(ProverbEntranceTest, ANewLevelStopsARunningEntranceAndFindsEveryKeyAgain) {
  prefs().SetInt("myEmtiyaz", 100);
  BuildAndStart({});  // 3 cells, 12 keys: the keys appear from 0.245 s to 0.63 s
  while (now() < 0.36) engine.RunFrames(1);
  std::size_t shown = engine.FindGameObjectsWithTag("btnCharacter").size();
  ASSERT_GT(shown, 0u);
  ASSERT_LT(shown, 12u);
  const platform::RoutineHandle old = g().entranceAnimation;
  g().helpjavab();  // an early reveal
  g().nextMarhala();
  // The win panel shrinks away first; the next level begins when it has closed.
  for (int i = 0; i < 60 && g().entranceAnimation.id() == old.id(); ++i) engine.RunFrames(1);
  EXPECT_FALSE(g().IsCoroutineRunning(old));
  EXPECT_TRUE(g().IsCoroutineRunning(g().entranceAnimation));
  // The new level start found all twelve keys and gave each a letter of the new level.
  ASSERT_EQ(g().btnChar.size(), 12u);
  ASSERT_EQ(g().BtnCharacter.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(g().btnChar[i]->GetComponent<btns3>()->Character, g().BtnCharacter[i]);
  // The old sequence shows nothing more: the new one shows its first key at 0.245 s.
  built = engine.time().time;
  while (now() < 0.2) {
    engine.RunFrames(1);
    EXPECT_TRUE(engine.FindGameObjectsWithTag("btnCharacter").empty());
  }
  WaitForEntrance();
  EXPECT_EQ(engine.FindGameObjectsWithTag("btnCharacter").size(), 12u);
  Solve(1);
  EXPECT_EQ(g().CurrenState, GameState3::WinGame);
}

TEST_F(ProverbEntranceTest, ALevelStartedAgainDuringTheEntranceLeavesEveryKeyAndButtonAtItsRestingPlace) {
  Build({});  // 3 cells, 12 keys, 3 bottom buttons
  std::vector<std::pair<platform::GameObject*, platform::Vec3>> moving;
  for (int i = 0; i < 12; ++i) {
    platform::GameObject& key = at("Canvas/Keys/Key" + std::to_string(i));
    moving.emplace_back(&key, key.transform().localPosition());
  }
  for (int i = 0; i < 3; ++i) {
    platform::GameObject& button = at("Canvas/Bottom/Button" + std::to_string(i));
    moving.emplace_back(&button, button.transform().localPosition());
  }
  engine.RunFrames(1);
  built = engine.time().time;
  for (double when : {0.36, 0.70}) {  // keys rising; bottom buttons rising
    SCOPED_TRACE(when);
    while (now() < when) engine.RunFrames(1);
    g().GetState(0);  // the level starts again, as a scripted call does
    built = engine.time().time;
    // Every key was found again, none of them caught half way.
    ASSERT_EQ(g().btnChar.size(), 12u);
    WaitForEntrance();
    engine.RunFrames(30);
    for (const auto& [object, rest] : moving) EXPECT_EQ(object->transform().localPosition(), rest) << object->name();
  }
}

TEST_F(ProverbEntranceTest, ClearLevelShowsEveryKeyOfTheLevel) {
  BuildAndStart({});
  ASSERT_TRUE(engine.FindGameObjectsWithTag("btnCharacter").empty());
  g().StopCoroutine(g().entranceAnimation);
  g().ClearLevel();
  EXPECT_EQ(engine.FindGameObjectsWithTag("btnCharacter").size(), 12u);
  engine.RunFrames(1);
  for (const auto& cell : g().AllText) EXPECT_FALSE(cell);
}

}  // namespace kalameh::test
