// The standard banner over the scripted ad network.

#include "game/ads/banner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdsFixture.h"

namespace kalameh::test {
namespace {

using platform::HeadlessAdSdk;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Follows the standard banner frame by frame against a scripted network. The first frame
// initialises the network and requests the banner, the second brings the response, which is stored
// and shown at once, and the third reports it displayed. The tests break this chain at different
// points, with an early call, an error, an exception or a destroyed placement, and check what is
// logged and whether a banner is up. Reading calls or lines empties them, so each check covers
// only the frames since the last.
class BannerTest : public AdsFixture {};

TEST_F(BannerTest, StartRequestsAtOnceAndTheResponseShowsTheBannerAtTheBottomAndDisplaysIt) {
  banner& b = Place<banner>("Banner");
  engine.RunFrames(1);
  const auto requests = ads().takeCalls();
  // Fatal on purpose: the entries are indexed right below.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].text(), "initialize");
  EXPECT_EQ(requests[1].text(), "requestBanner " + b.ZoneID);
  EXPECT_EQ(requests[1].codes, std::vector<int>{1});
  engine.RunFrames(1);
  EXPECT_EQ(b._responseId, "headless-response-1");
  const auto shows = ads().takeCalls();
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(shows[0].text(), "showBanner headless-response-1");
  EXPECT_EQ(shows[0].codes, (std::vector<int>{2, 2}));
  EXPECT_THAT(Lines(), ElementsAre("info: HeadlessAds Initialized Successfully.",
                                   "info: on response headless-response-1"));
  engine.RunFrames(1);
  EXPECT_THAT(Calls(), ElementsAre("displayBanner"));
  EXPECT_THAT(Lines(), ElementsAre("info: onOpenAd " + b.ZoneID));
  EXPECT_TRUE(ads().bannerDisplayed());
}

TEST_F(BannerTest, ShowbannerBeforeTheResponseIsRefusedByTheNetworkAndTheResponseStillShowsIt) {
  banner& b = Place<banner>("Banner");
  b.showbanner();  // the play controller, before the first frame
  // The component has not started yet, so there is no initialize call, and without a stored
  // response the call carries no identifier.
  EXPECT_THAT(Calls(), ElementsAre("showBanner"));
  engine.RunFrames(3);
  const auto lines = Lines();
  EXPECT_THAT(lines, Contains("info: onError no ad was handed out for response identifier \"\""));
  EXPECT_THAT(lines, Contains("info: onOpenAd " + b.ZoneID));
  EXPECT_TRUE(ads().bannerDisplayed());
}

TEST_F(BannerTest, ARequestErrorIsLoggedAndNothingIsShownOrRetried) {
  ads().scriptRequest(HeadlessAdSdk::RequestAnswer::Error);
  banner& b = Place<banner>("Banner");
  // Ten frames are a sixth of a second, so this rules out an immediate retry.
  engine.RunFrames(10);
  EXPECT_THAT(Calls(), ElementsAre("initialize", "requestBanner " + b.ZoneID));
  EXPECT_THAT(Lines(), ElementsAre("info: HeadlessAds Initialized Successfully.", "info: Error scripted request error"));
  EXPECT_FALSE(ads().bannerDisplayed());
}

TEST_F(BannerTest, AFailedInitialisationIsLoggedAsItsTextAndTheBannerIsRequestedAllTheSame) {
  ads().setInitializationError("init refused");
  Place<banner>("Banner");
  engine.RunFrames(3);
  // The error text is logged as it came, without a prefix, and the request does not wait for a
  // successful initialisation.
  EXPECT_THAT(Lines(), Contains("info: init refused"));
  EXPECT_TRUE(ads().bannerDisplayed());
}

TEST_F(BannerTest, HideHidesTheDisplayedBanner) {
  banner& b = Place<banner>("Banner");
  engine.RunFrames(3);
  // Drops the start-up calls so that the list below holds only the hiding.
  Calls();
  b.Hide();
  EXPECT_THAT(Calls(), ElementsAre("hideBanner"));
  EXPECT_FALSE(ads().bannerDisplayed());
}

TEST_F(BannerTest, CallsThatThrowAreDroppedWithoutALogLine) {
  // Wrapped before the banner is placed, because its start already makes the request that has to
  // throw.
  WrappedAdSdk& network = Wrap();
  network.throwing = {"requestBanner", "showBanner"};
  banner& b = Place<banner>("Banner");
  engine.RunFrames(1);
  b.showbanner();
  engine.RunFrames(3);
  EXPECT_THAT(Lines(), ElementsAre("info: HeadlessAds Initialized Successfully."));
  // The request never got through, so no response was stored; the exception from showbanner leaves
  // no trace either, where the rewarded video would log a line.
  EXPECT_EQ(b._responseId, "");
}

TEST_F(BannerTest, AnswersForADestroyedBannerAreDropped) {
  WrappedAdSdk& network = Wrap();
  network.keeper = &Place<AnswerKeeper>("Keeper");
  banner& b = Place<banner>("Banner");
  engine.RunFrames(1);
  Lines();
  // The request is out but its response is due only in the next frame, so the answer reaches a
  // banner that no longer exists and showBanner is never called.
  engine.Destroy(b.gameObject());
  engine.FlushDestroys();
  engine.RunFrames(3);
  EXPECT_THAT(Lines(), IsEmpty());
  EXPECT_FALSE(ads().bannerDisplayed());
}

}  // namespace
}  // namespace kalameh::test
