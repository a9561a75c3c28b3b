// The native banner: its first request, its display, and the retry schedule.

#include "game/ads/BigNativeAd.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "AdsFixture.h"
#include "platform/ui/Text.h"

namespace kalameh::test {
namespace {

using platform::AdSdk;
using platform::HeadlessAdSdk;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Exercises the native banner in game time, one sixtieth of a second per frame, against a scripted
// network. Build wires a placement to a full display, the tests queue network answers, and
// NextRequestTime steps frames until a request goes out, so waits can be measured as differences
// between request times. A filled request takes two frames to appear: the response comes first,
// then the content. Recorded calls and log lines are emptied when read, so each check sees only
// what happened since the last one.
constexpr double kFrame = 1.0 / 60.0;

class BigNativeAdTest : public AdsFixture {
 protected:
  // The placement with its whole display: picture, title, description and call to action.
  BigNativeAd& Build() {
    // The display comes first because the four views are created as its children. A second Build
    // overwrites this pointer, so tests that build in a loop destroy the old display beforehand.
    display = &engine.CreateUIObject("Display");
    BigNativeAd& ad = Place<BigNativeAd>("NativeAd");
    ad.adButton = display;
    ad.adIcon = &engine.CreateUIObject("Icon", display).AddComponent<platform::RawImage>();
    ad.adTitle = &engine.CreateUIObject("Title", display).AddComponent<platform::Text>();
    ad.adDescription = &engine.CreateUIObject("Description", display).AddComponent<platform::Text>();
    ad.adButtonText = &engine.CreateUIObject("Cta", display).AddComponent<platform::Text>();
    return ad;
  }
  // Runs frames until the network gets a native request (at most `limit` seconds); the
  // game time of that frame.
  double NextRequestTime(double limit = 60) {
    for (double waited = 0; waited <= limit; waited += kFrame) {
      // At least one frame runs before the calls are looked at, so a request made earlier in the
      // test and still unread is also found, with the time of this frame.
      engine.RunFrames(1);
      // Reading takes the calls away: whatever else the network was asked up to this frame is no
      // longer there for a later Calls().
      for (const auto& call : ads().takeCalls())
        if (call.operation == "requestNative") return engine.time().time;
    }
    ADD_FAILURE() << "no native request within " << limit << " seconds";
    // NAN makes a comparison built on this result fail too, instead of passing by chance.
    return NAN;
  }
  // Keeps only the retry lines; the other log lines read here are gone for later checks.
  std::vector<std::string> RetryLines() {
    std::vector<std::string> out;
    for (const std::string& line : Lines())
      if (line.find("Retry in") != std::string::npos) out.push_back(line);
    return out;
  }

