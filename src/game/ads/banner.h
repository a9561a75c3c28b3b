#pragma once
// banner: the standard 320 x 50 banner at the bottom of the screen.
//
// Before its first frame it initialises the ad network (nothing waits for that) and at
// once requests a banner; the response shows it. The picture play controller also calls
// showbanner() before its first frame, possibly before the response has come; the
// network then refuses the empty identifier through its show-error callback. Banner
// failures are logged or dropped and never retried. Every network callback is dropped
// once this component is destroyed.

#include <optional>
#include <string>

#include "platform/routine/Behaviour.h"
#include "platform/services/AdSdk.h"

namespace kalameh {

class banner : public platform::Behaviour {
 public:
  banner();

  // The banner zone identifier.
  std::string ZoneID;
  // The response identifier of the loaded banner.
  std::string _responseId;
  // The banner size code (the network's 320 x 50 banner).
  int bannerType = 1;

  void Start() override;

  // Shows the loaded banner at the bottom centre of the screen.
  void showbanner();
  // Hides the banner (a scene control).
  void Hide();

 private:
  void RequestBanner();
  void OnInitialized(const std::string& networkName);
  void OnInitializationFailed(const std::string& error);
  void OnResponse(const std::optional<platform::AdSdk::AdModel>& ad);
  void OnRequestError(const std::string& message);
  void OnOpened(const platform::AdSdk::AdModel& ad);
  void OnShowError(const std::string& message);
};

}  // namespace kalameh
