// The mission panel: rows, status pictures, reward label and button, opening and closing,
// the claim celebration and the coin flight.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/missions/DailyMissionManager.h"
#include "game/missions/MissionFixture.h"
#include "platform/services/MersenneRandom.h"
#include "platform/tween/TweenManager.h"
#include "game/state/emtiyazmanager.h"

namespace kalameh::test {

using M = DailyMissionManager;
using platform::Vec3;

constexpr char kCoinsLabel15[] = "15 سکه";
constexpr char kDay1Slot1[] = "۲ مرحله تصویر به تصویر حل کن";
constexpr char kDay1Slot2[] = "۱ مرحله تصاویر ترکیبی حل کن";
constexpr char kDay2Slot2[] = "۱ مرحله ضرب المثل حل کن";

// Each test gets a freshly built mission scene in s and drives its manager either directly through
// m() or through the class-wide report hooks. Results are read back from the scene objects, the
// stored keys, the log and the recorded sounds. The tests step time themselves, so the waits below
// are chosen around the panel's and the coins' durations.
class DailyMissionManagerPanelTest : public MissionFixture {
 protected:
  void SetUp() override { s = StartScene(); }
  DailyMissionManager& m() { return *s.manager; }
  // Fills both slots of day one: two image-to-image levels and one combined level. The two image
  // levels must differ, since a repeated level number counts only once a day.
  void CompleteDayOne() {
    M::CompleteImageToImage(1);
    M::CompleteImageToImage(2);
    M::CompleteCombinedImage(1);
  }
  // Taking the sounds also empties the record, so a bare Sounds() call throws away what came
  // before and the next call returns only newer clips.
  std::vector<std::string> Sounds() { return services.audio()->takeOneShots(); }
  // A coin marked for destruction can still be a child of the layer, so it is skipped here. The
  // result keeps child order, which is the order in which the coins were spawned.
  std::vector<platform::GameObject*> Coins() {
    std::vector<platform::GameObject*> out;
    for (std::size_t i = 0; i < s.coinLayer->childCount(); ++i)
      if (!s.coinLayer->child(i).destroyRequested()) out.push_back(&s.coinLayer->child(i));
    return out;
  }
  float Scale(platform::GameObject* o) { return o->transform().localScale().x; }
  // Looks for a running punch among the tweens on the row's transform; other tweens on the same
  // row do not count.
  bool Punching(platform::GameObject* row) {
    for (const auto& info : engine.system<platform::TweenManager>().TweensOf(row->transform()))
      if (info.what == "punchScale") return true;
    return false;
  }

