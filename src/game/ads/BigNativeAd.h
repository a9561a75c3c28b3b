#pragma once
// BigNativeAd: the native banner, laid out with the game's own views under adButton.
//
// adButton is hidden before the first frame; 10 seconds later the first native banner
// is requested and, once the network answers, shown in the views. A failed request or
// showing retries after 5, 10, 20 and then 30 seconds per further failure, without end,
// until an ad is displayed; a displayed ad resets that schedule. A displayed ad is never
// refreshed. Requests while one is under way are ignored. Every view is optional: a
// missing one is skipped. The waits are routines of this component, so it must not sit
// on adButton's object (hiding that would stop them).

#include <array>
#include <optional>
#include <string>

#include "platform/object/GameObject.h"
#include "platform/routine/Behaviour.h"
#include "platform/services/AdSdk.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"

namespace kalameh {

class BigNativeAd : public platform::Behaviour {
 public:
  BigNativeAd();

  // The native banner zone identifier; the scene may set another.
  std::string zoneId;
  // Receives the ad's picture.
  platform::Ref<platform::RawImage> adIcon;
  // Holds the whole native ad display; hidden while no ad is shown.
  platform::Ref<platform::GameObject> adButton;
  platform::Ref<platform::Label> adTitle, adDescription, adButtonText;
  // The response identifier of the loaded native ad.
  std::string responseId;
  // A request or showing is under way.
  bool isLoading = false;
  // Index of the next entry of retryDelays.
  int retryStep = 0;
  // Seconds to wait after the first, second, third and fourth consecutive failure;
  // every later one waits as long as the last.
  std::array<float, 4> retryDelays{5.0f, 10.0f, 20.0f, 30.0f};

  void Start() override;

  // Hides the native ad display (a scene control); it requests nothing.
  void ReloadAd();
  // The request step the placement runs itself, 10 seconds after its start and on every
  // retry: ignored while a request or showing is under way, otherwise asks the network
  // for a native banner and shows what comes.
  void RequestAd();

 private:
  void ShowAd();
  void OnResponse(const std::optional<platform::AdSdk::AdModel>& ad);
  void OnRequestError(const std::string& message);
  void OnOpened(const platform::AdSdk::NativeAd& content);
  void OnShowError(const std::string& message);
  void Present(const platform::AdSdk::NativeAd& content);
  void ScheduleRetry();
  platform::Routine RequestAfter(double seconds);
  void SetShown(bool shown);
};

}  // namespace kalameh
