// The scripted ad network: answers, showings, their timing, and the record of calls.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HeadlessFixture.h"

namespace kalameh::test {
namespace {

using platform::AdSdk;
using platform::HeadlessAdSdk;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Callbacks are turned into text lines in `events`, each stamped with its frame, so one list
// comparison checks which callbacks ran, in what order and when.
class HeadlessAdSdkTest : public HeadlessFixture {
 protected:
  HeadlessAdSdk& ads() { return *services.ads(); }

  // Builds request callbacks that note the zone and whether the ad has an identifier, for example
  // "load response zr id@1". An absent ad would read "none no-id". `lastResponse` changes only
  // when an ad came, and may then be empty.
  AdSdk::RequestCallbacks Noting(const std::string& label) {
    return {[this, label](const std::optional<AdSdk::AdModel>& ad) {
              Note(label + " response " + (ad ? ad->zoneId : "none") +
                   (ad && !ad->responseId.empty() ? " id" : " no-id"));
              if (ad) lastResponse = ad->responseId;
            },
            [this, label](const std::string&) { Note(label + " error"); }};
  }
  // Notes each stage of a showing under its own word, so a missing, extra or misplaced stage shows
  // up as a different list.
  AdSdk::FullScreenCallbacks NotingShow() {
    return {[this](const AdSdk::AdModel& ad) { Note("opened " + ad.zoneId); },
            [this](const AdSdk::AdModel& ad) { Note("rewarded " + ad.zoneId); },
            [this](const AdSdk::AdModel& ad) { Note("closed " + ad.zoneId); },
            [this](const std::string&) { Note("show error"); }};
  }
  // A filled ad of zone, ready to show.
  std::string Loaded(AnswerWaiter& caller, const std::string& zone) {
    // This uses up one frame and relies on no request answer being scripted, since an unscripted
    // request is filled. The events are cleared afterwards, so a test sees only what follows,
    // which starts at frame 2 when this is its first step.
    ads().requestRewarded(zone, caller, Noting("load"));
    engine.RunFrames(1);
    events.clear();
    return lastResponse;
  }

