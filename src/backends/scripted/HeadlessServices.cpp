/*
 * Fills a services bundle with headless implementations, lends the engine a pointer to it, and
 * withdraws that pointer on destruction.
 */
#include "backends/scripted/HeadlessServices.h"

#include <chrono>

namespace platform {

namespace {

LocalTime MachineNowAsLocal() {
  // No time zone is applied: the UTC reading, cut to whole seconds, is taken as local time.
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  return LocalTime{now.time_since_epoch()};
}

}  // namespace

HeadlessServices::HeadlessServices(Engine& engine) : engine_(engine) {
  bundle_.log = std::make_unique<HeadlessLog>();
  bundle_.prefs = std::make_unique<HeadlessPrefs>();
  bundle_.clock = std::make_unique<HeadlessClock>(engine.time(), MachineNowAsLocal());
  bundle_.random = std::make_unique<MersenneRandom>();
  bundle_.audio = std::make_unique<HeadlessAudio>();
  bundle_.http = std::make_unique<HeadlessHttp>(engine);
  bundle_.intents = std::make_unique<HeadlessIntents>();
  bundle_.ads = std::make_unique<HeadlessAdSdk>(engine);
  engine.setServices(&bundle_);
}

HeadlessServices::~HeadlessServices() {
  // Another bundle may have been installed since, and comparing addresses leaves that one in
  // place.
  if (engine_.hasServices() && &engine_.services() == &bundle_) engine_.setServices(nullptr);
}

}  // namespace platform
