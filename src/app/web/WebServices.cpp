#include "app/web/WebServices.h"

#include <memory>

#include "platform/desktop/SqlitePrefs.h"
#include "platform/desktop/SystemClock.h"
#include "platform/headless/HeadlessAdSdk.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/services/MersenneRandom.h"
#include "platform/web/ConsoleLog.h"
#include "platform/web/WebHttp.h"
#include "platform/web/WebIntents.h"

namespace kalameh::web {

void FillWebServices(platform::Services& bundle, platform::Engine& engine) {
  bundle.http.reset(), bundle.intents.reset(), bundle.audio.reset(), bundle.prefs.reset();
  bundle.log = std::make_unique<platform::ConsoleLog>();
  platform::Log& log = *bundle.log;
  bundle.prefs = std::make_unique<platform::SqlitePrefs>(platform::SqlitePrefs::FileIn(kDataFolder), log,
                                                       platform::SqlitePrefs::Writing::InPlace);  // no threads here
  bundle.clock = std::make_unique<platform::SystemClock>();
  bundle.random = std::make_unique<platform::MersenneRandom>();
  bundle.audio = std::make_unique<platform::SdlAudio>(kAssetsFolder / "sounds", log);
  bundle.intents = std::make_unique<platform::WebIntents>(log);
  bundle.http = std::make_unique<platform::WebHttp>(engine, log);
  if (!bundle.ads) bundle.ads = std::make_unique<platform::HeadlessAdSdk>(engine);
}

}  // namespace kalameh::web
