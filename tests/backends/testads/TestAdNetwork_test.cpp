// The desktop's test ad network: answers after a short delay, visible test ads with a
// countdown, and failures on demand.

#include "backends/testads/TestAdNetwork.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backends/testads/TestAdScreen.h"
#include "backends/scripted/HeadlessServices.h"
#include "support/EngineFixture.h"

namespace kalameh::test {
namespace {

using platform::AdSdk;
using platform::TestAdNetwork;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records what the network draws; the close control can be pressed.
class FakeScreen final : public platform::TestAdScreen {
 public:
  // Each call replaces the panel text and the close handler, while captions keeps the whole
  // history, so a test can count redraws after the panel has gone.
  void showPanel(const std::string& title, const std::string& caption, std::function<void()> onClose) override {
    panel = title + " | " + caption;
    captions.push_back(caption);
    close = std::move(onClose);
  }
  void hidePanel() override { panel.clear(); }
  void showStrip(const std::string& caption) override { strip = caption; }
  void hideStrip() override { strip.clear(); }

  // Both read as empty when nothing is on screen, because the hide calls clear them; panel joins
  // title and caption, as in "Test rewarded video | Reward in 5 s".
  std::string panel, strip;
  std::vector<std::string> captions;
  std::function<void()> close;
};

// Stands for the game object that asks for ads; the network gets it with each request and showing,
// so a test can destroy it while an answer is pending.
class Caller : public platform::Component {};

// All callbacks write into the one events list, so a test checks the order of answers as well as
// their content. Tests that look at one stage only clear the list before it.
class TestAdNetworkTest : public EngineFixture {
 protected:
  // Replaces the network held by the fixture, so a reference from an earlier call dangles after
  // the next one.
  TestAdNetwork& Network(const std::string& failures = "") {
    network = std::make_unique<TestAdNetwork>(engine, screen, TestAdNetwork::ParseFailures(failures));
    return *network;
  }
  void Note(const std::string& what) { events.push_back(what); }
  // The callbacks capture the fixture, so they must not run once it is gone. An answer without an
  // ad empties loaded and is noted as "response " with nothing after it; an error leaves loaded as
  // it was.
  AdSdk::RequestCallbacks Loading() {
    return {[this](const std::optional<AdSdk::AdModel>& ad) {
              loaded = ad ? ad->responseId : "";
              Note("response " + loaded);
            },
            [this](const std::string& message) { Note("request error: " + message); }};
  }
  // The order of the four is fixed by position: opened, rewarded, closed, error. The first three
  // have the same signature, so swapping them would still compile and only mislabel the events.
  AdSdk::FullScreenCallbacks Showing() {
    return {[this](const AdSdk::AdModel& ad) { Note("opened " + ad.zoneId); },
            [this](const AdSdk::AdModel& ad) { Note("rewarded " + ad.zoneId); },
            [this](const AdSdk::AdModel& ad) { Note("closed " + ad.zoneId); },
            [this](const std::string& message) { Note("show error: " + message); }};
  }
  // Seconds, in frames of 1/60 s.
  void Wait(double seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5)); }
  // Runs a request to its answer, about three frames past the delay, then drops the "response"
  // event so that the caller sees only what the showing reports. The returned identifier is what
  // showFullScreen takes.
  std::string LoadRewarded(TestAdNetwork& n) {
    n.requestRewarded("zone-r", caller, Loading());
    Wait(TestAdNetwork::kAnswerDelay + 0.05);
    events.clear();
    return loaded;
  }

  platform::HeadlessServices services{engine};
  Caller& caller = engine.CreateObject("Caller").AddComponent<Caller>();
  FakeScreen screen;
  std::unique_ptr<TestAdNetwork> network;
  std::vector<std::string> events;
  std::string loaded;

  // The network was built on the engine and may hold callbacks into this fixture, so it goes
  // before the base class tears down.
  void TearDown() override {
    network.reset();
    EngineFixture::TearDown();
  }
};

