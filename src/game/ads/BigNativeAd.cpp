#include "game/ads/BigNativeAd.h"

#include <cstdio>
#include <cstdlib>

#include "game/ads/AdCalls.h"
#include "game/ads/AdSettings.h"
#include "platform/object/Engine.h"
#include "platform/services/Log.h"

namespace kalameh {

namespace {
constexpr const char* kName = "BigNativeAd";
// The first request waits for the scene to settle.
constexpr double kFirstRequestDelay = 10.0;

// The shortest decimal form that reads back as the same float (5, 10, 20, 30, 2.5),
// with printf's forms, since not every standard library has floating-point to_chars.
std::string ShortestDecimal(float value) {
  char buffer[64];
  for (int decimals = 0; decimals <= 9; ++decimals) {
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    if (std::strtof(buffer, nullptr) == value) return buffer;
  }
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
  return buffer;
}

template <class T>
void SetText(const platform::Ref<T>& view, const std::optional<std::string>& text) {
  if (T* label = view.get()) label->setText(text.value_or(""));
}

// An ad's picture is a named asset: a name with a file extension is an image file (the
// picture loader refuses names that leave its folder), any other name an emoji sequence.
platform::Picture PictureNamed(const std::string& name) {
  const auto dot = name.rfind('.');
  const bool file = dot != std::string::npos && dot + 1 < name.size();
  return file ? platform::Picture::File(name) : platform::Picture::Emoji(name);
}

platform::Ref<platform::GameObject> ObjectOf(const platform::RefBase& view) {
  auto* component = dynamic_cast<platform::Component*>(view.object());
  return component ? platform::Ref<platform::GameObject>(component->gameObject()) : nullptr;
}
}  // namespace

BigNativeAd::BigNativeAd() : zoneId(AdSettings::NativeZone()) {}

void BigNativeAd::Start() {
  SetShown(false);
  StartCoroutine(RequestAfter(kFirstRequestDelay));
}

void BigNativeAd::ReloadAd() { SetShown(false); }

void BigNativeAd::SetShown(bool shown) {
  if (platform::GameObject* display = adButton.get()) display->SetActive(shown);
}

platform::Routine BigNativeAd::RequestAfter(double seconds) {
  co_await platform::WaitForSeconds{seconds};
  RequestAd();
}

void BigNativeAd::RequestAd() {
  if (isLoading) return;
  platform::AdSdk* network = ads::Network(*this, kName);
  if (!network) return;
  isLoading = true;
  platform::AdSdk::RequestCallbacks callbacks;
  callbacks.response = ads::WhileAlive(*this, &BigNativeAd::OnResponse);
  callbacks.error = ads::WhileAlive(*this, &BigNativeAd::OnRequestError);
  // A request that throws fails like one the network refused, and is retried the same way.
  if (auto thrown = ads::Attempt([&] { network->requestNative(zoneId, this, std::move(callbacks)); }))
    OnRequestError(*thrown);
}

void BigNativeAd::OnResponse(const std::optional<platform::AdSdk::AdModel>& ad) {
  // A response without an ad model has nothing to show; waiting on it would leave the
  // placement loading for ever, so it counts as a failed request.
  if (!ad) return OnRequestError("the response carried no ad model");
  responseId = ad->responseId;
  ShowAd();
}

void BigNativeAd::OnRequestError(const std::string& message) {
  isLoading = false;
  engine().log().info("Native ad request failed: " + message);
  ScheduleRetry();
}

void BigNativeAd::ShowAd() {
  platform::AdSdk* network = ads::Network(*this, kName);
  if (!network) {
    isLoading = false;
    return;
  }
  platform::AdSdk::NativeCallbacks callbacks;
  callbacks.opened = ads::WhileAlive(*this, &BigNativeAd::OnOpened);
  callbacks.error = ads::WhileAlive(*this, &BigNativeAd::OnShowError);
  if (auto thrown = ads::Attempt([&] { network->showNative(responseId, this, std::move(callbacks)); }))
    OnShowError(*thrown);
}

void BigNativeAd::OnOpened(const platform::AdSdk::NativeAd& content) {
  isLoading = false;
  SetShown(true);
  Present(content);
  retryStep = 0;
  engine().log().info("Native ad shown.");
}

void BigNativeAd::Present(const platform::AdSdk::NativeAd& content) {
  if (platform::RawImage* picture = adIcon.get()) {
    // The wide banner picture suits the display better than the icon when the ad has both.
    const std::optional<std::string>& chosen =
        content.landscapePicture ? content.landscapePicture : content.iconPicture;
    picture->setPicture(chosen ? PictureNamed(*chosen) : platform::Picture());
  }
  SetText(adTitle, content.title);
  SetText(adDescription, content.description);
  SetText(adButtonText, content.callToAction);
  platform::AdSdk::NativeViews views{ObjectOf(adIcon), ObjectOf(adTitle), ObjectOf(adDescription),
                                     ObjectOf(adButtonText)};
  if (platform::AdSdk* network = ads::Network(*this, kName)) network->registerNativeViews(views);
}

void BigNativeAd::OnShowError(const std::string& message) {
  isLoading = false;
  SetShown(false);
  engine().log().info("Native ad show failed: " + message);
  ScheduleRetry();
}

void BigNativeAd::ScheduleRetry() {
  constexpr int kSteps = static_cast<int>(std::tuple_size_v<decltype(retryDelays)>);
  float delay = 30.0f;
  if (retryStep >= 0 && retryStep < kSteps) {
    delay = retryDelays[static_cast<std::size_t>(retryStep)];
    ++retryStep;
  }
  engine().log().info("Retry in " + ShortestDecimal(delay) + " seconds");
  StartCoroutine(RequestAfter(delay));
}

}  // namespace kalameh
