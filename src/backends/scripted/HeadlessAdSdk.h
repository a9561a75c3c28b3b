#pragma once
// The ad network of tests and headless runs, scripted by the runner's `ad request ...`
// and `ad show ...` commands.
//
// Implemented:
//   [x] every call, answered from the scripts: requests fill, empty or error; showings
//       reward, close or error; initialisation succeeds or fails with the error set
//   [x] banners and native banners of handed-out ads open (the native content is settable)
//   [x] every call recorded, the views registered last, whether the banner is displayed
// Not implemented:
//   [ ] anything on screen, delays, countdowns, a player closing an ad early
//   [ ] one showing at a time, an ad shown only once, checks of an ad's kind
// Differs from the other targets:
//   - TestAdNetwork (desktop and browser) answers 0.5 s of real time later and draws its
//     ads, a showing ending with its countdown or its close control; here every answer,
//     and all the callbacks of a showing, come in the next frame
//   - failures are scripted call by call here; there they hold for every call
//     (KALAMEH_TEST_ADS); the network is named "HeadlessAds", not "TestAdNetwork"
//
// Every ad request (of any kind) takes the next scripted answer: fill (an ad with a
// fresh response identifier), empty (a response whose identifier is empty) or error;
// with none waiting it is filled. Every full-screen showing of an ad this network
// handed out takes the next scripted outcome: reward (opened, rewarded, closed), close
// (opened, closed) or error; with none waiting it opens and closes without a reward.
// Showing an identifier it never handed out (an empty one, say) fails with a show
// error and takes no outcome. Initialisation succeeds unless told otherwise; banners and
// native banners of a handed-out ad open. Every answer arrives in step 2 of the frame
// after its call, all callbacks of one showing in that same frame, in order.
//
// Every call is recorded with its main argument (zone or response identifier; the
// application key never), for the runner's dump and for tests.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/services/FrameDelivery.h"
#include "platform/services/AdSdk.h"

namespace platform {

class HeadlessAdSdk final : public AdSdk {
 public:
  static constexpr const char* kNetworkName = "HeadlessAds";

  enum class RequestAnswer { Fill, Empty, Error };
  enum class ShowOutcome { Reward, Close, Error };
  struct Call {
    std::string operation;  // "initialize", "requestBanner", ...
    std::string argument;   // zone or response identifier; empty for calls without one
    std::vector<int> codes; // banner size code; banner gravities
    // "<operation> <argument>", or the operation alone when there is no argument.
    std::string text() const;
  };

  explicit HeadlessAdSdk(Engine& engine) : delivery_(engine) {}

  void scriptRequest(RequestAnswer answer) { requestAnswers_.push_back(answer); }
  void scriptShow(ShowOutcome outcome) { showOutcomes_.push_back(outcome); }
  // From now on initialisation fails with this error (none: it succeeds).
  void setInitializationError(std::optional<std::string> error) { initError_ = std::move(error); }
  // What every native banner shows from now on.
  void setNativeContent(NativeAd content) { nativeContent_ = std::move(content); }

  const std::vector<Call>& calls() const { return calls_; }
  // The calls since the start or the last take; none are kept.
  std::vector<Call> takeCalls();
  // The views registered last.
  const NativeViews& registeredViews() const { return views_; }
  // Whether the standard banner was displayed and not hidden since.
  bool bannerDisplayed() const { return bannerDisplayed_; }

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

 private:
  void record(std::string operation, std::string argument, std::vector<int> codes = {});
  void answerRequest(const std::string& zoneId, Ref<Component> caller, RequestCallbacks callbacks);
  // The zone of a handed-out ad; none for an identifier this network never gave.
  std::optional<std::string> zoneOf(const std::string& responseId) const;
  void failShow(const std::string& responseId, Ref<Component> caller,
                std::function<void(const std::string&)> error);

  FrameDelivery delivery_;
  std::deque<RequestAnswer> requestAnswers_;
  std::deque<ShowOutcome> showOutcomes_;
  std::optional<std::string> initError_;
  NativeAd nativeContent_{"Headless ad", "A test advertisement", "Open", "ad-icon", "ad-banner"};
  std::map<std::string, std::string> zones_;  // response identifier -> zone
  int nextResponse_ = 1;
  std::vector<Call> calls_;
  NativeViews views_;
  bool bannerDisplayed_ = false;
};

}  // namespace platform