TEST_F(TestAdNetworkTest, RequestsAnswerAfterAShortDelayWithAFill) {
  TestAdNetwork& n = Network();
  n.requestInterstitial("zone-i", caller, Loading());
  Wait(TestAdNetwork::kAnswerDelay - 0.1);
  EXPECT_THAT(events, IsEmpty());
  // 0.1 s short of the delay plus 0.15 s lands 0.05 s past it, so the answer is pinned to a narrow
  // window around kAnswerDelay.
  Wait(0.15);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_FALSE(loaded.empty());
}

TEST_F(TestAdNetworkTest, ARewardedShowingReportsOpenedThenRewardedAndClosedWhenTheCountdownEnds) {
  TestAdNetwork& n = Network();
  const std::string id = LoadRewarded(n);
  n.showFullScreen(id, caller, Showing());
  EXPECT_EQ(screen.panel, "Test rewarded video | Reward in 5 s");
  // The panel is drawn inside showFullScreen, but the opened callback needs a frame to arrive.
  engine.RunFrames(1);
  EXPECT_THAT(events, ElementsAre("opened zone-r"));
  Wait(TestAdNetwork::kCountdown - 0.5);
  EXPECT_TRUE(n.showing());
  EXPECT_THAT(events, ElementsAre("opened zone-r"));
  Wait(1);
  EXPECT_THAT(events, ElementsAre("opened zone-r", "rewarded zone-r", "closed zone-r"));
  EXPECT_EQ(screen.panel, "");
  // The countdown runs for hundreds of frames yet draws five captions: the panel is redrawn only
  // when the whole second changes, and "Reward in 0 s" never appears.
  EXPECT_THAT(screen.captions, ElementsAre("Reward in 5 s", "Reward in 4 s", "Reward in 3 s", "Reward in 2 s",
                                           "Reward in 1 s"));
}

TEST_F(TestAdNetworkTest, TheCloseControlClosesAtOnceWithoutAReward) {
  TestAdNetwork& n = Network();
  const std::string id = LoadRewarded(n);
  n.showFullScreen(id, caller, Showing());
  Wait(1);
  screen.close();  // the player, during the window's event handling
  EXPECT_EQ(screen.panel, "");
  EXPECT_THAT(events, ElementsAre("opened zone-r")) << "the game hears of it in a later frame";
  // Waits well past the countdown, so a reward or a second closing from the abandoned countdown
  // would show up here.
  Wait(10);
  EXPECT_THAT(events, ElementsAre("opened zone-r", "closed zone-r"));
}

TEST_F(TestAdNetworkTest, AnInterstitialClosesWhenItsCountdownEndsWithoutAReward) {
  TestAdNetwork& n = Network();
  n.requestInterstitial("zone-i", caller, Loading());
  Wait(1);
  events.clear();
  n.showFullScreen(loaded, caller, Showing());
  EXPECT_EQ(screen.panel, "Test interstitial ad | Closes in 5 s");
  Wait(TestAdNetwork::kCountdown + 0.1);
  EXPECT_THAT(events, ElementsAre("opened zone-i", "closed zone-i"));
}

TEST_F(TestAdNetworkTest, FailuresOnDemandTakeTheirOwnPath) {
  struct Case {
    std::string failures;
    std::vector<std::string> events;
  };
  // With show-error the request still fills, giving test-ad-1, and only the showing fails. The
  // other two leave loaded empty, so the showing that follows is refused for the identifier "".
  const std::vector<Case> cases{
      {"show-error", {"response test-ad-1", "show error: test ad network: show error on demand"}},
      {"request-error", {"request error: test ad network: request error on demand",
                         "show error: test ad network: no ad was handed out for response identifier \"\""}},
      {"no-fill", {"response ", "show error: test ad network: no ad was handed out for response identifier \"\""}},
  };
  for (const Case& c : cases) {
    events.clear();
    // A request error does not touch loaded, so without this the second case would show with
    // test-ad-1 left over from the first.
    loaded.clear();
    TestAdNetwork& n = Network(c.failures);
    n.requestRewarded("zone-r", caller, Loading());
    Wait(1);
    n.showFullScreen(loaded, caller, Showing());
    Wait(TestAdNetwork::kCountdown + 1);
    EXPECT_EQ(events, c.events) << c.failures;
    EXPECT_EQ(screen.panel, "") << "nothing was drawn";
  }
}

