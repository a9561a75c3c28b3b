#pragma once
// AdOrvel: the interstitial placement of the play scenes.
//
// Before its first frame it initialises the ad network and, once that succeeds, asks
// for an interstitial. At most one interstitial is held at a time. Show() hands the
// loaded one to the network; after its close or a show error a new one is requested,
// and Show() with nothing ready requests one too. No failure reaches the player: every
// one becomes a log line. Every network callback is dropped once this component is
// destroyed.

#include <optional>
#include <string>

#include "platform/routine/Behaviour.h"
#include "platform/services/AdSdk.h"

namespace kalameh {

class AdOrvel : public platform::Behaviour {
 public:
  AdOrvel();

  // The interstitial zone identifier.
  std::string ZoneID;
  // The response identifier of the loaded interstitial; empty when none is loaded.
  std::string _responseId;
  // A loaded interstitial waits to be shown.
  bool isAdReady = false;
  // An interstitial is on screen.
  bool isShowingAd = false;

  void Start() override;

  // Forgets any loaded interstitial and requests a new one.
  void Request();
  // True when an interstitial was handed to the network for showing. The play
  // controllers call it at their counter's mark and ignore the result.
  bool Show();

 private:
  void OnInitialized(const std::string& networkName);
  void OnInitializationFailed(const std::string& error);
  void OnResponse(const std::optional<platform::AdSdk::AdModel>& ad);
  void OnRequestError(const std::string& message);
  void OnOpened(const platform::AdSdk::AdModel& ad);
  void OnRewarded(const platform::AdSdk::AdModel& ad);
  void OnClosed(const platform::AdSdk::AdModel& ad);
  void OnShowError(const std::string& message);
  // After a close or a failed showing: nothing is on screen, ask for the next one.
  void AfterShowing();
  void Forget();
};

}  // namespace kalameh
