/*
 * Answers ad requests with made-up identifiers and plays the showings that use them, telling the
 * game about each through callbacks queued on delivery_. A filled request records its identifier
 * in handed_, and a later show call must find it there or is turned into an error. A full-screen
 * showing lives in showing_ from the show call until endShowing, which is reached from the
 * per-frame tick or from the panel's close handler. Banners need two calls, showBanner to allow
 * the strip and displayBanner to draw it.
 */
#include "backends/testads/TestAdNetwork.h"

#include <cstdlib>
#include <sstream>
#include <utility>

#include "backends/testads/TestAdScreen.h"
#include "platform/services/Log.h"
#include "platform/services/Settings.h"

namespace platform {

namespace {

// A caller may leave callbacks empty; calling an empty std::function would throw, so those are
// skipped.
template <class F, class... Args>
void Run(const F& callback, const Args&... args) {
  if (callback) callback(args...);
}

}  // namespace

TestAdNetwork::Failures TestAdNetwork::FailuresFromEnvironment() {
  return ParseFailures(platform::Settings::Get(kFailVariable).value_or(""));
}

TestAdNetwork::Failures TestAdNetwork::ParseFailures(const std::string& words) {
  Failures out;
  std::istringstream in(words);
  // Words are matched exactly, without trimming: "no-fill,,foo,bar" sets noFill, skips the empty
  // word and leaves unknown as "foo,bar", while " no-fill" with a leading space counts as unknown.
  for (std::string word; std::getline(in, word, ',');) {
    if (word.empty()) continue;
    if (word == "no-fill") out.noFill = true;
    else if (word == "request-error") out.requestError = true;
    else if (word == "show-error") out.showError = true;
    else out.unknown += (out.unknown.empty() ? "" : ",") + word;
  }
  return out;
}

TestAdNetwork::TestAdNetwork(Engine& engine, TestAdScreen& screen, Failures failures, TestAdTexts texts)
    : engine_(engine), screen_(screen), failures_(std::move(failures)), texts_(std::move(texts)), delivery_(engine) {
  // The hook captures this, so the destructor has to remove it before the members go.
  hook_ = engine_.addStageHook(FrameStage::Async, [this] { tick(); });
}

TestAdNetwork::~TestAdNetwork() {
  engine_.removeStageHook(hook_);
  // A showing cut off here queues no closed callback; the panel just disappears.
  if (showing_) screen_.hidePanel();
  if (stripShown_) screen_.hideStrip();
}

void TestAdNetwork::warnUnknownOnce() {
  // Reached from initialize and from requests, so the warning waits for the first of these instead
  // of coming from the constructor.
  if (warned_ || failures_.unknown.empty()) return;
  warned_ = true;
  engine_.log().warning(std::string(kFailVariable) + ": ignoring unknown words: " + failures_.unknown);
}

// The key is a development build's; the test network needs none and keeps none.
void TestAdNetwork::initialize(const std::string&, Ref<Component> caller, InitCallbacks callbacks) {
  warnUnknownOnce();
  delivery_.afterRealTime(kAnswerDelay, caller,
                          [cb = std::move(callbacks)] { Run(cb.success, std::string(kNetworkName)); });
}

void TestAdNetwork::requestInterstitial(const std::string& zoneId, Ref<Component> caller, RequestCallbacks callbacks) {
  answerRequest(Kind::Interstitial, zoneId, caller, std::move(callbacks));
}

void TestAdNetwork::requestBanner(const std::string& zoneId, int, Ref<Component> caller, RequestCallbacks callbacks) {
  answerRequest(Kind::Banner, zoneId, caller, std::move(callbacks));
}

void TestAdNetwork::requestNative(const std::string& zoneId, Ref<Component> caller, RequestCallbacks callbacks) {
  answerRequest(Kind::Native, zoneId, caller, std::move(callbacks));
}

void TestAdNetwork::requestRewarded(const std::string& zoneId, Ref<Component> caller, RequestCallbacks callbacks) {
  answerRequest(Kind::Rewarded, zoneId, caller, std::move(callbacks));
}

void TestAdNetwork::answerRequest(Kind kind, const std::string& zoneId, Ref<Component> caller,
                                  RequestCallbacks callbacks) {
  warnUnknownOnce();
  if (failures_.requestError) {
    delivery_.afterRealTime(kAnswerDelay, caller, [cb = std::move(callbacks)] {
      Run(cb.error, std::string("test ad network: request error on demand"));
    });
    return;
  }
  AdModel ad{"", zoneId};
  // No fill is still a response, not an error: the callback gets an AdModel with the zone and an
  // empty responseId. Nothing enters handed_, so showing that identifier is refused. Otherwise the
  // first fill is "test-ad-1", the next "test-ad-2".
  if (!failures_.noFill) {
    ad.responseId = "test-ad-" + std::to_string(nextResponse_++);
    handed_[ad.responseId] = {kind, zoneId};
  }
  delivery_.afterRealTime(kAnswerDelay, caller,
                          [cb = std::move(callbacks), ad] { Run(cb.response, std::optional(ad)); });
}

const TestAdNetwork::Handed* TestAdNetwork::find(const std::string& responseId) const {
  auto it = handed_.find(responseId);
  return it == handed_.end() ? nullptr : &it->second;
}

// A result of none also guarantees that find succeeds, which lets showFullScreen and showBanner
// dereference it unchecked. The forced error is tested first, so it wins even for a known
// identifier.
std::optional<std::string> TestAdNetwork::refusal(const std::string& responseId) const {
  if (failures_.showError) return "test ad network: show error on demand";
  if (!find(responseId)) return "test ad network: no ad was handed out for response identifier \"" + responseId + "\"";
  return std::nullopt;
}

void TestAdNetwork::failLater(Ref<Component> caller, std::function<void(const std::string&)> error,
                              std::string message) {
  delivery_.nextFrame(caller, [error = std::move(error), message = std::move(message)] { Run(error, message); });
}

void TestAdNetwork::showFullScreen(const std::string& responseId, Ref<Component> caller,
                                   FullScreenCallbacks callbacks) {
  if (auto why = refusal(responseId)) return failLater(caller, std::move(callbacks.error), *why);
  if (showing_) return failLater(caller, std::move(callbacks.error), "test ad network: another ad is on screen");
  const Handed& handed = *find(responseId);
  AdModel ad{responseId, handed.zoneId};
  // Copies opened and leaves callbacks whole, because the next statement moves the full set into
  // showing_ for endShowing.
  delivery_.nextFrame(caller, [opened = callbacks.opened, ad] { Run(opened, ad); });
  showing_ = Showing{caller, std::move(callbacks), ad, handed.kind == Kind::Rewarded,
                     engine_.time().unscaledTime + kCountdown, kCountdown};
  // An ad is shown once; showing it again is refused like an unknown one.
  handed_.erase(responseId);
  drawPanel();
}

void TestAdNetwork::drawPanel() {
  const bool rewarded = showing_->rewarded;
  const auto& countdown = rewarded ? texts_.rewardIn : texts_.closesIn;
  const std::string caption = countdown ? countdown(showing_->shownSecondsLeft) : std::string();
  screen_.showPanel(rewarded ? texts_.rewardedTitle : texts_.interstitialTitle, caption, [this] {
    // A close that arrives after the showing has ended is ignored, since endShowing dereferences
    // showing_.
    if (showing_) endShowing(false);
  });
}

void TestAdNetwork::tick() {
  if (!showing_) return;
  const double left = showing_->endsAt - engine_.time().unscaledTime;
  if (left <= 1e-9) return endShowing(true);
  // Rounds up to whole seconds: 4.2 left gives 5.199999 and shows 5, while exactly 4.0 gives
  // 4.999999 and shows 4. The panel is redrawn just when this number changes, not on each frame.
  const int seconds = static_cast<int>(left + 0.999999);
  if (seconds != showing_->shownSecondsLeft) {
    showing_->shownSecondsLeft = seconds;
    drawPanel();
  }
}

// Runs in step 2 (the countdown's end) or in the window's event handling (the close
// control): either way the game hears of it in step 2 of a later frame.
void TestAdNetwork::endShowing(bool countdownEnded) {
  // The state is moved out and cleared before the screen is touched, so a close handler run from
  // hidePanel would find nothing to end twice. The callbacks live on in done.
  Showing done = std::move(*showing_);
  showing_.reset();
  screen_.hidePanel();
  const bool reward = countdownEnded && done.rewarded;
  delivery_.nextFrame(done.caller, [cb = std::move(done.callbacks), ad = done.ad, reward] {
    // Both calls share one delivery, so the reward reaches the game before the close. Closing
    // early passes countdownEnded as false and skips the reward.
    if (reward) Run(cb.rewarded, ad);
    Run(cb.closed, ad);
  });
}

void TestAdNetwork::showBanner(const std::string& responseId, int, int, Ref<Component> caller,
                               BannerCallbacks callbacks) {
  if (auto why = refusal(responseId)) return failLater(caller, std::move(callbacks.error), *why);
  AdModel ad{responseId, find(responseId)->zoneId};
  // Permits the strip without drawing it. Unlike a full-screen ad, the identifier stays in handed_
  // and can be shown again.
  stripShown_ = true;
  delivery_.nextFrame(caller, [opened = std::move(callbacks.opened), ad] { Run(opened, ad); });
}

void TestAdNetwork::displayBanner() {
  if (stripShown_) screen_.showStrip(texts_.banner);
}

// Leaves stripShown_ set, so displayBanner can bring the strip back without another showBanner.
void TestAdNetwork::hideBanner() { screen_.hideStrip(); }

void TestAdNetwork::showNative(const std::string& responseId, Ref<Component> host, NativeCallbacks callbacks) {
  if (auto why = refusal(responseId)) return failLater(host, std::move(callbacks.error), *why);
  NativeAd content{texts_.nativeTitle, texts_.nativeDescription, texts_.nativeAction, "🧪", "📣"};
  // The screen is not involved: the content goes to the host's callback, and is the same for any
  // accepted identifier.
  delivery_.nextFrame(host, [opened = std::move(callbacks.opened), content] { Run(opened, content); });
}

// Impressions and clicks are not counted by a test network.
void TestAdNetwork::registerNativeViews(const NativeViews&) {}

}  // namespace platform