  MissionScene s;
};

TEST_F(DailyMissionManagerPanelTest, ThePanelStartsHiddenAtFullScale) {
  EXPECT_FALSE(s.panel->activeSelf());
  EXPECT_EQ(s.panel->transform().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(DailyMissionManagerPanelTest, DayOneWithNothingDoneShowsTwoEmptyRowsTheRewardAndAButtonThatCannotBePressed) {
  m().OpenMissionPanel();
  EXPECT_TRUE(s.panel->activeSelf());
  EXPECT_FLOAT_EQ(Scale(s.panel), 0.75f);
  EXPECT_TRUE(s.rows[0]->activeSelf());
  EXPECT_TRUE(s.rows[1]->activeSelf());
  EXPECT_FALSE(s.rows[2]->activeSelf());
  EXPECT_EQ(s.texts[0]->text(), kDay1Slot1);
  EXPECT_EQ(s.texts[1]->text(), kDay1Slot2);
  EXPECT_EQ(s.images[0]->picture().name(), "empty.png");
  EXPECT_EQ(s.images[1]->picture().name(), "empty.png");
  EXPECT_EQ(s.rewardText->text(), kCoinsLabel15);
  EXPECT_FALSE(s.rewardButton->interactable());
  // The opening lasts 0.45 s: at 0.2 s the panel is still growing, and at 0.5 s in total it has
  // reached full size.
  RunFor(0.2);
  EXPECT_GT(Scale(s.panel), 0.75f);
  RunFor(0.3);
  EXPECT_FLOAT_EQ(Scale(s.panel), 1.0f);
}

// The panel stays open throughout and nothing here refreshes it by hand, so the rows and the
// button must follow from the report itself. A half-done mission, 1 of 2, still shows the empty
// picture.
TEST_F(DailyMissionManagerPanelTest, CompletingDayOneWhileOpenChecksTheRowsAndEnablesTheButtonWithTheLastMission) {
  struct Step {
    // The lambdas capture nothing, so they convert to plain function pointers; this works because
    // the hooks are static and need no manager passed in.
    void (*report)();
    const char* image1;
    const char* image2;
    bool pressable;
  };
  const Step steps[] = {
      {[] { M::CompleteImageToImage(1); }, "empty.png", "empty.png", false},
      {[] { M::CompleteImageToImage(2); }, "check.png", "empty.png", false},
      {[] { M::CompleteCombinedImage(1); }, "check.png", "check.png", true},
  };
  m().OpenMissionPanel();
  int n = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE("report " + std::to_string(++n));
    step.report();
    EXPECT_EQ(s.images[0]->picture().name(), step.image1);
    EXPECT_EQ(s.images[1]->picture().name(), step.image2);
    EXPECT_EQ(s.rewardButton->interactable(), step.pressable);
  }
}

TEST_F(DailyMissionManagerPanelTest, AClaimedDayKeepsTheButtonOffAndANewDayNeedsItsMissionsFirst) {
  m().OpenMissionPanel();
  CompleteDayOne();
  RunFor(0.5);
  s.rewardButton->Press();
  // The balance starts at 20 and day one pays 15, which gives 35.
  EXPECT_EQ(emtiyazmanager::emtiyaz, 35);
  m().CloseMissionPanel();
  // Closing takes more than 0.25 s and less than 0.35 s, so 0.4 s leaves the panel fully hidden
  // before it is opened again.
  RunFor(0.4);
  m().OpenMissionPanel();
  EXPECT_FALSE(s.rewardButton->interactable());
  // Pressing a button that is not interactable must not reach the claim, so the balance stays at
  // 35.
  s.rewardButton->Press();
  EXPECT_EQ(emtiyazmanager::emtiyaz, 35);

  // Moving the clock changes nothing by itself. The stored day moves on when the panel is opened
  // again, because opening runs the day check.
  services.clock()->setLocal(At("2026-12-23 09:00:00"));
  m().CloseMissionPanel();
  RunFor(0.4);
  m().OpenMissionPanel();
  EXPECT_EQ(s.texts[1]->text(), kDay2Slot2);
  EXPECT_EQ(s.images[0]->picture().name(), "empty.png");
  EXPECT_FALSE(s.rewardButton->interactable());
  M::CompleteImageToImage(1);
  M::CompleteImageToImage(2);
  EXPECT_FALSE(s.rewardButton->interactable());
  // Level 0 is an ordinary level number and completes the proverb slot of day two.
  M::CompleteProverb(0);
  EXPECT_TRUE(s.rewardButton->interactable());
}

TEST_F(DailyMissionManagerPanelTest, AStatusPictureThatIsNotSetLeavesTheImageAsItIs) {
  struct Case {
    bool emptySet, checkSet, completed;
    const char* shown;
  };
  // Only the picture for the asked state matters. With the empty picture unset, a completed
  // mission still shows the check mark, while an uncompleted one keeps whatever the image had.
  const Case cases[] = {
      {true, true, false, "empty.png"}, {true, true, true, "check.png"},  {false, true, false, "blank.png"},
      {true, false, true, "blank.png"}, {false, false, true, "blank.png"}, {false, true, true, "check.png"},
  };
  for (const Case& c : cases) {
    // The image is put back to a third picture in each round, so an untouched image can be told
    // apart from one that was set to either status picture.
    s.images[0]->setPicture(platform::Picture::File("blank.png"));
    m().emptySprite = c.emptySet ? platform::Picture::File("empty.png") : platform::Picture();
    m().checkSprite = c.checkSet ? platform::Picture::File("check.png") : platform::Picture();
    m().UpdateMissionImage(s.images[0], c.completed);
    EXPECT_EQ(s.images[0]->picture().name(), c.shown) << c.emptySet << c.checkSet << c.completed;
  }
  m().UpdateMissionImage(nullptr, true);  // a row without an image
}

TEST_F(DailyMissionManagerPanelTest, ClosingShrinksThePanelThenHidesItAtFullScale) {
  m().OpenMissionPanel();
  RunFor(0.5);
  m().CloseMissionPanel();
  // At 0.25 s the panel is visibly smaller but still active, and 0.1 s later it is hidden. The two
  // checks pin the end of the closing between 0.25 and 0.35 s.
  RunFor(0.25);
  EXPECT_TRUE(s.panel->activeSelf());
  EXPECT_LT(Scale(s.panel), 0.95f);
  RunFor(0.1);
  EXPECT_FALSE(s.panel->activeSelf());
  // The scale goes back to 1 once the panel is hidden; otherwise it would keep the shrunken size
  // of the closing.
  EXPECT_EQ(s.panel->transform().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(DailyMissionManagerPanelTest, OpeningDuringAClosingStopsItAndRestartsFromTheStartScale) {
  m().OpenMissionPanel();
  RunFor(0.5);
  m().CloseMissionPanel();
  RunFor(0.15);
  m().OpenMissionPanel();
  // The opening starts again from 0.75 and does not go on from the size the closing had reached.
  EXPECT_FLOAT_EQ(Scale(s.panel), 0.75f);
  // A full second is well past the point where the interrupted closing would have hidden the
  // panel.
  RunFor(1);
  EXPECT_TRUE(s.panel->activeSelf());  // the closing's end never came
  EXPECT_FLOAT_EQ(Scale(s.panel), 1.0f);
}

TEST_F(DailyMissionManagerPanelTest, OpeningRunsTheDayCheckFirst) {
  services.clock()->setLocal(At("2026-12-23 09:00:00"));
  m().OpenMissionPanel();
  // The default of 0 cannot be mistaken for the expected 2 if the key is missing.
  EXPECT_EQ(prefs().GetInt(M::MissionDayKey, 0), 2);
  EXPECT_EQ(s.texts[1]->text(), kDay2Slot2);
}

TEST_F(DailyMissionManagerPanelTest, ResetForTestThenOpeningShowsDayOneWithEmptyProgress) {
  // The stored date is still today's, so the day check leaves day 7 in place and the report below
  // counts towards that day. The reset then has real progress to remove.
  prefs().SetInt(M::MissionDayKey, 7);
  m().CheckNewDay();
  M::CompleteImageToImage(1);
  m().ResetForTest();
  m().OpenMissionPanel();
  EXPECT_EQ(prefs().GetInt(M::MissionDayKey, 0), 1);
  EXPECT_EQ(s.texts[0]->text(), kDay1Slot1);
  EXPECT_EQ(s.images[0]->picture().name(), "empty.png");
  EXPECT_FALSE(s.rows[2]->activeSelf());
  EXPECT_EQ(s.rewardText->text(), kCoinsLabel15);
}

TEST_F(DailyMissionManagerPanelTest, TheCelebrationBlocksAnotherClaimAndTheOpeningWhileItRuns) {
  CompleteDayOne();
  // Brings the rows to the day's state without opening the panel, so row 3 is off before the
  // celebration picks the rows to punch. Rows 1 and 2 are punched even though the panel above them
  // is hidden.
  m().UpdateMissionUI();
  m().ClaimDailyMissionReward();  // the panel is hidden: only the celebration can stop an opening
  EXPECT_TRUE(m().isRewardAnimating);
  EXPECT_FALSE(s.rewardButton->interactable());
  EXPECT_TRUE(Punching(s.rows[0]));
  EXPECT_TRUE(Punching(s.rows[1]));
  EXPECT_FALSE(Punching(s.rows[2]));  // hidden: the day has two missions
  m().OpenMissionPanel();
  EXPECT_FALSE(s.panel->activeSelf());
  // With the claimed flag cleared, the day is complete and unclaimed again, so the running
  // celebration is the only thing left that can refuse the second claim.
  prefs().SetInt(M::RewardClaimedKey, 0);
  TakeLog();
  m().ClaimDailyMissionReward();
  EXPECT_EQ(emtiyazmanager::emtiyaz, 35);
  EXPECT_TRUE(TakeLog().empty());
  // The button state also depends on the celebration: a refresh during it must not switch the
  // button on, although the missions are complete and the reward is unclaimed.
  m().UpdateRewardButton();
  EXPECT_FALSE(s.rewardButton->interactable());

  RunFor(0.65);
  EXPECT_FALSE(m().isRewardAnimating);
  EXPECT_EQ(s.rows[0]->transform().localScale(), (Vec3{1, 1, 1}));  // a punch ends where it began
  m().OpenMissionPanel();
  EXPECT_TRUE(s.panel->activeSelf());
  // The button is on again because the claimed flag was cleared above, so the next claim pays
  // another 15: 35 becomes 50.
  EXPECT_TRUE(s.rewardButton->interactable());
  m().ClaimDailyMissionReward();
  EXPECT_EQ(emtiyazmanager::emtiyaz, 50);
}

TEST_F(DailyMissionManagerPanelTest, ClosingEndsTheCelebrationAndAnEarlierOneCannotEndALaterOne) {
  m().OpenMissionPanel();
  CompleteDayOne();
  m().ClaimDailyMissionReward();
  m().CloseMissionPanel();
  // The flag drops as soon as the closing is asked for, before the panel has finished shrinking.
  EXPECT_FALSE(m().isRewardAnimating);
  RunFor(0.3);
  prefs().SetInt(M::RewardClaimedKey, 0);
  m().ClaimDailyMissionReward();  // a second celebration, 0.3 s after the first
  EXPECT_TRUE(m().isRewardAnimating);
  // The first celebration began 0.7 s ago and the second only 0.4 s ago. If the first one's end
  // were still pending, it would have cleared the flag by now.
  RunFor(0.4);  // the first one's end has passed
  EXPECT_TRUE(m().isRewardAnimating);
  // The second celebration is now 0.7 s old and has ended by itself.
  RunFor(0.3);
  EXPECT_FALSE(m().isRewardAnimating);
}

TEST_F(DailyMissionManagerPanelTest, TheCoinFlightPlaysTheSoundAtItsStartAndAtEachCoinOneCoinEveryDelayOfRealTime) {
  // At half speed, spawns that followed scaled time would be 0.3 s apart and not the expected 0.15
  // s.
  engine.setTimeScale(0.5);  // the spawns follow real time
  Sounds();
  m().TestCoinAnimation();
  // Only the opening sound is there when the call returns; the first coin and its sound come with
  // the next frame.
  EXPECT_EQ(Sounds(), std::vector<std::string>{"coin"});
  std::vector<double> spawnTimes;
  const double start = engine.time().unscaledTime;
  for (int frame = 0; frame < 60; ++frame) {
    engine.Step(kFrame);
    for (const auto& clip : Sounds()) {
      EXPECT_EQ(clip, "coin");
      spawnTimes.push_back(engine.time().unscaledTime - start);
    }
  }
  ASSERT_EQ(spawnTimes.size(), 5u);
  // The expected times are 0, 0.15, 0.30, 0.45 and 0.60 s. A coin can only appear on a frame,
  // hence the tolerance of one frame.
  for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(spawnTimes[k], 0.15 * k, kFrame + 1e-6) << k;
  EXPECT_EQ(Coins().size(), 5u);
  for (platform::GameObject* coin : Coins()) EXPECT_TRUE(coin->activeInHierarchy());
}

TEST_F(DailyMissionManagerPanelTest, EveryCoinIsGoneWhenTheFlightIsOver) {
  m().TestCoinAnimation();
  // The last of the five coins appears at 4 × 0.15 = 0.6 s, so at 2.1 s it is about 1.5 s old and
  // in its final shrink.
  RunFor(2.1);
  EXPECT_FALSE(Coins().empty());  // the last coin still shrinks
  RunFor(0.15);
  EXPECT_TRUE(Coins().empty());
  // Coins() leaves out copies that are only marked for destruction, so the child count proves that
  // they have really left the layer.
  EXPECT_EQ(s.coinLayer->childCount(), 0u);
}

TEST_F(DailyMissionManagerPanelTest, WithNoCoinsTheFlightPlaysOnlyItsOpeningSound) {
  m().coinAnimationCount = 0;
  Sounds();
  m().TestCoinAnimation();
  RunFor(1);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"coin"});
  EXPECT_EQ(s.coinLayer->childCount(), 0u);
}

TEST_F(DailyMissionManagerPanelTest, CoinsEndNearTheTargetOrRiseFromTheStartDrawingTheirSpreadInOrder) {
  for (bool withTarget : {false, true}) {
    SCOPED_TRACE(withTarget ? "target" : "no target");
    m().coinTargetPoint = withTarget ? &s.coinTarget->transform() : nullptr;
    // With no delay the 40 coins run through the same phases together, so one wait brings them all
    // to their end points.
    m().coinAnimationCount = 40;
    m().coinDelay = 0;
    services.random()->Seed(17);
    // A second generator with the same seed repeats the manager's draws. The comparison holds only
    // while both draw the same ranges in the same order, coin by coin.
    platform::MersenneRandom expected(17);
    m().TestCoinAnimation();
    RunFor(1.45);  // every coin has arrived and has just begun to shrink
    auto coins = Coins();
    ASSERT_EQ(coins.size(), 40u);
    const Vec3 from = s.coinStart->transform().position();
    for (platform::GameObject* coin : coins) {
      // Without a target a coin first draws a sideways drift for its end point, 250 above the
      // start. With a target that branch is not evaluated, so no number is used up for it.
      const Vec3 base =
          withTarget ? s.coinTarget->transform().position() : from + Vec3{expected.Range(-25.0f, 25.0f), 250, 0};
      const float dx = expected.Range(-20.0f, 20.0f);
      const float dy = expected.Range(0.0f, 30.0f);
      const Vec3 at = coin->transform().position();
      EXPECT_NEAR(at.x, base.x + dx, 1e-2);
      EXPECT_NEAR(at.y, base.y + dy, 1e-2);
      if (!withTarget) {
        // The largest sideways distance is 25 from the drift plus 20 from the spread. The height
        // is 250 plus a spread of 0 to 30, which gives 250 to 280.
        EXPECT_LE(std::abs(at.x - from.x), 45.0f);
        EXPECT_GE(at.y - from.y, 250.0f);
        EXPECT_LE(at.y - from.y, 280.0f);
      }
    }
    // The coins must be gone before the second round, or Coins() would mix the two flights.
    RunFor(0.3);
    EXPECT_TRUE(Coins().empty());
  }
}

TEST_F(DailyMissionManagerPanelTest, ACoinGrowsThenFliesThenShrinks) {
  m().coinAnimationCount = 1;
  m().TestCoinAnimation();
  engine.Step(kFrame);  // the spawn
  auto coins = Coins();
  ASSERT_EQ(coins.size(), 1u);
  EXPECT_EQ(coins[0]->name(), "Coin (1)");
  EXPECT_EQ(coins[0]->transform().position(), s.coinStart->transform().position());
  EXPECT_FLOAT_EQ(Scale(coins[0]), 0.0f);
  RunFor(0.2);
  EXPECT_NEAR(Scale(coins[0]), 0.8f, 0.05f);
  // About 1.3 s after the spawn the coin holds its full scale of 0.8 and is close to the end of
  // its flight.
  RunFor(1.1);  // nearly there, not yet shrinking
  EXPECT_FLOAT_EQ(Scale(coins[0]), 0.8f);
  EXPECT_GT(coins[0]->transform().position().y, s.coinStart->transform().position().y + 240);
  RunFor(0.3);
  EXPECT_TRUE(Coins().empty());
}

TEST_F(DailyMissionManagerPanelTest, TheCoinLayerIsMovedAboveItsSiblingsWithItsOwnDrawingOrder) {
  // A canvas with another order is already on the layer: the flight must reuse it and raise its
  // order to 100. The template gets a canvas too, so the copies bring their own.
  s.coinLayer->AddComponent<platform::Canvas>().setSortingOrder(5);
  s.coinTemplate->AddComponent<platform::Canvas>();
  m().TestCoinAnimation();
  platform::GameObject& canvas = *s.coinLayer->parent();
  EXPECT_EQ(s.coinLayer->siblingIndex(), canvas.childCount() - 1);
  // No coin has been spawned yet, so a second canvas in this list could only be one added to the
  // layer by mistake.
  auto canvases = s.coinLayer->GetComponentsInChildren<platform::Canvas>(true);
  ASSERT_EQ(canvases.size(), 1u);  // the layer's own one, reused
  EXPECT_TRUE(canvases[0]->overrideSorting());
  EXPECT_EQ(canvases[0]->sortingOrder(), 100);
  EXPECT_TRUE(canvases[0]->hasPointerReceiver());
  // The coins of 0 s and 0.15 s are out by now, so there are two.
  RunFor(0.2);
  auto coins = Coins();
  ASSERT_EQ(coins.size(), 2u);
  auto* coinCanvas = coins[1]->GetComponent<platform::Canvas>();
  ASSERT_NE(coinCanvas, nullptr);
  EXPECT_TRUE(coinCanvas->overrideSorting());
  // Coins are drawn one step above their layer, 100 + 1, and a later coin comes after an earlier
  // one among the siblings.
  EXPECT_EQ(coinCanvas->sortingOrder(), 101);
  EXPECT_EQ(coins[1]->siblingIndex(), 1u);
}

TEST_F(DailyMissionManagerPanelTest, ALayerWithoutACanvasGetsOneThatReceivesPresses) {
  m().TestCoinAnimation();
  auto* canvas = s.coinLayer->GetComponent<platform::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->overrideSorting());
  EXPECT_EQ(canvas->sortingOrder(), 100);
  EXPECT_TRUE(canvas->hasPointerReceiver());
}

TEST_F(DailyMissionManagerPanelTest, AMissingCoinReferenceWarnsAndCancelsTheFlightAfterTheOpeningSound) {
  struct Case {
    void (*unset)(DailyMissionManager&);
    const char* warning;
  };
  const Case cases[] = {
      {[](M& m) { m.coinPrefab = nullptr; }, "warning: DailyMissionManager: Coin Prefab تنظیم نشده است."},
      {[](M& m) { m.coinStartPoint = nullptr; }, "warning: DailyMissionManager: Coin Start Point تنظیم نشده است."},
      {[](M& m) { m.coinAnimationLayer = nullptr; }, "warning: DailyMissionManager: Coin Animation Layer تنظیم نشده است."},
  };
  // The references are kept so that each round can restore all three and then remove exactly one.
  const auto prefab = m().coinPrefab;
  const auto startPoint = m().coinStartPoint;
  const auto layer = m().coinAnimationLayer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    m().coinPrefab = prefab;
    m().coinStartPoint = startPoint;
    m().coinAnimationLayer = layer;
    c.unset(m());
    TakeLog();
    Sounds();
    m().TestCoinAnimation();
    RunFor(1);
    // The warning appears once for the whole flight, not once for each of the five coins.
    EXPECT_EQ(TakeLog(), std::vector<std::string>{c.warning});
    EXPECT_EQ(Sounds(), std::vector<std::string>{"coin"});
    EXPECT_EQ(s.coinLayer->childCount(), 0u);
  }
}

