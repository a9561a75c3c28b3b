#pragma once
// An engine with the headless services, the class-wide values at their first-run state,
// and small readers of what the placements did: log lines, ad network calls, effects.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorRecord.h"
#include "backends/scripted/HeadlessServices.h"
#include "platform/object/ClassValues.h"
#include "support/EngineFixture.h"

namespace kalameh::test {

// An ad network in front of the scripted one that can be told to throw from some of
// its operations, and to hand every answer to a caller of its own (a keeper) instead of
// the placement, so that answers still arrive after the placement has been destroyed.
class WrappedAdSdk final : public platform::AdSdk {
 public:
  explicit WrappedAdSdk(std::unique_ptr<platform::AdSdk> inner) : inner_(std::move(inner)) {}

  std::set<std::string> throwing;  // operation names, as the scripted network records them
  platform::Ref<platform::Component> keeper;

  void initialize(const std::string& key, platform::Ref<platform::Component> c, InitCallbacks cb) override {
    Check("initialize");
    inner_->initialize(key, Caller(c), std::move(cb));
  }
  void requestInterstitial(const std::string& zone, platform::Ref<platform::Component> c,
                           RequestCallbacks cb) override {
    Check("requestInterstitial");
    inner_->requestInterstitial(zone, Caller(c), std::move(cb));
  }
  void requestBanner(const std::string& zone, int size, platform::Ref<platform::Component> c,
                     RequestCallbacks cb) override {
    Check("requestBanner");
    inner_->requestBanner(zone, size, Caller(c), std::move(cb));
  }
  void requestNative(const std::string& zone, platform::Ref<platform::Component> c, RequestCallbacks cb) override {
    Check("requestNative");
    inner_->requestNative(zone, Caller(c), std::move(cb));
  }
  void requestRewarded(const std::string& zone, platform::Ref<platform::Component> c, RequestCallbacks cb) override {
    Check("requestRewarded");
    inner_->requestRewarded(zone, Caller(c), std::move(cb));
  }
  void showFullScreen(const std::string& id, platform::Ref<platform::Component> c, FullScreenCallbacks cb) override {
    Check("showFullScreen");
    inner_->showFullScreen(id, Caller(c), std::move(cb));
  }
  void showBanner(const std::string& id, int h, int v, platform::Ref<platform::Component> c,
                  BannerCallbacks cb) override {
    Check("showBanner");
    inner_->showBanner(id, h, v, Caller(c), std::move(cb));
  }
  void displayBanner() override { inner_->displayBanner(); }
  void hideBanner() override { inner_->hideBanner(); }
  void showNative(const std::string& id, platform::Ref<platform::Component> host, NativeCallbacks cb) override {
    Check("showNative");
    inner_->showNative(id, Caller(host), std::move(cb));
  }
  void registerNativeViews(const NativeViews& views) override { inner_->registerNativeViews(views); }

 private:
  void Check(const std::string& operation) const {
    if (throwing.count(operation)) throw std::runtime_error(operation + " broke");
  }
  platform::Ref<platform::Component> Caller(platform::Ref<platform::Component> c) const { return keeper ? keeper : c; }
  std::unique_ptr<platform::AdSdk> inner_;
};

// A caller that outlives the placements, for WrappedAdSdk::keeper.
class AnswerKeeper : public platform::Component {};

class AdsFixture : public EngineFixture {
 protected:
  void SetUp() override { platform::ClassValues::instance().ResetAll(); }
  void TearDown() override {
    EngineFixture::TearDown();
    platform::ClassValues::instance().ResetAll();
  }

  platform::HeadlessAdSdk& ads() { return *scripted_; }
  platform::HeadlessPrefs& prefs() { return *services.prefs(); }

  // Puts a WrappedAdSdk in front of the scripted network.
  WrappedAdSdk& Wrap() {
    auto wrapped = std::make_unique<WrappedAdSdk>(std::move(services.bundle().ads));
    WrappedAdSdk& ref = *wrapped;
    services.bundle().ads = std::move(wrapped);
    return ref;
  }

  template <class T>
  T& Place(const std::string& name) {
    return engine.CreateObject(name).AddComponent<T>();
  }

  // The text of every ad network call since the last take.
  std::vector<std::string> Calls() {
    std::vector<std::string> out;
    for (const auto& call : ads().takeCalls()) out.push_back(call.text());
    return out;
  }
  // The log lines since the last take, as "<level>: <text>".
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const auto& line : services.log()->take())
      out.push_back(std::string(platform::LogLevelName(line.level)) + ": " + line.text);
    return out;
  }
  static long Count(const std::vector<std::string>& items, const std::string& item) {
    return std::count(items.begin(), items.end(), item);
  }
  // The states played on animators since the last take.
  std::vector<std::string> Played() {
    std::vector<std::string> out;
    for (const auto& call : engine.system<platform::AnimatorRecord>().take())
      if (call.call == "Play") out.push_back(call.name);
    return out;
  }
  // An effect component on an object with a controller that knows the effect's state.
  template <class Effect>
  Effect& PlaceEffect(const std::string& name, const std::string& state) {
    platform::GameObject& object = engine.CreateObject(name);
    object.AddComponent<platform::Animator>().addState(state);
    return object.AddComponent<Effect>();
  }

  platform::HeadlessServices services{engine};

 private:
  platform::HeadlessAdSdk* scripted_ = services.ads();
};

}  // namespace kalameh::test