  std::string lastResponse;
};

TEST_F(HeadlessAdSdkTest, RequestsOfEveryKindTakeTheScriptedAnswersInOrderThenAreFilled) {
  // This waiter notes its updates as well; "update@1" at the end of the list proves that the
  // answers arrive before the frame's `Update`.
  auto& caller = NewWaiter("caller", true);
  // Three answers are scripted for four requests of different kinds. They are taken from one
  // shared queue in request order, and the fourth request falls back to being filled.
  ads().scriptRequest(HeadlessAdSdk::RequestAnswer::Fill);
  ads().scriptRequest(HeadlessAdSdk::RequestAnswer::Empty);
  ads().scriptRequest(HeadlessAdSdk::RequestAnswer::Error);
  ads().requestInterstitial("zi", caller, Noting("interstitial"));
  ads().requestBanner("zb", AdSdk::kBanner320x50, caller, Noting("banner"));
  ads().requestNative("zn", caller, Noting("native"));
  ads().requestRewarded("zr", caller, Noting("rewarded"));
  EXPECT_THAT(events, IsEmpty());
  engine.RunFrames(1);
  // An empty answer is still a response, carrying the zone but no identifier; only the error
  // answer reaches the error callback.
  EXPECT_THAT(events, ElementsAre("interstitial response zi id@1", "banner response zb no-id@1", "native error@1",
                                  "rewarded response zr id@1", "update@1"));
}

TEST_F(HeadlessAdSdkTest, AFullScreenShowingFollowsItsScriptedOutcomeAndOpensAndClosesWhenUnscripted) {
  using Outcome = HeadlessAdSdk::ShowOutcome;
  struct Case {
    std::optional<Outcome> scripted;
    std::vector<std::string> events;
  };
  // Each case spends one frame loading and one showing, so the showings fall on frames 2, 4, 6 and
  // 8. All callbacks of a showing arrive within a single frame.
  const std::vector<Case> cases{
      {Outcome::Reward, {"opened zr@2", "rewarded zr@2", "closed zr@2"}},
      {Outcome::Close, {"opened zr@4", "closed zr@4"}},
      {Outcome::Error, {"show error@6"}},
      {std::nullopt, {"opened zr@8", "closed zr@8"}},
  };
  auto& caller = NewWaiter("caller");
  for (const Case& c : cases) {
    const std::string id = Loaded(caller, "zr");
    // The last case scripts nothing, so its showing opens and closes without a reward.
    if (c.scripted) ads().scriptShow(*c.scripted);
    ads().showFullScreen(id, caller, NotingShow());
    engine.RunFrames(1);
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(HeadlessAdSdkTest, ShowingAnIdentifierNeverHandedOutFailsAndLeavesTheScriptedOutcomeForTheNextShowing) {
  auto& caller = NewWaiter("caller");
  const std::string id = Loaded(caller, "zr");
  ads().scriptShow(HeadlessAdSdk::ShowOutcome::Reward);
  // The empty identifier fails before an outcome is taken from the script. Had it used up the
  // Reward, the second showing would only open and close.
  ads().showFullScreen("", caller, NotingShow());
  ads().showFullScreen(id, caller, NotingShow());
  engine.RunFrames(1);
  EXPECT_THAT(events, ElementsAre("show error@2", "opened zr@2", "rewarded zr@2", "closed zr@2"));
}

// An initialization, a request and a showing are all pending for the destroyed caller, and none
// may call back. The other caller's request, queued last, is still answered.
TEST_F(HeadlessAdSdkTest, CallbacksAreDroppedWhenTheirCallerWasDestroyed) {
  auto& gone = NewWaiter("gone");
  auto& stays = NewWaiter("stays");
  const std::string id = Loaded(stays, "zr");
  ads().initialize("key", gone, {[this](const std::string&) { Note("init"); }, {}});
  ads().requestInterstitial("zi", gone, Noting("gone"));
  ads().showFullScreen(id, gone, NotingShow());
  ads().requestInterstitial("zi", stays, Noting("stays"));
  engine.Destroy(gone.gameObject());
  // Carries out the destruction now, so the caller is already gone when the next frame delivers
  // its answers.
  engine.FlushDestroys();
  engine.RunFrames(2);
  EXPECT_THAT(events, ElementsAre("stays response zi id@2"));
}

// Answers of frame 1 are being delivered when the nested request is made; it must wait for frame 2
// rather than join that delivery. The third frame shows that nothing is answered twice.
TEST_F(HeadlessAdSdkTest, ARequestMadeInsideACallbackIsAnsweredOnTheFollowingFrame) {
  auto& caller = NewWaiter("caller");
  ads().initialize("key", caller, {[&](const std::string& network) {
                                     Note("init " + network);
                                     ads().requestInterstitial("zi", caller, Noting("interstitial"));
                                   },
                                   {}});
  engine.RunFrames(3);
  EXPECT_THAT(events, ElementsAre("init HeadlessAds@1", "interstitial response zi id@2"));
}

TEST_F(HeadlessAdSdkTest, InitialisationFailsWithTheErrorItWasGiven) {
  auto& caller = NewWaiter("caller");
  // The error has to be set before `initialize`; the failure callback then gets this text and the
  // success callback does not run.
  ads().setInitializationError("no network");
  ads().initialize("key", caller, {[this](const std::string&) { Note("success"); },
                                   [this](const std::string& error) { Note("failure " + error); }});
  engine.RunFrames(1);
  EXPECT_THAT(events, ElementsAre("failure no network@1"));
}

TEST_F(HeadlessAdSdkTest, BannersAndNativeBannersOfAHandedOutAdOpen) {
  auto& caller = NewWaiter("caller");
  const std::string id = Loaded(caller, "zb");
  // The missing description is kept as absent and not turned into an empty text, which the "-" in
  // the expected line shows.
  AdSdk::NativeAd content{"title", std::nullopt, "go", "icon", std::nullopt};
  ads().setNativeContent(content);
  ads().showBanner(id, AdSdk::kGravityBottom, AdSdk::kGravityBottom, caller,
                   {[this](const AdSdk::AdModel& ad) { Note("banner opened " + ad.zoneId); }, {}});
  // An empty identifier fails for banners as well. The unused opening callback is left empty, and
  // the failure is noted between the two showings that open.
  ads().showBanner("", AdSdk::kGravityBottom, AdSdk::kGravityBottom, caller,
                   {{}, [this](const std::string&) { Note("banner error"); }});
  ads().showNative(id, caller, {[this](const AdSdk::NativeAd& ad) {
                                  Note("native opened " + ad.title.value_or("-") + " " +
                                       ad.description.value_or("-") + " " + ad.iconPicture.value_or("-"));
                                },
                                {}});
  engine.RunFrames(1);
  EXPECT_THAT(events, ElementsAre("banner opened zb@2", "banner error@2", "native opened title - icon@2"));
  // Displaying and hiding take effect at once, without a frame in between.
  ads().displayBanner();
  EXPECT_TRUE(ads().bannerDisplayed());
  ads().hideBanner();
  EXPECT_FALSE(ads().bannerDisplayed());
}

// Calls are recorded when made, before any frame runs, and even with identifiers such as "r1" that
// were never handed out. The entry for `initialize` must stand alone, without the key.
TEST_F(HeadlessAdSdkTest, EveryCallIsRecordedWithItsMainArgumentAndNeverTheApplicationKey) {
  auto& caller = NewWaiter("caller");
  auto& image = engine.CreateObject("image");
  ads().initialize("secret-application-key", caller, {});
  ads().requestInterstitial("zi", caller, {});
  ads().requestBanner("zb", AdSdk::kBanner320x50, caller, {});
  ads().requestNative("zn", caller, {});
  ads().requestRewarded("zr", caller, {});
  ads().showFullScreen("r1", caller, {});
  ads().showBanner("r2", AdSdk::kGravityBottom, AdSdk::kGravityTop, caller, {});
  ads().displayBanner();
  ads().hideBanner();
  ads().showNative("r3", caller, {});
  ads().registerNativeViews({image, {}, {}, {}});
  std::vector<std::string> texts;
  // Taking the calls also empties the record, as the check on `calls()` below confirms.
  for (const auto& call : ads().takeCalls()) texts.push_back(call.text());
  EXPECT_THAT(texts, ElementsAre("initialize", "requestInterstitial zi", "requestBanner zb", "requestNative zn",
                                 "requestRewarded zr", "showFullScreen r1", "showBanner r2", "displayBanner",
                                 "hideBanner", "showNative r3", "registerNativeViews"));
  EXPECT_THAT(ads().calls(), IsEmpty());
  EXPECT_EQ(ads().registeredViews().image.get(), &image);
  engine.RunFrames(1);  // empty callbacks are skipped
}

}  // namespace
}  // namespace kalameh::test
