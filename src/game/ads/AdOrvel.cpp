/*
 * Keeps one interstitial moving through a cycle of request, response, show and request again,
 * driven by the network's callbacks. Start() leads through OnInitialized() to the first Request(),
 * and OnResponse() stores the identifier and marks the ad ready. Show() uses up that readiness,
 * and a close or a show error ends in AfterShowing(), which starts the next round. The identifier
 * and the two flags are the state all these steps share.
 */
#include "game/ads/AdOrvel.h"

#include "game/ads/AdCalls.h"
#include "game/ads/AdSettings.h"
#include "platform/object/Engine.h"
#include "platform/services/Log.h"

namespace kalameh {

namespace {
constexpr const char* kName = "AdOrvel";
}

// The zone is read once, at construction; Request() then uses whatever ZoneID holds at that
// moment.
AdOrvel::AdOrvel() : ZoneID(AdSettings::InterstitialZone()) {}

void AdOrvel::Start() {
  platform::AdSdk* network = ads::Network(*this, kName);
  if (!network) return;
  platform::AdSdk::InitCallbacks callbacks;
  callbacks.success = ads::WhileAlive(*this, &AdOrvel::OnInitialized);
  callbacks.failure = ads::WhileAlive(*this, &AdOrvel::OnInitializationFailed);
  network->initialize(AdSettings::AppKey(), this, std::move(callbacks));
}

void AdOrvel::OnInitialized(const std::string& networkName) {
  engine().log().info(networkName + " Initialized Successfully.");
  Request();
}

// No request follows a failed initialisation; the next Show() asks for one.
void AdOrvel::OnInitializationFailed(const std::string& error) {
  engine().log().info("Ad network initialisation failed: " + error);
}

void AdOrvel::Request() {
  // Dropped before the network is even looked up, so an old identifier cannot be shown while a new
  // request is pending.
  Forget();
  platform::AdSdk* network = ads::Network(*this, kName);
  if (!network) return;
  platform::AdSdk::RequestCallbacks callbacks;
  callbacks.response = ads::WhileAlive(*this, &AdOrvel::OnResponse);
  callbacks.error = ads::WhileAlive(*this, &AdOrvel::OnRequestError);
  if (auto thrown = ads::Attempt([&] { network->requestInterstitial(ZoneID, this, std::move(callbacks)); })) {
    // A response may have arrived inside the call before it threw, so the state is cleared again.
    Forget();
    engine().log().error("Interstitial request failed: " + *thrown);
  }
}

void AdOrvel::OnResponse(const std::optional<platform::AdSdk::AdModel>& ad) {
  if (!ad) {
    engine().log().warning("Interstitial response carried no ad model.");
    return;
  }
  engine().log().info("Interstitial response identifier: " + ad->responseId);
  _responseId = ad->responseId;
  if (_responseId.empty()) {
    engine().log().warning("Interstitial response identifier is empty.");
    return;
  }
  // Set last, so readiness implies a non-empty identifier; both early returns above leave it
  // false.
  isAdReady = true;
  engine().log().info("Interstitial ad is ready.");
}

// Does not retry by itself, so a network that keeps failing causes no request loop; the next
// Show() asks again.
void AdOrvel::OnRequestError(const std::string& message) {
  Forget();
  engine().log().info("Interstitial request error: " + message);
}

bool AdOrvel::Show() {
  // Must come first: while an ad is on screen isAdReady is already false, and the checks below
  // would request another one.
  if (isShowingAd) {
    engine().log().info("An interstitial ad is already showing.");
    return false;
  }
  if (_responseId.empty()) {
    engine().log().warning("Interstitial ad is not ready: the response identifier is empty.");
    Request();
    return false;
  }
  if (!isAdReady) {
    engine().log().warning("Interstitial ad is not ready.");
    Request();
    return false;
  }
  platform::AdSdk* network = ads::Network(*this, kName);
  // Leaves before the flags change, so the loaded ad stays ready for a later try.
  if (!network) return false;
  // Both flags change before the network is called, so a callback that runs inside the call finds
  // them set and its own changes are not overwritten afterwards.
  isAdReady = false;
  isShowingAd = true;
  platform::AdSdk::FullScreenCallbacks callbacks;
  callbacks.opened = ads::WhileAlive(*this, &AdOrvel::OnOpened);
  callbacks.rewarded = ads::WhileAlive(*this, &AdOrvel::OnRewarded);
  callbacks.closed = ads::WhileAlive(*this, &AdOrvel::OnClosed);
  callbacks.error = ads::WhileAlive(*this, &AdOrvel::OnShowError);
  if (auto thrown = ads::Attempt([&] { network->showFullScreen(_responseId, this, std::move(callbacks)); })) {
    engine().log().error("Interstitial show failed: " + *thrown);
    // A throw ends the showing as a close would; otherwise isShowingAd would stay true and block
    // every later Show().
    AfterShowing();
    return false;
  }
  return true;
}

void AdOrvel::OnOpened(const platform::AdSdk::AdModel& ad) { engine().log().info("onOpenAd " + ad.zoneId); }

// An interstitial pays nothing: the reward callback is only logged.
void AdOrvel::OnRewarded(const platform::AdSdk::AdModel& ad) { engine().log().info("onReward " + ad.zoneId); }

void AdOrvel::OnClosed(const platform::AdSdk::AdModel& ad) {
  engine().log().info("onCloseAd " + ad.zoneId);
  AfterShowing();
}

void AdOrvel::OnShowError(const std::string& message) {
  engine().log().info("onError " + message);
  AfterShowing();
}

// Clears isShowingAd before requesting, so Show() is open again by the time a response comes in.
void AdOrvel::AfterShowing() {
  isShowingAd = false;
  _responseId.clear();
  Request();
}

// Clears identifier and readiness together so they cannot disagree; isShowingAd is left alone, as
// a request does not take an ad off the screen.
void AdOrvel::Forget() {
  _responseId.clear();
  isAdReady = false;
}

}  // namespace kalameh
