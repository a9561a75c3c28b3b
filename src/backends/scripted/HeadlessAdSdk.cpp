/*
 * Plays the ad network from two queues of scripted results, one for requests and one for
 * full-screen showings. A filled request stores its new response identifier with its zone, and a
 * later showing must find that entry or it fails. Results are chosen during the call itself, while
 * the callbacks wait in the frame delivery until the next frame. The banner flag and the
 * registered views are set at once.
 */
#include "backends/scripted/HeadlessAdSdk.h"

#include <utility>

namespace platform {

namespace {

// Callbacks may be left empty by the caller.
template <class F, class... Args>
void Run(const F& callback, const Args&... args) {
  if (callback) callback(args...);
}

}  // namespace

std::string HeadlessAdSdk::Call::text() const { return argument.empty() ? operation : operation + " " + argument; }

std::vector<HeadlessAdSdk::Call> HeadlessAdSdk::takeCalls() { return std::exchange(calls_, {}); }

void HeadlessAdSdk::record(std::string operation, std::string argument, std::vector<int> codes) {
  calls_.push_back({std::move(operation), std::move(argument), std::move(codes)});
}

void HeadlessAdSdk::initialize(const std::string&, Ref<Component> caller, InitCallbacks callbacks) {
  record("initialize", "");
  // The error is copied now, so a change made through setInitializationError before the next frame
  // does not alter this answer.
  delivery_.nextFrame(caller, [cb = std::move(callbacks), error = initError_] {
    if (error)
      Run(cb.failure, *error);
    else
      Run(cb.success, std::string(kNetworkName));
  });
}

void HeadlessAdSdk::requestInterstitial(const std::string& zoneId, Ref<Component> caller, RequestCallbacks callbacks) {
  record("requestInterstitial", zoneId);
  answerRequest(zoneId, caller, std::move(callbacks));
}

void HeadlessAdSdk::requestBanner(const std::string& zoneId, int sizeCode, Ref<Component> caller,
                                  RequestCallbacks callbacks) {
  record("requestBanner", zoneId, {sizeCode});
  answerRequest(zoneId, caller, std::move(callbacks));
}

void HeadlessAdSdk::requestNative(const std::string& zoneId, Ref<Component> caller, RequestCallbacks callbacks) {
  record("requestNative", zoneId);
  answerRequest(zoneId, caller, std::move(callbacks));
}

void HeadlessAdSdk::requestRewarded(const std::string& zoneId, Ref<Component> caller, RequestCallbacks callbacks) {
  record("requestRewarded", zoneId);
  answerRequest(zoneId, caller, std::move(callbacks));
}

void HeadlessAdSdk::answerRequest(const std::string& zoneId, Ref<Component> caller, RequestCallbacks callbacks) {
  RequestAnswer answer = RequestAnswer::Fill;
  // The scripted answer is taken at the call, not at delivery, so answers match requests in call
  // order even when several are made in one frame.
  if (!requestAnswers_.empty()) {
    answer = requestAnswers_.front();
    requestAnswers_.pop_front();
  }
  if (answer == RequestAnswer::Error) {
    delivery_.nextFrame(caller, [cb = std::move(callbacks)] { Run(cb.error, std::string("scripted request error")); });
    return;
  }
  // An empty answer keeps this blank identifier and adds nothing to the zones, so trying to show
  // it later ends in failShow.
  std::optional<AdModel> ad = AdModel{"", zoneId};
  if (answer == RequestAnswer::Fill) {
    // The counter moves only on a fill: with fill, empty, fill scripted, the two ads are
    // headless-response-1 and headless-response-2.
    ad->responseId = "headless-response-" + std::to_string(nextResponse_++);
    zones_[ad->responseId] = zoneId;
  }
  delivery_.nextFrame(caller, [cb = std::move(callbacks), ad] { Run(cb.response, ad); });
}

std::optional<std::string> HeadlessAdSdk::zoneOf(const std::string& responseId) const {
  auto it = zones_.find(responseId);
  if (it == zones_.end()) return std::nullopt;
  return it->second;
}

void HeadlessAdSdk::failShow(const std::string& responseId, Ref<Component> caller,
                             std::function<void(const std::string&)> error) {
  // The message is built now because responseId is a reference that may be gone by the time the
  // callback runs.
  const std::string message = "no ad was handed out for response identifier \"" + responseId + "\"";
  delivery_.nextFrame(caller, [error = std::move(error), message] { Run(error, message); });
}

void HeadlessAdSdk::showFullScreen(const std::string& responseId, Ref<Component> caller,
                                   FullScreenCallbacks callbacks) {
  record("showFullScreen", responseId);
  const auto zone = zoneOf(responseId);
  // This check comes before the script is read, so a showing of an unknown identifier leaves the
  // next outcome for a later call.
  if (!zone) return failShow(responseId, caller, std::move(callbacks.error));
  ShowOutcome outcome = ShowOutcome::Close;
  if (!showOutcomes_.empty()) {
    outcome = showOutcomes_.front();
    showOutcomes_.pop_front();
  }
  delivery_.nextFrame(caller, [cb = std::move(callbacks), ad = AdModel{responseId, *zone}, outcome] {
    // An error ends the showing here: neither opened nor closed is reported.
    if (outcome == ShowOutcome::Error) return Run(cb.error, std::string("scripted show error"));
    Run(cb.opened, ad);
    if (outcome == ShowOutcome::Reward) Run(cb.rewarded, ad);
    Run(cb.closed, ad);
  });
}

void HeadlessAdSdk::showBanner(const std::string& responseId, int horizontalGravity, int verticalGravity,
                               Ref<Component> caller, BannerCallbacks callbacks) {
  record("showBanner", responseId, {horizontalGravity, verticalGravity});
  const auto zone = zoneOf(responseId);
  if (!zone) return failShow(responseId, caller, std::move(callbacks.error));
  delivery_.nextFrame(caller, [cb = std::move(callbacks), ad = AdModel{responseId, *zone}] { Run(cb.opened, ad); });
}

void HeadlessAdSdk::displayBanner() {
  // The flag follows displayBanner and hideBanner alone; showBanner does not touch it.
  record("displayBanner", "");
  bannerDisplayed_ = true;
}

void HeadlessAdSdk::hideBanner() {
  record("hideBanner", "");
  bannerDisplayed_ = false;
}

void HeadlessAdSdk::showNative(const std::string& responseId, Ref<Component> host, NativeCallbacks callbacks) {
  record("showNative", responseId);
  // Only whether the identifier is known matters here, since the callback gets the native content
  // and not the ad's zone.
  if (!zoneOf(responseId)) return failShow(responseId, host, std::move(callbacks.error));
  // The content is captured as it stands at this call; a later setNativeContent affects only later
  // showings.
  delivery_.nextFrame(host, [cb = std::move(callbacks), content = nativeContent_] { Run(cb.opened, content); });
}

void HeadlessAdSdk::registerNativeViews(const NativeViews& views) {
  record("registerNativeViews", "");
  views_ = views;
}

}  // namespace platform