  platform::GameObject* display = nullptr;
};

TEST_F(BigNativeAdTest, TheDisplayStartsHiddenAndTheFirstAdIsRequestedTenSecondsLaterAndShown) {
  BigNativeAd& ad = Build();
  engine.RunFrames(1);
  // The placement starts in the first frame, so the 10 seconds are counted from here, with one
  // frame of tolerance.
  const double started = engine.time().time;
  EXPECT_FALSE(display->activeSelf());
  EXPECT_NEAR(NextRequestTime(), started + 10, kFrame);
  EXPECT_TRUE(ad.isLoading);
  engine.RunFrames(2);  // the response, then the native content
  EXPECT_FALSE(ad.isLoading);
  EXPECT_TRUE(display->activeSelf());
  EXPECT_EQ(ad.responseId, "headless-response-1");
  EXPECT_EQ(ad.adTitle->text(), "Headless ad");
  EXPECT_EQ(ad.adDescription->text(), "A test advertisement");
  EXPECT_EQ(ad.adButtonText->text(), "Open");
  EXPECT_EQ(ad.adIcon->picture().name(), "ad-banner");
  const AdSdk::NativeViews& views = ads().registeredViews();
  EXPECT_EQ(views.image.get(), &ad.adIcon->gameObject());
  EXPECT_EQ(views.headline.get(), &ad.adTitle->gameObject());
  EXPECT_EQ(views.body.get(), &ad.adDescription->gameObject());
  EXPECT_EQ(views.callToAction.get(), &ad.adButtonText->gameObject());
  // The request itself is not in this list, because NextRequestTime has already taken it.
  EXPECT_THAT(Calls(), ElementsAre("showNative headless-response-1", "registerNativeViews"));
  EXPECT_THAT(Lines(), ElementsAre("info: Native ad shown."));
}

TEST_F(BigNativeAdTest, ConsecutiveFailuresWaitFiveTenTwentyThenThirtySecondsForEverUntilAnAdIsShown) {
  const std::vector<float> waits{5, 10, 20, 30, 30, 30};
  // One queued error for each of the six waits; the seventh request finds the queue empty and is
  // filled.
  for (std::size_t i = 0; i < waits.size(); ++i) ads().scriptRequest(HeadlessAdSdk::RequestAnswer::Error);
  BigNativeAd& ad = Build();
  double last = NextRequestTime(11);
  // The step is the index of the next delay. Failures at steps 0 to 3 wait 5, 10, 20 and 30
  // seconds and move it up by one; at 4 it is past the list, so the wait stays at 30 and the step
  // stays at 4.
  const std::vector<int> steps{1, 2, 3, 4, 4, 4};
  for (std::size_t i = 0; i < waits.size(); ++i) {
    // The error comes a frame after the request, and the wait starts there.
    const double next = NextRequestTime(31);
    // A request at time t gets its error at t + 1/60, and the next request follows the wait after
    // that, so the first gap is 5 + 1/60 seconds.
    EXPECT_NEAR(next - last, waits[i] + kFrame, kFrame) << "failure " << i + 1;
    EXPECT_EQ(ad.retryStep, steps[i]);
    last = next;
  }
  EXPECT_THAT(RetryLines(), ElementsAre("info: Retry in 5 seconds", "info: Retry in 10 seconds",
                                        "info: Retry in 20 seconds", "info: Retry in 30 seconds",
                                        "info: Retry in 30 seconds", "info: Retry in 30 seconds"));
  engine.RunFrames(2);  // the seventh request is filled and shown
  EXPECT_TRUE(display->activeSelf());
  // The reset comes with the displayed ad.
  EXPECT_EQ(ad.retryStep, 0);

  // After a displayed ad the schedule starts again at 5 seconds.
  ads().scriptRequest(HeadlessAdSdk::RequestAnswer::Error);
  ad.RequestAd();
  // Drops the request just made by hand; otherwise NextRequestTime would report that one instead
  // of the retry.
  Calls();
  last = engine.time().time;
  EXPECT_NEAR(NextRequestTime(6) - last, 5 + kFrame, kFrame);
  EXPECT_THAT(RetryLines(), ElementsAre("info: Retry in 5 seconds"));
}

TEST_F(BigNativeAdTest, AFailedShowingHidesTheDisplayLogsAndRetriesBySchedule) {
  ads().scriptRequest(HeadlessAdSdk::RequestAnswer::Empty);  // the network cannot show an empty identifier
  BigNativeAd& ad = Build();
  display->SetActive(true);
  const double first = NextRequestTime(11);
  engine.RunFrames(2);
  // The loading flag has to be cleared on this path as well, or the scheduled retry would be
  // ignored as a request under way.
  EXPECT_FALSE(ad.isLoading);
  EXPECT_FALSE(display->activeSelf());
  EXPECT_THAT(Lines(), ElementsAre("info: Native ad show failed: no ad was handed out for response identifier \"\"",
                                   "info: Retry in 5 seconds"));
  // Two frames on top of the 5 seconds, one more than after a request error: the empty response
  // arrives in the first and the refusal to show it in the second.
  EXPECT_NEAR(NextRequestTime(6) - first, 5 + 2 * kFrame, kFrame);
}

TEST_F(BigNativeAdTest, ThePictureIsTheLandscapeBannerElseTheIconElseNone) {
  using Kind = platform::Picture::Kind;
  struct Case {
    std::optional<std::string> icon, landscape;
    std::string shown;
    Kind kind;
  };
  const std::vector<Case> cases{
      {"icon.png", "wide.png", "wide.png", Kind::File},
      {"icon.png", std::nullopt, "icon.png", Kind::File},
      {std::nullopt, "wide.png", "wide.png", Kind::File},
      {"🧪", std::nullopt, "🧪", Kind::Emoji},
      {std::nullopt, std::nullopt, "", Kind::None},
  };
  // The content fields are title, description, call to action, icon and landscape picture, in that
  // order. The landscape picture wins whenever it is present.
  for (const Case& c : cases) {
    ads().setNativeContent({"t", "d", "c", c.icon, c.landscape});
    BigNativeAd& ad = Build();
    // An old picture is set first, so the last case proves that it is cleared when the ad brings
    // none.
    ad.adIcon->setPicture(platform::Picture::File("old.png"));
    ad.RequestAd();
    engine.RunFrames(2);
    EXPECT_EQ(ad.adIcon->picture().name(), c.shown);
    EXPECT_EQ(ad.adIcon->picture().kind(), c.kind) << c.shown;
    // Each round removes its own placement, whose start would otherwise still request an ad after
    // 10 seconds, and flushes so that the removal takes effect before the next Build.
    engine.Destroy(*display);
    engine.Destroy(ad.gameObject());
    engine.FlushDestroys();
  }
}

TEST_F(BigNativeAdTest, AbsentTextsBecomeEmptyAndMissingViewsAreSkipped) {
  ads().setNativeContent({std::nullopt, "only a body", std::nullopt, std::nullopt, std::nullopt});
  BigNativeAd& ad = Build();
  // The stale title shows that an absent text overwrites the old one rather than leaving it.
  ad.adTitle->setText("stale");
  ad.RequestAd();
  engine.RunFrames(2);
  EXPECT_EQ(ad.adTitle->text(), "");
  EXPECT_EQ(ad.adDescription->text(), "only a body");

  BigNativeAd& bare = Place<BigNativeAd>("Bare");
  bare.RequestAd();
  engine.RunFrames(2);
  // A placement without views still counts as a successful showing: no retry step is used and the
  // shown line is logged.
  EXPECT_EQ(bare.retryStep, 0);
  EXPECT_FALSE(ads().registeredViews().image);
  EXPECT_THAT(Lines(), ElementsAre("info: Native ad shown.", "info: Native ad shown."));
}

// The loading flag covers both halves of the work, from the request through the showing, so calls
// in either half are dropped without a log line or a retry.
TEST_F(BigNativeAdTest, ARequestWhileOneIsUnderWayIsIgnoredAndSchedulesNothing) {
  BigNativeAd& ad = Build();
  ad.RequestAd();
  ad.RequestAd();
  EXPECT_TRUE(ad.isLoading);
  engine.RunFrames(1);
  ad.RequestAd();  // the showing is under way
  EXPECT_THAT(Calls(), ElementsAre("requestNative " + ad.zoneId, "showNative headless-response-1"));
  engine.RunFrames(1);
  EXPECT_TRUE(display->activeSelf());
  // The start's own request still comes after its 10 seconds; after that, a displayed ad
  // is never refreshed.
  engine.RunFrames(60 * 60);
  // The leading registerNativeViews belongs to the first ad, whose showing finished after the
  // previous read. The 3600 frames are 60 seconds, which leaves about 50 after the start's own
  // request in which a refresh would be seen.
  EXPECT_THAT(Calls(), ElementsAre("registerNativeViews", "requestNative " + ad.zoneId,
                                   "showNative headless-response-2", "registerNativeViews"));
}

TEST_F(BigNativeAdTest, ReloadAdHidesTheDisplayAndRequestsNothing) {
  BigNativeAd& ad = Build();
  ad.RequestAd();
  engine.RunFrames(2);
  // Clears the request and the showing, so the empty list below speaks for ReloadAd alone.
  Calls();
  ad.ReloadAd();
  EXPECT_FALSE(display->activeSelf());
  EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(BigNativeAdTest, AStepBeyondOrBeforeTheListWaitsThirtySeconds) {
  // The delays have indexes 0 to 3, so 4 is the first step past the end and -3 lies before the
  // start. None of the three is moved by the failure.
  for (int step : {4, 9, -3}) {
    ads().scriptRequest(HeadlessAdSdk::RequestAnswer::Error);
    BigNativeAd& ad = Build();
    ad.retryStep = step;
    ad.RequestAd();
    engine.RunFrames(1);
    EXPECT_THAT(RetryLines(), ElementsAre("info: Retry in 30 seconds")) << step;
    EXPECT_EQ(ad.retryStep, step);
    engine.Destroy(*display);
    engine.Destroy(ad.gameObject());
    engine.FlushDestroys();
  }
}

// The exception comes out of the call itself, so the failure is handled before RequestAd returns
// and no frame has to run.
TEST_F(BigNativeAdTest, ARequestThatThrowsFailsLikeARefusedOne) {
  WrappedAdSdk& network = Wrap();
  network.throwing = {"requestNative"};
  BigNativeAd& ad = Build();
  ad.RequestAd();
  EXPECT_FALSE(ad.isLoading);
  EXPECT_THAT(Lines(), ElementsAre("info: Native ad request failed: requestNative broke", "info: Retry in 5 seconds"));
}

TEST_F(BigNativeAdTest, ADestroyedPlacementGetsNoAnswerAndRequestsNoMore) {
  WrappedAdSdk& network = Wrap();
  // The keeper sits on an object of its own and so outlives the placement.
  network.keeper = &Place<AnswerKeeper>("Keeper");
  ads().scriptRequest(HeadlessAdSdk::RequestAnswer::Error);
  BigNativeAd& ad = Build();
  // Lets the placement start, so its 10 second wait is pending as well when it is destroyed.
  engine.RunFrames(1);
  ad.RequestAd();
  // Copied now, because the reference is no longer usable once the placement is destroyed.
  const std::string zone = ad.zoneId;
  engine.Destroy(ad.gameObject());
  engine.FlushDestroys();
  // Forty seconds cover both requests that could still come: the start's after 10 seconds and a
  // retry 5 seconds after the scripted error.
  engine.RunFrames(60 * 40);
  EXPECT_THAT(Lines(), IsEmpty());
  EXPECT_THAT(Calls(), ElementsAre("requestNative " + zone));
}

}  // namespace
}  // namespace kalameh::test
