// The rewarded video: the reward steps, the closed-early effect, and what a scene may lack.

#include "game/ads/VideoAd.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "game/ads/AdSettings.h"
#include "game/menu/animCloseAds.h"
#include "game/menu/animads.h"
#include "game/missions/DailyMissionManager.h"
#include "game/state/PrefKeys.h"
#include "game/state/emtiyazmanager.h"

namespace kalameh::test {
namespace {

using platform::HeadlessAdSdk;
using Outcome = platform::HeadlessAdSdk::ShowOutcome;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Follows a rewarded video from the press to the coins, against a scripted network. Scene places
// the video with its mission manager and effects and clears the start-up noise, Watch plays one
// video to a chosen outcome, and the tests then compare the balance, the saved preference, the
// played effects and the exact log lines. The balance and the manager's Instance are static, so
// tests reach them without going through the scene. Calls, lines and effects are emptied when
// read, so the order of the checks matters.
const std::string kReported = "info: ✅ مأموریت ویدیو در DailyMissionManager ثبت شد.";
const std::string kNoManager = "warning: ⚠️ DailyMissionManager در صحنه یافت نشد!";

class VideoAdTest : public AdsFixture {
 protected:
  // A scene that offers a video: the placement, both effects and, unless told otherwise,
  // a mission manager. The placement has started and the network is initialised.
  VideoAd& Scene(bool withManager = true, bool withCoinEffect = true, bool withCloseEffect = true) {
    if (withManager) Place<DailyMissionManager>("Missions");
    if (withCoinEffect) PlaceEffect<animads>("CoinEffect", "animads");
    if (withCloseEffect) PlaceEffect<animCloseAds>("CloseEffect", "closeAds");
    VideoAd& video = Place<VideoAd>("Video");
    // Two frames let the placement start and the network answer its initialisation; the three
    // reads below then throw away what that recorded.
    engine.RunFrames(2);
    Calls();
    Lines();
    Played();
    return video;
  }
  // One press, answered and shown with the outcome given.
  void Watch(VideoAd& video, Outcome outcome) {
    // The outcome is queued before the press. The first frame brings the response and starts the
    // showing, the second brings open, reward and close.
    ads().scriptShow(outcome);
    video.Request();
    engine.RunFrames(2);
  }
  // An empty result means that the balance was never saved, which differs from a saved 20. The key
  // must hold a 32-bit integer, or std::get throws.
  std::optional<std::int32_t> SavedCoins() {
    for (const auto& entry : prefs().SavedEntries())
      if (entry.key == PrefKeys::kMyEmtiyaz) return std::get<std::int32_t>(entry.value);
    return std::nullopt;
  }
  std::string Zone() const { return AdSettings::RewardedZone(); }
  // Moves the live manager to a day of the schedule with a video mission; that mission's
  // slot in today's list.
  int VideoMissionSlot() {
    // Needs a scene built with a mission manager, since the live instance is used directly.
    DailyMissionManager* manager = DailyMissionManager::Instance.get();
    for (int day = 1; day <= 20; ++day) {
      // The day stays set after the search, so a count read later by slot refers to the same list
      // of missions.
      prefs().SetInt(DailyMissionManager::MissionDayKey, day);
      const auto missions = manager->GetTodayMissions();
      for (std::size_t i = 0; i < missions.size(); ++i)
        if (missions[i].type == MissionType::Video) return static_cast<int>(i);
    }
    ADD_FAILURE() << "no day of the schedule has a video mission";
    return -1;
  }
};

// Three frames pass and the only call is initialize: unlike the banner, a video is requested only
// when asked for.
TEST_F(VideoAdTest, StartInitialisesTheNetworkAndNothingElse) {
  Place<VideoAd>("Video");
  engine.RunFrames(3);
  EXPECT_THAT(Calls(), ElementsAre("initialize"));
  EXPECT_THAT(Lines(), ElementsAre("info: HeadlessAds Initialized Successfully."));
}

TEST_F(VideoAdTest, AVideoWatchedToItsRewardCreditsTenSavesReportsOneVideoAndPlaysTheCoinEffectOnly) {
  VideoAd& video = Scene();
  const int slot = VideoMissionSlot();
  // A balance other than the starting 20 tells a sum from a fixed result: 37 + 10 = 47.
  emtiyazmanager::emtiyaz = 37;
  ads().scriptShow(Outcome::Reward);
  video.Request();
  EXPECT_THAT(Calls(), ElementsAre("requestRewarded " + Zone()));
  engine.RunFrames(1);
  EXPECT_THAT(Calls(), ElementsAre("showFullScreen headless-response-1"));
  EXPECT_EQ(video._responseId, "headless-response-1");
  engine.RunFrames(1);
  EXPECT_EQ(emtiyazmanager::emtiyaz, 47);
  // The placement's own field holds the balance read just before the credit, not the new one.
  EXPECT_EQ(video.emtiyaz, 37);
  EXPECT_EQ(SavedCoins(), 47);
  EXPECT_FALSE(video.reward) << "the close that follows clears it";
  EXPECT_THAT(Played(), ElementsAre("animads"));
  EXPECT_EQ(DailyMissionManager::Instance->GetMissionCount(slot), 1);
  const auto lines = Lines();
  // The order is part of the check: the mission is reported while the reward is handled, before
  // the close arrives.
  EXPECT_THAT(lines, ElementsAre("info: on response headless-response-1", "info: onOpenAd " + Zone(),
                                 "info: onReward " + Zone(), kReported, "info: onCloseAd " + Zone()));
}

TEST_F(VideoAdTest, AVideoClosedBeforeItsRewardCreditsNothingAndPlaysTheClosedEarlyEffect) {
  VideoAd& video = Scene();
  Watch(video, Outcome::Close);
  EXPECT_EQ(emtiyazmanager::emtiyaz, 20);
  // Nothing is written at all, rather than the unchanged 20 being saved again.
  EXPECT_EQ(SavedCoins(), std::nullopt);
  EXPECT_THAT(Played(), ElementsAre("closeAds"));
  EXPECT_THAT(Lines(), Not(Contains(kReported)));
}

// The reward flag must be cleared by the first close. If it stayed set, the second video would
// pass for a rewarded one and closeAds would not play. The balance ends at 20 + 10 + 0 = 30.
TEST_F(VideoAdTest, TwoVideosTheFirstRewardedAndTheSecondClosedEarly) {
  VideoAd& video = Scene();
  Watch(video, Outcome::Reward);
  EXPECT_THAT(Played(), ElementsAre("animads"));
  Watch(video, Outcome::Close);
  EXPECT_THAT(Played(), ElementsAre("closeAds"));
  EXPECT_EQ(emtiyazmanager::emtiyaz, 30);
  EXPECT_EQ(Count(Lines(), kReported), 1);
}

// The coins do not depend on the mission report: 20 becomes 30 and is saved, and the absent
// manager costs only a warning.
TEST_F(VideoAdTest, ARewardWithoutAMissionManagerStillCreditsAndSavesWithAWarning) {
  VideoAd& video = Scene(/*withManager=*/false);
  Watch(video, Outcome::Reward);
  EXPECT_EQ(emtiyazmanager::emtiyaz, 30);
  EXPECT_EQ(SavedCoins(), 30);
  const auto lines = Lines();
  EXPECT_THAT(lines, Contains(kNoManager));
  EXPECT_THAT(lines, Not(Contains(kReported)));
}

// There is no loading guard here, in contrast to the native banner. Each press gets its own
// response and its own showing, and the credits add up: 20, 30, 40.
TEST_F(VideoAdTest, TwoQuickPressesSendTwoRequestsShowTwoVideosAndCreditTenEach) {
  VideoAd& video = Scene();
  ads().scriptShow(Outcome::Reward);
  ads().scriptShow(Outcome::Reward);
  video.Request();
  video.Request();
  engine.RunFrames(1);
  EXPECT_THAT(Calls(), ElementsAre("requestRewarded " + Zone(), "requestRewarded " + Zone(),
                                   "showFullScreen headless-response-1", "showFullScreen headless-response-2"));
  engine.RunFrames(1);
  EXPECT_EQ(emtiyazmanager::emtiyaz, 40);
  EXPECT_EQ(SavedCoins(), 40);
  EXPECT_THAT(Played(), ElementsAre("animads", "animads"));
  EXPECT_EQ(Count(Lines(), kReported), 2);
}

TEST_F(VideoAdTest, EachCreditStartsFromTheBalanceOfItsOwnMoment) {
  VideoAd& video = Scene();
  Watch(video, Outcome::Reward);
  // The balance runs 20, 30, 5, 15. A placement that remembered its balance from the first video
  // would end at 40 and undo the purchase.
  emtiyazmanager::emtiyaz -= 25;  // a hint bought between two videos
  Watch(video, Outcome::Reward);
  EXPECT_EQ(emtiyazmanager::emtiyaz, 15);
  EXPECT_EQ(video.emtiyaz, 5);
  EXPECT_EQ(SavedCoins(), 15);
}

TEST_F(VideoAdTest, ACreditAtTheTopOfTheRangeStopsThereInsteadOfWrapping) {
  VideoAd& video = Scene();
  // Only 3 below the limit, so adding 10 would pass it by 7; the sum is held at INT32_MAX.
  emtiyazmanager::emtiyaz = INT32_MAX - 3;
  Watch(video, Outcome::Reward);
  EXPECT_EQ(emtiyazmanager::emtiyaz, INT32_MAX);
  EXPECT_EQ(SavedCoins(), INT32_MAX);
}

TEST_F(VideoAdTest, AMissingEffectIsSkippedWithAWarningThatNamesIt) {
  struct Case {
    bool coinEffect, closeEffect;
    Outcome outcome;
    std::string warning;
    std::int32_t coins;
  };
  const std::vector<Case> cases{
      {false, true, Outcome::Reward, "warning: VideoAd: no animads in the scene; its effect is skipped.", 30},
      {true, false, Outcome::Close, "warning: VideoAd: no animCloseAds in the scene; its effect is skipped.", 20},
  };
  for (const Case& c : cases) {
    // The static values carry over between rounds of a loop, since the fixture resets nothing
    // within a single test.
    platform::ClassValues::instance().ResetAll();
    VideoAd& video = Scene(true, c.coinEffect, c.closeEffect);
    Watch(video, c.outcome);
    EXPECT_THAT(Lines(), Contains(c.warning));
    // The reward is credited even when its effect cannot be played: 30 in the first case, the
    // untouched 20 in the second.
    EXPECT_EQ(emtiyazmanager::emtiyaz, c.coins);
    EXPECT_THAT(Played(), IsEmpty());
    // Clears the scene by hand, because the second case needs one without the animCloseAds that
    // the first case placed. The test framework calls the teardown again at the end, so it has to
    // bear being repeated.
    EngineFixture::TearDown();
  }
}

TEST_F(VideoAdTest, RequestAndShowErrorsOnlyLog) {
  VideoAd& video = Scene();
  ads().scriptRequest(HeadlessAdSdk::RequestAnswer::Error);
  video.Request();
  engine.RunFrames(3);
  // No second request within three frames: a failed video is not retried.
  EXPECT_THAT(Calls(), ElementsAre("requestRewarded " + Zone()));
  EXPECT_THAT(Lines(), ElementsAre("info: Error scripted request error"));
  Watch(video, Outcome::Error);
  // A request error is logged with the prefix Error and a show error with onError, which is how
  // the two are told apart in the log.
  EXPECT_THAT(Lines(), ElementsAre("info: on response headless-response-1", "info: onError scripted show error"));
  EXPECT_EQ(emtiyazmanager::emtiyaz, 20);
  EXPECT_THAT(Played(), IsEmpty());
  EXPECT_FALSE(video.reward);
}

TEST_F(VideoAdTest, AnEmptyResponseIsHandedOnAndTheNetworkRefusesIt) {
  VideoAd& video = Scene();
  ads().scriptRequest(HeadlessAdSdk::RequestAnswer::Empty);
  video.Request();
  engine.RunFrames(2);
  // The empty identifier is passed on unchecked, so the call carries no identifier after its name;
  // the refusal comes back as an ordinary show error.
  EXPECT_THAT(Calls(), ElementsAre("requestRewarded " + Zone(), "showFullScreen"));
  EXPECT_THAT(Lines(), ElementsAre("info: on response ",
                                   "info: onError no ad was handed out for response identifier \"\""));
}

// Both exceptions are caught inside the call and logged at once, with the prefixes of the matching
// network errors, so no frame has to run.
TEST_F(VideoAdTest, CallsThatThrowAreLoggedLikeTheNetworksOwnErrors) {
  VideoAd& video = Scene();
  WrappedAdSdk& network = Wrap();
  network.throwing = {"requestRewarded"};
  video.Request();
  EXPECT_THAT(Lines(), ElementsAre("info: Error requestRewarded broke"));
  network.throwing = {"showFullScreen"};
  video.Show();
  EXPECT_THAT(Lines(), ElementsAre("info: onError showFullScreen broke"));
}

TEST_F(VideoAdTest, AVideoWhosePlacementIsGoneCreditsNothing) {
  VideoAd& video = Scene();
  WrappedAdSdk& network = Wrap();
  network.keeper = &Place<AnswerKeeper>("Keeper");
  // The reward is queued, so the showing would have paid 10 had the placement lived to receive it.
  ads().scriptShow(Outcome::Reward);
  video.Request();
  engine.RunFrames(1);  // shown
  engine.Destroy(video.gameObject());
  engine.FlushDestroys();
  engine.RunFrames(2);
  EXPECT_EQ(emtiyazmanager::emtiyaz, 20);
  EXPECT_THAT(Played(), IsEmpty());
  // The response line comes from before the destruction; no open, reward or close line may follow
  // it.
  EXPECT_THAT(Lines(), ElementsAre("info: on response headless-response-1"));
}

}  // namespace
}  // namespace kalameh::test
