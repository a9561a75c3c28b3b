// The interstitial placement over the scripted ad network.

#include "game/ads/AdOrvel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "game/state/emtiyazmanager.h"

namespace kalameh::test {
namespace {

using platform::HeadlessAdSdk;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AdOrvelTest : public AdsFixture {
 protected:
  // A placement whose first interstitial has come in, with the records emptied.
  AdOrvel& Ready() {
    // The three frames carry the placement through initialisation, the request and its response.
    // Calls and Lines both take what they return, so calling them for no result empties the
    // records, and a test then sees only what it caused itself.
    AdOrvel& ad = Place<AdOrvel>("Ads");
    engine.RunFrames(3);
    EXPECT_TRUE(ad.isAdReady);
    Calls();
    Lines();
    return ad;
  }
  // Matches the text the scripted network records for the call: the operation, a blank, then the
  // zone.
  std::string Request(const AdOrvel& ad) { return "requestInterstitial " + ad.ZoneID; }
};

// Runs one frame at a time to pin the order: the request waits for the initialisation's answer,
// and the ad is ready only once the response is in, not when the request goes out.
TEST_F(AdOrvelTest, StartInitialisesThenRequestsAndTheResponseMakesTheAdReady) {
  AdOrvel& ad = Place<AdOrvel>("Ads");
  engine.RunFrames(1);
  EXPECT_THAT(Calls(), ElementsAre("initialize"));
  engine.RunFrames(1);
  EXPECT_THAT(Calls(), ElementsAre(Request(ad)));
  EXPECT_THAT(Lines(), ElementsAre("info: HeadlessAds Initialized Successfully."));
  EXPECT_FALSE(ad.isAdReady);
  engine.RunFrames(1);
  EXPECT_TRUE(ad.isAdReady);
  EXPECT_EQ(ad._responseId, "headless-response-1");
  EXPECT_THAT(Lines(), ElementsAre("info: Interstitial response identifier: headless-response-1",
                                   "info: Interstitial ad is ready."));
}

TEST_F(AdOrvelTest, AFailedInitialisationIsLoggedAndRequestsNothingUntilShowIsCalled) {
  // Must be set before the first frame, in which the placement initialises.
  ads().setInitializationError("no network here");
  AdOrvel& ad = Place<AdOrvel>("Ads");
  engine.RunFrames(5);
  EXPECT_THAT(Calls(), ElementsAre("initialize"));
  EXPECT_THAT(Lines(), ElementsAre("info: Ad network initialisation failed: no network here"));
  // Show has no ad to offer and returns false, but it still sends a request, so a failed
  // initialisation does not block later attempts.
  EXPECT_FALSE(ad.Show());
  EXPECT_THAT(Calls(), ElementsAre(Request(ad)));
}

TEST_F(AdOrvelTest, ShowTwiceWithAReadyAdShowsOnceAndTheSecondCallRequestsNothing) {
  AdOrvel& ad = Ready();
  EXPECT_TRUE(ad.Show());
  EXPECT_TRUE(ad.isShowingAd);
  EXPECT_FALSE(ad.isAdReady);
  // No frame has run since the first Show, so the ad still counts as showing. That state is tested
  // ahead of readiness: otherwise this call would log the not-ready warning and send a request.
  EXPECT_FALSE(ad.Show());
  EXPECT_THAT(Calls(), ElementsAre("showFullScreen headless-response-1"));
  EXPECT_THAT(Lines(), ElementsAre("info: An interstitial ad is already showing."));
}

TEST_F(AdOrvelTest, ShowBeforeAnyResponseWarnsAndRequestsAnew) {
  AdOrvel& ad = Place<AdOrvel>("Ads");
  engine.RunFrames(2);  // initialised, the first request still unanswered
  Calls();
  Lines();
  // The unanswered request does not hold Show back: it sends another one rather than waiting for
  // the first.
  EXPECT_FALSE(ad.Show());
  EXPECT_THAT(Calls(), ElementsAre(Request(ad)));
  EXPECT_THAT(Lines(), ElementsAre("warning: Interstitial ad is not ready: the response identifier is empty."));
}

TEST_F(AdOrvelTest, AnEmptyResponseIdentifierLeavesTheAdNotReadyAndTheNextShowRequestsAgain) {
  // The scripted answer applies to one request. The one sent by Show further down gets the normal
  // answer again, which is why the ad becomes ready there.
  ads().scriptRequest(HeadlessAdSdk::RequestAnswer::Empty);
  AdOrvel& ad = Place<AdOrvel>("Ads");
  engine.RunFrames(3);
  EXPECT_FALSE(ad.isAdReady);
  EXPECT_EQ(ad._responseId, "");
  EXPECT_THAT(Lines(), Contains("warning: Interstitial response identifier is empty."));
  Calls();
  EXPECT_FALSE(ad.Show());
  EXPECT_THAT(Calls(), ElementsAre(Request(ad)));
  // A single frame is enough here, because initialisation is already done and only the response is
  // outstanding.
  engine.RunFrames(1);
  EXPECT_TRUE(ad.isAdReady);
  EXPECT_TRUE(ad.Show());
}

TEST_F(AdOrvelTest, ARequestErrorForgetsTheAdAndLogsTheMessage) {
  AdOrvel& ad = Ready();
  ads().scriptRequest(HeadlessAdSdk::RequestAnswer::Error);
  // Request gives up the ad in hand at once: the identifier and the ready flag are cleared before
  // any frame has delivered the error.
  ad.Request();
  EXPECT_EQ(ad._responseId, "");
  EXPECT_FALSE(ad.isAdReady);
  engine.RunFrames(1);
  EXPECT_FALSE(ad.isAdReady);
  EXPECT_THAT(Lines(), ElementsAre("info: Interstitial request error: scripted request error"));
  // A failed request waits for the next Show(), which asks again.
  Calls();
  EXPECT_FALSE(ad.Show());
  EXPECT_THAT(Calls(), ElementsAre(Request(ad)));
}

TEST_F(AdOrvelTest, EveryEndOfAShowingLogsItsCallbacksCreditsNothingAndRequestsTheNextAd) {
  using Outcome = HeadlessAdSdk::ShowOutcome;
  struct Case {
    Outcome outcome;
    std::vector<std::string> lines;
  };
  // Z stands for the zone, which is known only once a placement exists; the loop below fills it
  // in. A showing that fails logs its error alone, with neither an open nor a close line.
  const std::vector<Case> cases{
      {Outcome::Reward, {"onOpenAd Z", "onReward Z", "onCloseAd Z"}},
      {Outcome::Close, {"onOpenAd Z", "onCloseAd Z"}},
      {Outcome::Error, {"onError scripted show error"}},
  };
  for (const Case& c : cases) {
    AdOrvel& ad = Ready();
    // The balance is class-wide and outlives the placement, so it is compared with its value
    // before the showing. Even the Reward outcome must leave it unchanged.
    const std::int32_t coins = emtiyazmanager::emtiyaz;
    ads().scriptShow(c.outcome);
    // Copied now, because the end of the showing clears the identifier that the recorded call is
    // checked against.
    const std::string shown = ad._responseId;
    ASSERT_TRUE(ad.Show());
    engine.RunFrames(1);
    std::vector<std::string> expected;
    for (std::string line : c.lines) {
      // The find gives the blank's position, so z + 1 is the Z itself: in "onOpenAd Z" the blank
      // is at 8 and the character replaced is at 9. The error line has no such mark and passes
      // unchanged.
      if (auto z = line.find(" Z"); z != std::string::npos) line.replace(z + 1, 1, ad.ZoneID);
      expected.push_back("info: " + line);
    }
    EXPECT_EQ(Lines(), expected);
    EXPECT_FALSE(ad.isShowingAd);
    EXPECT_EQ(ad._responseId, "");
    EXPECT_THAT(Calls(), ElementsAre("showFullScreen " + shown, Request(ad)));
    EXPECT_EQ(emtiyazmanager::emtiyaz, coins);
    // The request for the next ad went out as the showing ended; this frame brings its response.
    engine.RunFrames(1);
    EXPECT_TRUE(ad.isAdReady) << "a new interstitial after the showing";
    // The old placement goes before the next round creates its own, so that two of them never log
    // or request side by side.
    engine.Destroy(ad.gameObject());
    engine.RunFrames(1);
  }
}

TEST_F(AdOrvelTest, ARequestOrShowThatThrowsIsLoggedAsAnErrorAndNothingIsLeftHalfDone) {
  AdOrvel& ad = Ready();
  // Wrapping after Ready lets the first ad load undisturbed. The wrapper throws before it
  // forwards, so a broken call leaves no record in the scripted network, and Calls below shows
  // only the request that followed it.
  WrappedAdSdk& network = Wrap();
  network.throwing = {"showFullScreen"};
  EXPECT_FALSE(ad.Show());
  EXPECT_FALSE(ad.isShowingAd);
  EXPECT_FALSE(ad.isAdReady);
  EXPECT_EQ(ad._responseId, "");
  EXPECT_THAT(Lines(), ElementsAre("error: Interstitial show failed: showFullScreen broke"));
  EXPECT_THAT(Calls(), ElementsAre(Request(ad)));  // a new request after the failed show

  // Assigning replaces the whole set, so showFullScreen works again and only the request breaks.
  network.throwing = {"requestInterstitial"};
  ad.Request();
  EXPECT_FALSE(ad.isAdReady);
  EXPECT_EQ(ad._responseId, "");
  EXPECT_THAT(Lines(), ElementsAre("error: Interstitial request failed: requestInterstitial broke"));
}

TEST_F(AdOrvelTest, AnswersForADestroyedPlacementAreDropped) {
  // The wrapper goes in before the placement exists, so that its very first calls already name the
  // keeper as their caller.
  WrappedAdSdk& network = Wrap();
  // Answers go to a caller that stays alive, so only the placement's own guard drops them.
  network.keeper = &Place<AnswerKeeper>("Keeper");
  AdOrvel& ad = Place<AdOrvel>("Ads");
  engine.RunFrames(3);
  ASSERT_TRUE(ad.Show());
  Lines();
  engine.Destroy(ad.gameObject());
  // Carries out the destruction now, before the next frames deliver the showing's callbacks. Those
  // frames must then add no log line.
  engine.FlushDestroys();
  engine.RunFrames(3);
  EXPECT_THAT(Lines(), IsEmpty());
}

}  // namespace
}  // namespace kalameh::test
