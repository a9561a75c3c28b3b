// The game's test ads (the desktop's and the browser's alike) speak Persian like the rest
// of the game, each marked as a test ad, their countdowns in Persian digits — as the test
// ad network draws them.

#include "app/PersianTestAds.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "backends/testads/TestAdNetwork.h"
#include "backends/testads/TestAdScreen.h"
#include "backends/scripted/HeadlessServices.h"
#include "support/EngineFixture.h"

namespace kalameh::test {
namespace {

using platform::AdSdk;
using platform::TestAdNetwork;

// Records the texts the test ad network draws and checks their wording for an interstitial, a
// rewarded ad, a banner and a native ad. A request yields a response identifier through a callback
// while frames run, and that identifier is then used to show the ad. Panels and banner strips
// reach the recording screen by themselves, whereas the native ad's texts come back through a
// callback and are added by hand. Titles are kept in a second list because they must also carry
// the test mark, which captions need not.
class Screen final : public platform::TestAdScreen {
 public:
  void showPanel(const std::string& title, const std::string& caption, std::function<void()>) override {
    shown.push_back(title);
    shown.push_back(caption);
    titles.push_back(title);
  }
  void hidePanel() override {}
  void showStrip(const std::string& caption) override {
    // A strip has no separate title, so its one text goes into both lists and must carry the mark
    // itself.
    shown.push_back(caption);
    titles.push_back(caption);
  }
  void hideStrip() override {}
  std::vector<std::string> shown, titles;
};

class Caller : public platform::Component {};

// Looking at single bytes is enough: in UTF-8 the bytes of a Persian letter or digit all lie
// outside ASCII, so none can fall into these ranges.
bool HasLatinLetterOrDigit(const std::string& s) {
  for (char c : s)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return false;
}

class PersianTestAdsTest : public EngineFixture {
 protected:
  // Asks for an ad through `request` and waits for its response identifier.
  std::string Load(const std::function<void(AdSdk::RequestCallbacks)>& request) {
    std::string id;
    request({[&](const std::optional<AdSdk::AdModel>& ad) { id = ad->responseId; }, {}});
    // The callback writes to the local id by reference, so the frames that bring the answer must
    // run before the return.
    engine.RunFrames(60);
    return id;
  }
  // Adapts a request method to what Load takes. The interstitial, rewarded and native requests
  // share this signature; the banner request has an extra argument and needs its own lambda.
  auto Kind(void (TestAdNetwork::*request)(const std::string&, platform::Ref<platform::Component>,
                                           AdSdk::RequestCallbacks)) {
    return [this, request](AdSdk::RequestCallbacks cb) { (network.*request)("zone", caller, std::move(cb)); };
  }
  void Show(const std::string& id) {
    network.showFullScreen(id, caller, {});
    // Sixty frames for each second of the countdown and one second more, so a countdown from 5
    // gets 60 * 6 = 360 frames.
    engine.RunFrames(60 * (TestAdNetwork::kCountdown + 1));
  }

  platform::HeadlessServices services{engine};
  Screen screen;
  // Members are initialised in the order they are declared, so the screen must stand above the
  // network that is given it.
  TestAdNetwork network{engine, screen, TestAdNetwork::Failures{}, desktop::PersianTestAds::Texts()};
  Caller& caller = engine.CreateObject("Caller").AddComponent<Caller>();
};

TEST_F(PersianTestAdsTest, EveryTestAdSaysItIsATestAdInPersianWithPersianDigits) {
  Show(Load(Kind(&TestAdNetwork::requestInterstitial)));
  Show(Load(Kind(&TestAdNetwork::requestRewarded)));
  const std::string banner =
      Load([this](AdSdk::RequestCallbacks cb) { network.requestBanner("zone", 1, caller, std::move(cb)); });
  network.showBanner(banner, AdSdk::kGravityBottom, AdSdk::kGravityBottom, caller, {});
  network.displayBanner();
  std::optional<AdSdk::NativeAd> native;
  network.showNative(Load(Kind(&TestAdNetwork::requestNative)), caller,
                     {[&](const AdSdk::NativeAd& ad) { native = ad; }, {}});
  engine.RunFrames(2);
  ASSERT_TRUE(native);
  // A missing text becomes an empty string, which the emptiness check below then reports.
  screen.shown.insert(screen.shown.end(), {native->title.value_or(""), native->description.value_or(""),
                                           native->callToAction.value_or("")});
  screen.titles.push_back(native->title.value_or(""));

  // Two panels with their countdowns, the banner, the native ad's three texts.
  ASSERT_GE(screen.titles.size(), 4u);
  for (const std::string& text : screen.shown) {
    EXPECT_FALSE(text.empty());
    EXPECT_FALSE(HasLatinLetterOrDigit(text)) << text;
  }
  for (const std::string& title : screen.titles)
    EXPECT_NE(title.find(desktop::PersianTestAds::kMark), std::string::npos) << title;
  // The countdowns tick down in Persian digits: ۵ ... ۱.
  int countdowns = 0;
  // The comparison adds 1 for a text holding the digit and 0 otherwise, so a text counts at most
  // once.
  for (const std::string& text : screen.shown) countdowns += text.find("۴") != std::string::npos;
  EXPECT_EQ(countdowns, 2) << "one line with ۴ seconds left in each full-screen ad";
}

}  // namespace
}  // namespace kalameh::test
