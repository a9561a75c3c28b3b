/*
 * Describes four ad components to the shared type registry by pairing string names with pointers
 * to their members. One call to RegisterAdsTypes fetches that registry and passes it through one
 * helper per component. The names are separate literals, so renaming a C++ member leaves its
 * registered name as it was.
 */
#include "game/ads/RegisterAdsTypes.h"

#include "game/ads/AdOrvel.h"
#include "game/ads/BigNativeAd.h"
#include "game/ads/VideoAd.h"
#include "game/ads/banner.h"
#include "platform/object/TypeRegistry.h"

namespace kalameh {

namespace {

using nlohmann::json;

void RegisterAdOrvel(platform::TypeRegistry& registry) {
  registry.add<AdOrvel>("AdOrvel")
      .op("Request", &AdOrvel::Request)
      .op("Show", &AdOrvel::Show)
      .field("ZoneID", &AdOrvel::ZoneID)
      .field("_responseId", &AdOrvel::_responseId)
      .field("isAdReady", &AdOrvel::isAdReady)
      .field("isShowingAd", &AdOrvel::isShowingAd);
}

void RegisterBanner(platform::TypeRegistry& registry) {
  registry.add<banner>("banner")
      .op("showbanner", &banner::showbanner)
      .op("Hide", &banner::Hide)
      .field("ZoneID", &banner::ZoneID)
      .field("_responseId", &banner::_responseId)
      .field("bannerType", &banner::bannerType);
}

void RegisterBigNativeAd(platform::TypeRegistry& registry) {
  registry.add<BigNativeAd>("BigNativeAd")
      .op("ReloadAd", &BigNativeAd::ReloadAd)
      .op("RequestAd", &BigNativeAd::RequestAd)
      .field("zoneId", &BigNativeAd::zoneId)
      .field("responseId", &BigNativeAd::responseId)
      .field("isLoading", &BigNativeAd::isLoading)
      .field("retryStep", &BigNativeAd::retryStep)
      .field("retryDelays",
             [](const BigNativeAd& ad) -> json {
               // The fixed array goes out as a freshly built JSON array, [5.0, 10.0, 20.0, 30.0]
               // by default, so changing that result leaves the component's own delays untouched.
               return std::vector<float>(ad.retryDelays.begin(), ad.retryDelays.end());
             })
      .ref(&BigNativeAd::adIcon)
      .ref(&BigNativeAd::adButton)
      .ref(&BigNativeAd::adTitle)
      .ref(&BigNativeAd::adDescription)
      .ref(&BigNativeAd::adButtonText);
}

void RegisterVideoAd(platform::TypeRegistry& registry) {
  // OnRewarded sets reward and OnClosed clears it, so reading it after the video has closed gives
  // false, even when that showing was credited.
  registry.add<VideoAd>("VideoAd")
      .op("Request", &VideoAd::Request)
      .op("Show", &VideoAd::Show)
      .field("_responseId", &VideoAd::_responseId)
      .field("reward", &VideoAd::reward)
      .field("emtiyaz", &VideoAd::emtiyaz);
}

}  // namespace

void RegisterAdsTypes() {
  platform::TypeRegistry& registry = platform::TypeRegistry::instance();
  RegisterAdOrvel(registry);
  RegisterBanner(registry);
  RegisterBigNativeAd(registry);
  RegisterVideoAd(registry);
}

}  // namespace kalameh