TEST_F(TestAdNetworkTest, AnAdIsShownOnceAndOneAtATime) {
  TestAdNetwork& n = Network();
  const std::string first = LoadRewarded(n);
  // Loading a second ad does not use up the first; both identifiers are held when the showings
  // start.
  const std::string second = LoadRewarded(n);
  n.showFullScreen(first, caller, Showing());
  // Refused because the first panel is still up. The error arrives in the next frame like other
  // answers, and the first showing carries on.
  n.showFullScreen(second, caller, Showing());
  engine.RunFrames(1);
  EXPECT_THAT(events, ElementsAre("opened zone-r", "show error: test ad network: another ad is on screen"));
  Wait(TestAdNetwork::kCountdown + 0.1);
  events.clear();
  // Nothing is on screen by now, so the refusal comes from the identifier having been used
  // already.
  n.showFullScreen(first, caller, Showing());
  engine.RunFrames(1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_THAT(events[0], ::testing::StartsWith("show error: "));
}

TEST_F(TestAdNetworkTest, TheBannerStripShowsWhenDisplayedAndGoesWhenHidden) {
  TestAdNetwork& n = Network();
  n.requestBanner("zone-b", AdSdk::kBanner320x50, caller, Loading());
  Wait(1);
  bool opened = false;
  n.showBanner(loaded, AdSdk::kGravityBottom, AdSdk::kGravityBottom, caller,
               {[&](const AdSdk::AdModel&) { opened = true; }, {}});
  engine.RunFrames(1);
  EXPECT_TRUE(opened);
  // Opening a banner only reports it as ready; the strip is drawn by displayBanner, at once and
  // without a frame.
  EXPECT_EQ(screen.strip, "");
  n.displayBanner();
  EXPECT_EQ(screen.strip, "Test banner 320 x 50");
  n.hideBanner();
  EXPECT_EQ(screen.strip, "");
}

TEST_F(TestAdNetworkTest, TheNativeBannerDeliversItsTestContent) {
  TestAdNetwork& n = Network();
  n.requestNative("zone-n", caller, Loading());
  Wait(1);
  std::optional<AdSdk::NativeAd> content;
  n.showNative(loaded, caller, {[&](const AdSdk::NativeAd& ad) { content = ad; }, {}});
  engine.RunFrames(1);
  // Has to stop the test on failure, since the lines below dereference content.
  ASSERT_TRUE(content);
  EXPECT_EQ(content->title, "Test native ad");
  EXPECT_TRUE(content->description && content->callToAction);
  EXPECT_EQ(content->iconPicture, "🧪");
  EXPECT_EQ(content->landscapePicture, "📣");
}

TEST_F(TestAdNetworkTest, AnswersForADestroyedCallerAreDropped) {
  TestAdNetwork& n = Network();
  const std::string id = LoadRewarded(n);
  n.showFullScreen(id, caller, Showing());
  // The caller goes before any frame has run, so even the opened answer, due in the next frame, is
  // dropped. The countdown still runs out and hides the panel.
  engine.Destroy(caller.gameObject());
  engine.FlushDestroys();
  Wait(TestAdNetwork::kCountdown + 1);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_EQ(screen.panel, "") << "the panel still goes away";
}

TEST_F(TestAdNetworkTest, FailureWordsAreReadAndUnknownOnesKept) {
  // The empty word between the two commas is skipped and does not end up in unknown, which holds
  // "bogus" alone.
  const auto f = TestAdNetwork::ParseFailures("show-error,,bogus,no-fill");
  EXPECT_TRUE(f.showError);
  EXPECT_TRUE(f.noFill);
  EXPECT_FALSE(f.requestError);
  EXPECT_EQ(f.unknown, "bogus");
  TestAdNetwork& n = Network("bogus");
  n.initialize("k", caller, {});
  ASSERT_EQ(services.log()->lines().size(), 1u);
  EXPECT_EQ(services.log()->lines()[0].text, "KALAMEH_TEST_ADS: ignoring unknown words: bogus");
}

}  // namespace
}  // namespace kalameh::test
