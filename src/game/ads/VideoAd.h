#pragma once
// VideoAd: the rewarded video, offered for coins by a scene control.
//
// Request() asks the network for a video and the response shows it at once. A reward
// callback credits 10 coins to the class-wide balance (from the balance read at that
// moment), writes and saves it, plays the coin-gain effect (animads) and counts one
// video for the day's missions. A close without a reward plays the closed-early effect
// (animCloseAds). Presses are not guarded: each press brings its own video. A scene
// that lacks one of the two effects still credits; the missing effect is skipped with
// a warning that names it. Every network callback is dropped once this component is
// destroyed.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/routine/Behaviour.h"
#include "platform/services/AdSdk.h"

namespace kalameh {

class VideoAd : public platform::Behaviour {
 public:
  // Coins credited per rewarded showing.
  static constexpr std::int32_t kRewardCoins = 10;

  // The response identifier of the video received last.
  std::string _responseId;
  // The showing under way has already credited its reward.
  bool reward = false;
  // The coin balance as read at the moment of the last reward.
  std::int32_t emtiyaz = 0;

  void Start() override;

  // Requests a rewarded video (the button that offers a video for coins).
  void Request();
  // Shows the video of _responseId (the response of Request() calls it).
  void Show();

 private:
  void OnInitialized(const std::string& networkName);
  void OnInitializationFailed(const std::string& error);
  void OnResponse(const std::optional<platform::AdSdk::AdModel>& ad);
  void OnRequestError(const std::string& message);
  void OnOpened(const platform::AdSdk::AdModel& ad);
  void OnRewarded(const platform::AdSdk::AdModel& ad);
  void OnClosed(const platform::AdSdk::AdModel& ad);
  void OnShowError(const std::string& message);
  void ReportVideoToMissions();
};

}  // namespace kalameh
