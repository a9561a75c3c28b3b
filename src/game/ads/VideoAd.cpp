#include "game/ads/VideoAd.h"

#include "game/ads/AdCalls.h"
#include "game/ads/AdSettings.h"
#include "game/menu/animCloseAds.h"
#include "game/menu/animads.h"
#include "game/missions/DailyMissionManager.h"
#include "platform/object/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "game/state/emtiyazmanager.h"

namespace kalameh {

namespace {
constexpr const char* kName = "VideoAd";

// Plays the effect of type T if the scene holds one. The scene is meant to hold both
// effects; a scene that lacks one only loses the effect, with a warning naming it.
template <class T>
void PlayEffect(platform::Engine& engine, const char* effectName) {
  if (T* effect = engine.FindObjectOfType<T>()) {
    effect->playAnimAds();
    return;
  }
  engine.log().warning(std::string("VideoAd: no ") + effectName + " in the scene; its effect is skipped.");
}
}  // namespace

void VideoAd::Start() {
  platform::AdSdk* network = ads::Network(*this, kName);
  if (!network) return;
  platform::AdSdk::InitCallbacks callbacks;
  callbacks.success = ads::WhileAlive(*this, &VideoAd::OnInitialized);
  callbacks.failure = ads::WhileAlive(*this, &VideoAd::OnInitializationFailed);
  network->initialize(AdSettings::AppKey(), this, std::move(callbacks));
}

void VideoAd::OnInitialized(const std::string& networkName) {
  engine().log().info(networkName + " Initialized Successfully.");
}

void VideoAd::OnInitializationFailed(const std::string& error) { engine().log().info(error); }

void VideoAd::Request() {
  platform::AdSdk* network = ads::Network(*this, kName);
  if (!network) return;
  platform::AdSdk::RequestCallbacks callbacks;
  callbacks.response = ads::WhileAlive(*this, &VideoAd::OnResponse);
  callbacks.error = ads::WhileAlive(*this, &VideoAd::OnRequestError);
  // A request that throws fails like a refused one: a log line, and the player may press again.
  const std::string zone = AdSettings::RewardedZone();
  if (auto thrown = ads::Attempt([&] { network->requestRewarded(zone, this, std::move(callbacks)); }))
    OnRequestError(*thrown);
}

void VideoAd::OnResponse(const std::optional<platform::AdSdk::AdModel>& ad) {
  if (!ad) {
    engine().log().warning("Rewarded video response carried no ad model.");
    return;
  }
  engine().log().info("on response " + ad->responseId);
  _responseId = ad->responseId;
  Show();
}

void VideoAd::OnRequestError(const std::string& message) { engine().log().info("Error " + message); }

void VideoAd::Show() {
  platform::AdSdk* network = ads::Network(*this, kName);
  if (!network) return;
  platform::AdSdk::FullScreenCallbacks callbacks;
  callbacks.opened = ads::WhileAlive(*this, &VideoAd::OnOpened);
  callbacks.rewarded = ads::WhileAlive(*this, &VideoAd::OnRewarded);
  callbacks.closed = ads::WhileAlive(*this, &VideoAd::OnClosed);
  callbacks.error = ads::WhileAlive(*this, &VideoAd::OnShowError);
  if (auto thrown = ads::Attempt([&] { network->showFullScreen(_responseId, this, std::move(callbacks)); }))
    OnShowError(*thrown);
}

void VideoAd::OnOpened(const platform::AdSdk::AdModel& ad) { engine().log().info("onOpenAd " + ad.zoneId); }

// The network reports the reward before the close of the same showing, so the close
// that follows finds `reward` set and plays no closed-early effect.
void VideoAd::OnRewarded(const platform::AdSdk::AdModel& ad) {
  engine().log().info("onReward " + ad.zoneId);
  emtiyaz = emtiyazmanager::emtiyaz;
  PlayEffect<animads>(engine(), "animads");
  // The credit starts from the balance read above, so each reward adds exactly 10.
  emtiyazmanager::emtiyaz = emtiyaz;
  emtiyazmanager::AddCoins(kRewardCoins, /*save=*/false);
  ReportVideoToMissions();
  reward = true;
  if (engine().hasServices() && engine().services().prefs) engine().services().prefs->Save();
}

void VideoAd::ReportVideoToMissions() {
  if (DailyMissionManager::Instance.get()) {
    DailyMissionManager::CompleteVideo();
    engine().log().info("✅ مأموریت ویدیو در DailyMissionManager ثبت شد.");
  } else {
    engine().log().warning("⚠️ DailyMissionManager در صحنه یافت نشد!");
  }
}

void VideoAd::OnClosed(const platform::AdSdk::AdModel& ad) {
  engine().log().info("onCloseAd " + ad.zoneId);
  if (!reward) PlayEffect<animCloseAds>(engine(), "animCloseAds");
  reward = false;
}

void VideoAd::OnShowError(const std::string& message) { engine().log().info("onError " + message); }

}  // namespace kalameh
