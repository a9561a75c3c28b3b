// The reward panel: its icons and pulse, opening and closing and what refuses them,
// the message pop-up's timeline, the celebration and the coin flight.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "RewardFixture.h"
#include "platform/tween/TweenManager.h"

namespace kalameh::test {
namespace {

using platform::Ease;
using platform::HeadlessLog;
using platform::LogLevel;
using platform::LoopType;
using platform::Vec3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the daily reward panel through simulated time and checks what is visible, which tweens
// run and what is stored. A claim gets a scripted web reply with a date, and the grant in the
// following frame stores the next day, starts the celebration and sends the coins. The celebration
// then moves the day on in memory and closes the panel. One flag, isAnimating, covers opening,
// celebration and closing, and while it is set requests to open or close are dropped. The tests
// step to just before and just after each expected moment, so the order and length of the waits
// matter.
const std::string kNoon22 = HttpDate(UtcDay(2026, 12, 22), 10, 0);

class DailyRewardPanelTest : public RewardFixture {
 protected:
  platform::TweenManager& tweens() { return engine.system<platform::TweenManager>(); }
  std::vector<platform::TweenInfo> tweensOf(const std::string& path) { return tweens().TweensOf(object(path).transform()); }
  float scaleOf(const std::string& path) { return object(path).transform().localScale().x; }
  // Days count from 0 in the code and from 1 in the object names, so tile(0) is Day1.
  std::string tile(int day) { return "Canvas/RewardPanel/Day" + std::to_string(day + 1); }
  // Coins are created as children of this layer and destroyed after landing, so the child count is
  // the number still under way.
  std::size_t coinsFlying() { return object("Canvas/CoinLayer").childCount(); }
  // A claim answered at once with a good date; the grant happens in the frame this runs.
  void Grant() {
    http().answerStatus(200, kNoon22);
    manager().ClaimReward();
    engine.RunFrames(1);
  }
  // Reads the object's own flag, so a tile's icon can be checked while the panel around it is
  // hidden.
  bool on(const std::string& path) { return object(path).activeSelf(); }
};

// The scene is rebuilt with a shrunken panel, a hidden image and foreign listeners, all set inside
// the build scope before the manager starts. The start has to repair each of them, whatever state
// the scene was left in.
TEST_F(DailyRewardPanelTest, TheStartHidesThePanelAtRestAndEveryMessageAndShowsTheMessageImage) {
  TearDown();
  {
    platform::Engine::BuildScope scope(engine);
    BuildRewardScene(engine);
    object("Canvas/RewardPanel").transform().setLocalScale({0.5f, 0.5f, 1});
    object("Canvas/MessageImage").SetActive(false);
    object("Canvas/MessageImage").transform().setLocalScale({0.2f, 0.2f, 1});
    manager().getRewardButton->onClick.AddListener([] {});
    manager().getRewardButton->onClick.AddListener([] {});
  }
  engine.RunFrames(1);
  EXPECT_FALSE(shown("Canvas/RewardPanel"));
  EXPECT_EQ(scaleOf("Canvas/RewardPanel"), 1);
  for (const char* message : {"Canvas/NoInternet", "Canvas/NotRewardTime", "Canvas/WrongTime"}) EXPECT_FALSE(shown(message));
  EXPECT_TRUE(shown("Canvas/MessageImage"));
  EXPECT_EQ(scaleOf("Canvas/MessageImage"), 1);
  // Earlier run-time listeners are gone: one listener each, the manager's own.
  EXPECT_EQ(manager().getRewardButton->onClick.listenerCount(), 1u);
  EXPECT_EQ(manager().closeButton->onClick.listenerCount(), 1u);
}

// The manager is destroyed while its buttons live on. Their listeners must notice that it is gone,
// so the number of requests stays at 1.
TEST_F(DailyRewardPanelTest, TheButtonsCallTheManagerAndDoNothingOnceItIsGone) {
  manager().OpenRewardPanel();
  Run(0.5);
  http().answerRefuse();
  object("Canvas/RewardPanel/GetReward").GetComponent<platform::Button>()->Press();
  EXPECT_EQ(http().requests().size(), 1u);
  engine.Destroy(object("DailyReward"));
  // Carries out the pending destruction now, before the buttons are pressed again.
  engine.FlushDestroys();
  object("Canvas/RewardPanel/GetReward").GetComponent<platform::Button>()->Press();
  object("Canvas/RewardPanel/Close").GetComponent<platform::Button>()->Press();
  engine.RunFrames(1);
  EXPECT_EQ(http().requests().size(), 1u);
}

// On day 3, for example, tiles 0 to 2 show the check, tile 3 the gift and tiles 4 to 6 the lock.
// Each tile shows exactly one of the three.
TEST_F(DailyRewardPanelTest, TilesBeforeTheCurrentDayShowChecksTheCurrentOneTheGiftAndTheRestLocks) {
  for (int day : {0, 3, 6}) {
    SCOPED_TRACE(day);
    manager().currentDay = day;
    manager().UpdateRewardUI();
    for (int i = 0; i < 7; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(on(tile(i) + "/Check"), i < day);
      EXPECT_EQ(on(tile(i) + "/Gift"), i == day);
      EXPECT_EQ(on(tile(i) + "/Lock"), i > day);
    }
  }
  // A day outside the week is drawn as day 1 (and not stored).
  manager().currentDay = 9;
  manager().UpdateRewardUI();
  EXPECT_EQ(manager().currentDay, 0);
  EXPECT_TRUE(on(tile(0) + "/Gift"));
  EXPECT_FALSE(prefs().HasKey(DailyRewardManager::CURRENT_DAY_KEY));
}

// Each half of the pulse takes 0.5 seconds and the -1 means endless repeats. At 0.25 seconds the
// tile is growing, at 0.75 it is shrinking again, still between 1 and 1.08.
TEST_F(DailyRewardPanelTest, OnlyTheCurrentTilePulsesUpAndDownForeverAndTheRedrawMovesThePulse) {
  manager().currentDay = 2;
  manager().UpdateRewardUI();
  Run(0.25);
  auto pulse = tweensOf(tile(2));
  ASSERT_EQ(pulse.size(), 1u);
  EXPECT_EQ(pulse[0].what, "localScale");
  EXPECT_EQ(pulse[0].loops, -1);
  EXPECT_EQ(pulse[0].loopType, LoopType::Yoyo);
  EXPECT_EQ(pulse[0].ease, Ease::InOutSine);
  EXPECT_DOUBLE_EQ(pulse[0].duration, 0.5);
  EXPECT_GT(scaleOf(tile(2)), 1.0f);
  Run(0.5);  // 0.75 s: on the way back down
  EXPECT_GT(scaleOf(tile(2)), 1.0f);
  EXPECT_LT(scaleOf(tile(2)), 1.08f);

  manager().currentDay = 3;
  manager().UpdateRewardUI();
  // The redraw has to end the old tile's tween before starting the new one, otherwise two tiles
  // would pulse at once.
  EXPECT_THAT(tweensOf(tile(2)), IsEmpty());
  EXPECT_EQ(tweensOf(tile(3)).size(), 1u);
  manager().StopCurrentDayAnimation();
  EXPECT_THAT(tweensOf(tile(3)), IsEmpty());
  // Stopping midway also restores the size; the tile would otherwise stay at whatever scale the
  // pulse had reached.
  EXPECT_EQ(scaleOf(tile(3)), 1);
  EXPECT_FALSE(manager().currentDayTween);
}

// A refused request is dropped, not kept for later: the close pressed at 0.2 seconds has no effect
// even a second after the opening ended. The same holds for an open request during the closing.
TEST_F(DailyRewardPanelTest, OpeningGrowsThePanelFromThreeQuartersAndRefusesCloseUntilItEnds) {
  manager().OpenRewardPanel();
  EXPECT_TRUE(shown("Canvas/RewardPanel"));
  EXPECT_FLOAT_EQ(scaleOf("Canvas/RewardPanel"), 0.75f);
  EXPECT_TRUE(manager().isAnimating);
  Run(0.2);
  object("Canvas/RewardPanel/Close").GetComponent<platform::Button>()->Press();
  Run(0.3);  // the opening has ended; the refused close left nothing behind
  EXPECT_FALSE(manager().isAnimating);
  EXPECT_FLOAT_EQ(scaleOf("Canvas/RewardPanel"), 1);
  Run(1);
  EXPECT_TRUE(shown("Canvas/RewardPanel"));
  EXPECT_EQ(tweensOf(tile(0)).size(), 1u);  // the pulse started again at the end of the opening

  manager().CloseRewardPanel();
  EXPECT_TRUE(manager().isAnimating);
  Run(0.1);
  manager().OpenRewardPanel();  // refused: the closing finishes first
  Run(0.25);
  EXPECT_FALSE(shown("Canvas/RewardPanel"));
  // The closing shrinks the panel, so its scale has to be put back to 1 once it is hidden.
  EXPECT_EQ(scaleOf("Canvas/RewardPanel"), 1);
  EXPECT_FALSE(manager().isAnimating);
  EXPECT_THAT(tweensOf(tile(0)), IsEmpty());
}

TEST_F(DailyRewardPanelTest, TheCelebrationRefusesCloseAndClosesThePanelItselfAfterTheDayAdvance) {
  manager().OpenRewardPanel();
  Run(0.5);
  Grant();
  EXPECT_TRUE(manager().isAnimating);
  EXPECT_FALSE(claimPressable());
  Run(0.3);
  // Dropped, because the celebration still holds isAnimating; the panel goes away later by the
  // manager's own closing.
  manager().CloseRewardPanel();
  Run(0.5);  // 0.8 s after the grant
  EXPECT_TRUE(shown("Canvas/RewardPanel"));
  EXPECT_EQ(manager().currentDay, 0);  // the store holds the next day since the grant
  EXPECT_EQ(prefs().GetInt(DailyRewardManager::CURRENT_DAY_KEY, -1), 1);
  Run(0.2);  // 1.0 s: the day has moved on and the panel is closing
  EXPECT_EQ(manager().currentDay, 1);
  EXPECT_TRUE(shown("Canvas/RewardPanel"));
  auto closing = tweensOf("Canvas/RewardPanel");
  ASSERT_EQ(closing.size(), 1u);
  EXPECT_EQ(closing[0].ease, Ease::InBack);
  EXPECT_FLOAT_EQ(closing[0].duration, 0.3f);
  Run(0.25);  // 1.25 s
  EXPECT_FALSE(shown("Canvas/RewardPanel"));
  EXPECT_EQ(scaleOf("Canvas/RewardPanel"), 1);
  EXPECT_FALSE(manager().isAnimating);
}

// The strength is raised to 0.6 so that the two punches can be told apart. The tile must pass 1.4,
// while the gift keeps to its own quarter and stays under 1.26.
TEST_F(DailyRewardPanelTest, TheCelebrationPunchesTheTileByItsStrengthAndTheGiftByAQuarter) {
  manager().rewardPunchScale = 0.6f;
  manager().OpenRewardPanel();
  Run(0.5);
  Grant();
  EXPECT_EQ(tweensOf(tile(0)).at(0).what, "punchScale");
  EXPECT_FLOAT_EQ(tweensOf(tile(0)).at(0).duration, 0.6f);
  EXPECT_EQ(tweensOf(tile(0) + "/Gift").at(0).what, "punchScale");
  float tileMax = 1, giftMax = 1;
  // The peak falls between the start and the end, so the largest scale is collected frame by
  // frame. Forty frames outlast the punch, as the final check of the tile's scale at 1 needs.
  for (int f = 0; f < 40; ++f) {
    tileMax = std::max(tileMax, scaleOf(tile(0)));
    giftMax = std::max(giftMax, scaleOf(tile(0) + "/Gift"));
    engine.RunFrames(1);
  }
  EXPECT_GT(tileMax, 1.4f);
  EXPECT_GT(giftMax, 1.15f);
  EXPECT_LT(giftMax, 1.26f);
  EXPECT_FLOAT_EQ(scaleOf(tile(0)), 1);  // a punch ends where it began
}

// The message and the image take turns: the image shrinks to 0 in 0.35 seconds, stays away while
// the message is up, and grows back only once the message has gone after about 4 seconds.
TEST_F(DailyRewardPanelTest, AFailedClaimShowsItsMessageForFourSecondsWhileTheMessageImageShrinksAwayAndComesBack) {
  http().answerRefuse();
  manager().ClaimReward();
  engine.RunFrames(1);  // the refusal arrives; the pop-up starts in this frame
  EXPECT_TRUE(shown("Canvas/NoInternet"));
  ASSERT_EQ(tweensOf("Canvas/MessageImage").size(), 1u);
  EXPECT_EQ(tweensOf("Canvas/MessageImage")[0].ease, Ease::InBack);
  EXPECT_FLOAT_EQ(tweensOf("Canvas/MessageImage")[0].duration, 0.35f);
  Run(0.4);
  EXPECT_FLOAT_EQ(scaleOf("Canvas/NoInternet"), 1);
  EXPECT_FLOAT_EQ(scaleOf("Canvas/MessageImage"), 0);
  Run(3.45);  // 3.87 s
  EXPECT_TRUE(shown("Canvas/NoInternet"));
  EXPECT_FLOAT_EQ(scaleOf("Canvas/MessageImage"), 0);
  Run(0.2);  // 4.07 s: gone, and the image grows back
  EXPECT_FALSE(shown("Canvas/NoInternet"));
  EXPECT_GT(scaleOf("Canvas/MessageImage"), 0.0f);
  Run(0.4);
  EXPECT_FLOAT_EQ(scaleOf("Canvas/MessageImage"), 1);
}

// A plain object has no layout transform to animate, so the step that would hide it again never
// comes; five seconds are well past the usual four.
TEST_F(DailyRewardPanelTest, AMessageWithoutALayoutTransformStaysShown) {
  platform::GameObject& plain = engine.CreateObject("PlainMessage");
  plain.SetActive(false);
  manager().ShowMessage(plain);
  Run(5);
  EXPECT_TRUE(plain.activeSelf());
  EXPECT_FLOAT_EQ(scaleOf("Canvas/MessageImage"), 0);  // the image shrank all the same
  manager().ShowMessage({});                           // no message: nothing at all
}

// The coins start at 0, 0.15, 0.3, 0.45 and 0.6 seconds. The sixth look, at 0.75, still finds
// five, which shows that no further coin follows and that none has landed yet.
TEST_F(DailyRewardPanelTest, FiveCoinsStartAtFifteenHundredthsOfASecondApartEachWithOneCoinSound) {
  Grant();  // the first coin starts in this frame
  const std::size_t expected[] = {1, 2, 3, 4, 5, 5};
  for (std::size_t k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(coinsFlying(), expected[k]);
    EXPECT_EQ(services.audio()->oneShots().size(), expected[k]);
    Run(0.15);
  }
  EXPECT_THAT(services.audio()->oneShots(), ElementsAre("coin", "coin", "coin", "coin", "coin"));
  Run(1.6);  // 2.4 s after the grant: every coin has landed and gone
  EXPECT_EQ(coinsFlying(), 0u);
}

// The landing point is spread at random, so a range is checked. From the start at (100, -200) a
// coin without a target ends 250 to 280 higher and at most 45 to the side. With a target at (-300,
// 800) it ends 0 to 30 above it and at most 20 to the side.
TEST_F(DailyRewardPanelTest, ACoinRisesFromTheStartPointOrFliesToTheTargetAndLandsNearIt) {
  struct Case {
    bool withTarget;
    Vec3 low, high;  // where the flight may end
  };
  const Case cases[] = {
      {false, {100 - 45, -200 + 250, 0}, {100 + 45, -200 + 280, 0}},
      {true, {-300 - 20, 800, 0}, {-300 + 20, 830, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.withTarget);
    // Nothing clears the target again, so the case without one has to come first in the table.
    if (c.withTarget) manager().coinTargetPoint = RewardUi(engine, "CoinTarget", &object("Canvas"), {-300, 800}).transform();
    manager().coinAnimationCount = 1;
    manager().PlayCoinsAnimation();
    engine.RunFrames(1);
    ASSERT_EQ(coinsFlying(), 1u);
    platform::GameObject& coin = object("Canvas/CoinLayer").child(0);
    EXPECT_EQ(coin.name(), "Coin (1)");
    // In its first frame the coin sits exactly on the start point; the spread applies only to
    // where it lands.
    EXPECT_EQ(coin.transform().position().xy(), (platform::Vec2{100, -200}));
    Run(1.45);  // the flight is over; the coin shrinks where it landed
    const Vec3 p = coin.transform().position();
    EXPECT_GE(p.x, c.low.x);
    EXPECT_LE(p.x, c.high.x);
    EXPECT_GE(p.y, c.low.y);
    EXPECT_LE(p.y, c.high.y);
    Run(0.3);
    EXPECT_EQ(coinsFlying(), 0u);
  }
}

// The coin flight is decoration: a missing reference gives one warning for the whole flight, not
// one per coin, and the reward of 10 on 20 coins is still paid.
TEST_F(DailyRewardPanelTest, ACoinFlightWithAMissingPieceWarnsAndTheCoinsArePaidAllTheSame) {
  struct Case {
    void (*drop)(DailyRewardManager&);
    const char* warning;
  };
  const Case cases[] = {
      {[](DailyRewardManager& m) { m.coinPrefab = {}; }, "DailyRewardManager: Coin Prefab تنظیم نشده است."},
      {[](DailyRewardManager& m) { m.coinStartPoint = {}; }, "DailyRewardManager: Coin Start Point تنظیم نشده است."},
      {[](DailyRewardManager& m) { m.coinAnimationLayer = {}; }, "DailyRewardManager: Coin Animation Layer تنظیم نشده است."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    TearDown();
    platform::ClassValues::instance().ResetAll();
    // Without this the second case would be turned away, because the same reward date has already
    // been claimed. Removing the day as well brings back the first day's reward, so 30 fits each
    // case.
    prefs().DeleteKey(DailyRewardManager::LAST_CLAIM_DATE_KEY);
    prefs().DeleteKey(DailyRewardManager::CURRENT_DAY_KEY);
    BuildScene();
    c.drop(manager());
    // Clears the lines of the scene start, because the check below expects the warning to be the
    // only entry.
    services.log()->take();
    Grant();
    Run(1);
    EXPECT_EQ(emtiyazmanager::emtiyaz, 30);
    EXPECT_THAT(services.log()->take(), ElementsAre(HeadlessLog::Line{LogLevel::Warning, c.warning}));
    EXPECT_EQ(coinsFlying(), 0u);
    EXPECT_EQ(emtiyazmanager::emtiyaz, 30);
  }
}

// The coins of 0 and 0.15 seconds are up when the template goes. Each later start has to look at
// the template again, so the other three neither appear nor sound.
TEST_F(DailyRewardPanelTest, ACoinTemplateGoneMidFlightStopsTheCoinsStillToCome) {
  Grant();
  Run(0.2);  // two coins are up
  engine.Destroy(object("Canvas/Coin"));
  Run(1);
  EXPECT_EQ(services.audio()->oneShots().size(), 2u);
}

// The reference arrays may be empty, too short or have gaps, and each access has to allow for
// that. The panel still opens, pays and closes with no tile to pulse or punch and no buttons.
TEST_F(DailyRewardPanelTest, ThePanelWorksWithMissingTilesIconsAndButtons) {
  manager().dayItems.clear();
  manager().giftIcons.resize(3);
  manager().lockIcons[5] = {};
  manager().getRewardButton = {};
  manager().closeButton = {};
  // Stored after the scene has started, so the panel must read the day again when it opens.
  prefs().SetInt(DailyRewardManager::CURRENT_DAY_KEY, 4);
  // Pieces the arrays no longer hold are left as they are.
  object(tile(4) + "/Gift").SetActive(false);
  object(tile(5) + "/Lock").SetActive(false);
  manager().OpenRewardPanel();
  Run(0.5);
  EXPECT_TRUE(on(tile(3) + "/Check"));
  EXPECT_FALSE(on(tile(4) + "/Gift"));  // the array has no fifth gift
  EXPECT_FALSE(on(tile(5) + "/Lock"));  // nor a sixth lock
  EXPECT_TRUE(on(tile(6) + "/Lock"));
  Grant();
  // Day index 4 pays 30 on top of the starting 20.
  EXPECT_EQ(emtiyazmanager::emtiyaz, 50);
  Run(1.5);
  EXPECT_FALSE(shown("Canvas/RewardPanel"));
  EXPECT_EQ(prefs().GetInt(DailyRewardManager::CURRENT_DAY_KEY, -1), 5);
}

}  // namespace
}  // namespace kalameh::test