TEST_F(DailyMissionManagerPanelTest, ACoinTemplateWithoutALayoutTransformGivesCopiesThatAreDestroyedAtOnce) {
  // A plain object takes the template's place. Its copies are removed again without a sound, so
  // the coin sound belongs only to copies that can really fly.
  m().coinPrefab = &engine.CreateObject("PlainCoin", s.coinTemplate->parent());
  Sounds();
  m().TestCoinAnimation();
  RunFor(1);
  EXPECT_EQ(s.coinLayer->childCount(), 0u);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"coin"});  // no coin appeared
}

TEST_F(DailyMissionManagerPanelTest, ASoundNeedsBothThePlayerAndTheClip) {
  // Without a clip neither the opening nor the coins make a sound, but the five coins still fly.
  m().coinSound = platform::AudioClip();
  Sounds();
  m().TestCoinAnimation();
  RunFor(1);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EQ(Coins().size(), 5u);
}

TEST_F(DailyMissionManagerPanelTest, TheClaimStartsTheCoinFlight) {
  CompleteDayOne();
  Sounds();
  m().ClaimDailyMissionReward();
  RunFor(0.7);
  // One opening sound and five coin sounds; the last coin comes at 0.6 s, inside the 0.7 s that
  // were run.
  EXPECT_EQ(Sounds().size(), 6u);
  EXPECT_EQ(Coins().size(), 5u);
}

