#pragma once
// TestAdNetwork: the desktop game's ad network — a test network with visible test ads,
// as the big ad SDKs ship for development. It reaches no server.
//
// Implemented:
//   [x] initialisation, requests of every kind, full-screen ads drawn with a countdown and
//       a close control, the standard banner's strip, the native banner's content
//   [x] failures on demand (KALAMEH_TEST_ADS) for every request or every showing
// Not implemented:
//   [ ] a server, real ads, an initialisation that fails
//   [ ] banner gravities and size codes: the strip is always 320 x 50 at the bottom
//   [ ] counting native impressions and clicks (registerNativeViews does nothing)
//   [ ] checking an ad's kind: any identifier handed out shows in any of the ways
// Differs from the other targets:
//   - the desktop and the browser game use it, recording nothing; tests and the runner
//     use HeadlessAdSdk, which keeps every call
//   - answers come kAnswerDelay of real time later; HeadlessAdSdk's in the next frame
//   - a full-screen ad lasts until its countdown ends or the player closes it, one at a
//     time, and can be shown once; HeadlessAdSdk runs a whole showing in one frame and
//     shows an ad as often as asked
//
// - Initialisation succeeds (network name "TestAdNetwork").
// - Every request answers kAnswerDelay seconds of real time later with a fill: a fresh
//   response identifier for the zone.
// - A full-screen showing draws a panel saying it is a test ad, with a countdown of
//   kCountdown seconds and a close control. Opened comes with the panel. When the
//   countdown ends a rewarded video reports its reward and then its close; an
//   interstitial reports its close. The close control closes at once, without a reward.
//   One showing at a time: a second is refused through its show-error callback.
// - The standard banner, once shown and displayed, is a 320 x 50 test strip at the
//   bottom until hidden.
// - The native banner delivers a test title, description, call to action and pictures.
// - What the ads say comes from the TestAdTexts it is given.
// - Showing an identifier this network never handed out fails with a show error.
//
// Failing on demand (KALAMEH_TEST_ADS, words separated by commas): "no-fill" — requests
// answer with an empty response identifier; "request-error" — requests fail; "show-error"
// — every showing fails. An unknown word is reported once as a warning and ignored.
//
// Every callback arrives on the main thread in step 2 of a later frame, never inside the
// call, and is dropped when its caller has been destroyed by then. The engine and the
// screen must outlive the network. The application key is taken and never kept.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "backends/testads/TestAdTexts.h"
#include "platform/services/FrameDelivery.h"
#include "platform/object/Engine.h"
#include "platform/services/AdSdk.h"

namespace platform {

class TestAdScreen;

class TestAdNetwork final : public AdSdk {
 public:
  static constexpr const char* kNetworkName = "TestAdNetwork";
  static constexpr const char* kFailVariable = "KALAMEH_TEST_ADS";
  static constexpr double kAnswerDelay = 0.5;  // seconds of real time
  static constexpr int kCountdown = 5;         // seconds of real time

  struct Failures {
    bool noFill = false, requestError = false, showError = false;
    std::string unknown;  // the words not understood, joined by commas
  };
  // Reads KALAMEH_TEST_ADS.
  static Failures FailuresFromEnvironment();
  static Failures ParseFailures(const std::string& words);

  TestAdNetwork(Engine& engine, TestAdScreen& screen, Failures failures = FailuresFromEnvironment(),
                TestAdTexts texts = {});
  ~TestAdNetwork() override;
  TestAdNetwork(const TestAdNetwork&) = delete;
  TestAdNetwork& operator=(const TestAdNetwork&) = delete;

  void initialize(const std::string& appKey, Ref<Component> caller, InitCallbacks callbacks) override;
  void requestInterstitial(const std::string& zoneId, Ref<Component> caller, RequestCallbacks callbacks) override;
  void requestBanner(const std::string& zoneId, int sizeCode, Ref<Component> caller,
                     RequestCallbacks callbacks) override;
  void requestNative(const std::string& zoneId, Ref<Component> caller, RequestCallbacks callbacks) override;
  void requestRewarded(const std::string& zoneId, Ref<Component> caller, RequestCallbacks callbacks) override;
  void showFullScreen(const std::string& responseId, Ref<Component> caller, FullScreenCallbacks callbacks) override;
  void showBanner(const std::string& responseId, int horizontalGravity, int verticalGravity, Ref<Component> caller,
                  BannerCallbacks callbacks) override;
  void displayBanner() override;
  void hideBanner() override;
  void showNative(const std::string& responseId, Ref<Component> host, NativeCallbacks callbacks) override;
  void registerNativeViews(const NativeViews& views) override;

  // Whether a full-screen test ad is on screen.
  bool showing() const { return showing_.has_value(); }

 private:
  enum class Kind { Interstitial, Banner, Native, Rewarded };
  struct Handed {
    Kind kind;
    std::string zoneId;
  };
  struct Showing {
    Ref<Component> caller;
    FullScreenCallbacks callbacks;
    AdModel ad;
    bool rewarded;
    double endsAt;   // real time
    int shownSecondsLeft;
  };

  void answerRequest(Kind kind, const std::string& zoneId, Ref<Component> caller, RequestCallbacks callbacks);
  const Handed* find(const std::string& responseId) const;
  // Why a showing of responseId cannot go ahead; none when it can.
  std::optional<std::string> refusal(const std::string& responseId) const;
  void failLater(Ref<Component> caller, std::function<void(const std::string&)> error, std::string message);
  void tick();
  void drawPanel();
  void endShowing(bool countdownEnded);
  void warnUnknownOnce();

  Engine& engine_;
  TestAdScreen& screen_;
  Failures failures_;
  TestAdTexts texts_;
  FrameDelivery delivery_;
  int hook_ = 0;
  std::map<std::string, Handed> handed_;
  std::uint64_t nextResponse_ = 1;
  std::optional<Showing> showing_;
  bool stripShown_ = false;  // a banner was shown and may be displayed
  bool warned_ = false;
};

}  // namespace platform
