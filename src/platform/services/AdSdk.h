#pragma once
// The ad network: initialisation, ad requests by zone, full-screen ads (interstitials
// and rewarded videos), the standard banner and the native banner.
//
// Every callback runs on the main thread, in step 2 of a later frame, never inside the
// call that asked for it; each is dropped when the caller (the host, for a native
// banner) reads as none by then. Empty callbacks are allowed and skipped. Ads are
// named by the response identifier of the response that brought them; showing an
// identifier the network never handed out fails through the show-error callback.

#include <functional>
#include <optional>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace platform {

class AdSdk {
 public:
  // Banner size code: the 320 x 50 banner.
  static constexpr int kBanner320x50 = 1;
  // Gravity codes of a standard banner.
  static constexpr int kGravityTop = 1, kGravityBottom = 2, kGravityLeft = 3, kGravityRight = 4,
                       kGravityCenter = 5;

  struct AdModel {
    std::string responseId;  // empty when the network answered without an ad
    std::string zoneId;
  };
  // What a native banner shows; any part may be absent. Pictures are named assets.
  struct NativeAd {
    std::optional<std::string> title, description, callToAction, iconPicture, landscapePicture;
  };
  // The game's views that present a native banner; the network counts impressions and
  // clicks on them.
  struct NativeViews {
    Ref<GameObject> image, headline, body, callToAction;
  };

  struct InitCallbacks {
    std::function<void(const std::string& networkName)> success;
    std::function<void(const std::string& error)> failure;
  };
  struct RequestCallbacks {
    std::function<void(const std::optional<AdModel>& ad)> response;  // none: no model came
    std::function<void(const std::string& message)> error;
  };
  struct FullScreenCallbacks {
    std::function<void(const AdModel&)> opened, rewarded, closed;  // rewarded comes before closed
    std::function<void(const std::string& message)> error;
  };
  struct BannerCallbacks {
    std::function<void(const AdModel&)> opened;
    std::function<void(const std::string& message)> error;
  };
  struct NativeCallbacks {
    std::function<void(const NativeAd&)> opened;
    std::function<void(const std::string& message)> error;
  };

  virtual ~AdSdk() = default;

  virtual void initialize(const std::string& appKey, Ref<Component> caller, InitCallbacks callbacks) = 0;
  virtual void requestInterstitial(const std::string& zoneId, Ref<Component> caller, RequestCallbacks callbacks) = 0;
  virtual void requestBanner(const std::string& zoneId, int sizeCode, Ref<Component> caller,
                             RequestCallbacks callbacks) = 0;
  virtual void requestNative(const std::string& zoneId, Ref<Component> caller, RequestCallbacks callbacks) = 0;
  virtual void requestRewarded(const std::string& zoneId, Ref<Component> caller, RequestCallbacks callbacks) = 0;
  // Shows an interstitial or a rewarded video.
  virtual void showFullScreen(const std::string& responseId, Ref<Component> caller,
                              FullScreenCallbacks callbacks) = 0;
  virtual void showBanner(const std::string& responseId, int horizontalGravity, int verticalGravity,
                          Ref<Component> caller, BannerCallbacks callbacks) = 0;
  // Makes the shown standard banner visible, or hides it.
  virtual void displayBanner() = 0;
  virtual void hideBanner() = 0;
  // host: the component whose object carries the native banner's display.
  virtual void showNative(const std::string& responseId, Ref<Component> host, NativeCallbacks callbacks) = 0;
  virtual void registerNativeViews(const NativeViews& views) = 0;
};

}  // namespace platform
