#include "game/ads/banner.h"

#include "game/ads/AdCalls.h"
#include "game/ads/AdSettings.h"
#include "platform/object/Engine.h"
#include "platform/services/Log.h"

namespace kalameh {

namespace {
constexpr const char* kName = "banner";
}

banner::banner() : ZoneID(AdSettings::BannerZone()) {}

void banner::Start() {
  platform::AdSdk* network = ads::Network(*this, kName);
  if (!network) return;
  platform::AdSdk::InitCallbacks callbacks;
  callbacks.success = ads::WhileAlive(*this, &banner::OnInitialized);
  callbacks.failure = ads::WhileAlive(*this, &banner::OnInitializationFailed);
  network->initialize(AdSettings::AppKey(), this, std::move(callbacks));
  // The banner does not wait for the network to be ready.
  RequestBanner();
}

void banner::OnInitialized(const std::string& networkName) {
  engine().log().info(networkName + " Initialized Successfully.");
}

void banner::OnInitializationFailed(const std::string& error) { engine().log().info(error); }

void banner::RequestBanner() {
  platform::AdSdk* network = ads::Network(*this, kName);
  if (!network) return;
  platform::AdSdk::RequestCallbacks callbacks;
  callbacks.response = ads::WhileAlive(*this, &banner::OnResponse);
  callbacks.error = ads::WhileAlive(*this, &banner::OnRequestError);
  // A banner that cannot even be asked for is simply absent: the failure is dropped.
  (void)ads::Attempt([&] { network->requestBanner(ZoneID, bannerType, this, std::move(callbacks)); });
}

void banner::OnResponse(const std::optional<platform::AdSdk::AdModel>& ad) {
  if (!ad) {
    engine().log().warning("Banner response carried no ad model.");
    return;
  }
  engine().log().info("on response " + ad->responseId);
  _responseId = ad->responseId;
  showbanner();
}

void banner::OnRequestError(const std::string& message) { engine().log().info("Error " + message); }

// Called even before the response has come (the identifier is then empty): the network
// refuses that through the show-error callback, and the response shows the banner later.
void banner::showbanner() {
  platform::AdSdk* network = ads::Network(*this, kName);
  if (!network) return;
  platform::AdSdk::BannerCallbacks callbacks;
  callbacks.opened = ads::WhileAlive(*this, &banner::OnOpened);
  callbacks.error = ads::WhileAlive(*this, &banner::OnShowError);
  (void)ads::Attempt([&] {
    network->showBanner(_responseId, platform::AdSdk::kGravityBottom, platform::AdSdk::kGravityBottom, this,
                        std::move(callbacks));
  });
}

void banner::OnOpened(const platform::AdSdk::AdModel& ad) {
  engine().log().info("onOpenAd " + ad.zoneId);
  if (platform::AdSdk* network = ads::Network(*this, kName)) network->displayBanner();
}

void banner::OnShowError(const std::string& message) { engine().log().info("onError " + message); }

void banner::Hide() {
  if (platform::AdSdk* network = ads::Network(*this, kName)) network->hideBanner();
}

}  // namespace kalameh
