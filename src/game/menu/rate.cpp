/*
 * Builds the store links from the configured identifiers and hands them to the platform, logging
 * one line when that does not succeed.
 */
#include "game/menu/rate.h"

#include "game/menu/StoreSettings.h"
#include "platform/object/Engine.h"
#include "platform/services/Services.h"

namespace kalameh {

namespace {
std::string SettingValue(const StoreSettings::Value& setting, platform::Engine& engine) {
  // A refused override is only reported; the link is still built from the value that came with it.
  if (!setting.refused.empty()) engine.log().warning(setting.refused);
  return setting.value;
}
}  // namespace

void rate::getRateToGame() {
  Open("myket://comment?id=" + SettingValue(StoreSettings::PackageId(), engine()));
}

void rate::barnamaha() { Open("myket://developer/" + SettingValue(StoreSettings::DeveloperId(), engine())); }

void rate::checkUpdat() { Open("myket://details?id=" + SettingValue(StoreSettings::PackageId(), engine())); }

void rate::Open(const std::string& uri) {
  // With no services or no Intents service the pointer is null, and the call ends in the same log
  // line as a link that was not taken.
  platform::Intents* intents = engine().hasServices() ? engine().services().intents.get() : nullptr;
  if (intents && intents->startView(uri, "")) return;
  engine().log().info("bazaar or myket nasb nist!");
}

}  // namespace kalameh