TEST_F(DailyMissionManagerPanelTest, ACoinFlightEndsQuietlyWhenTheManagerGoes) {
  m().TestCoinAnimation();
  // Two of the five coins are out at 0.2 s, so three spawns are still to come when the manager is
  // destroyed.
  RunFor(0.2);
  engine.Destroy(m().gameObject());
  RunFor(3);
  EXPECT_EQ(s.coinLayer->childCount(), 0u);  // no later spawn; the copies finished
}

// The scene is not built in SetUp, because the test asks for the variant without panel objects
// itself.
class PanelLessManagerTest : public MissionFixture {};

TEST_F(PanelLessManagerTest, EveryPanelStepSkipsTheObjectsThatAreNotSet) {
  DailyMissionManager& m = *StartScene(false).manager;
  m.OpenMissionPanel();
  m.CloseMissionPanel();
  m.UpdateMissionUI();
  M::CompleteImageToImage(1);
  M::CompleteImageToImage(2);
  M::CompleteCombinedImage(1);
  TakeLog();
  m.ClaimDailyMissionReward();
  RunFor(1);
  EXPECT_EQ(emtiyazmanager::emtiyaz, 35);
  // The warning comes first because the claim starts the coin flight before it logs the reward. A
  // flight that cannot run does not stop the payment.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"warning: DailyMissionManager: Coin Prefab تنظیم نشده است.", "info: Daily Mission Reward +15"}));
}

}  // namespace kalameh::test
