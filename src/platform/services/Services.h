#pragma once
// The bundle of services the game reaches the outside world through. app/ fills it,
// choosing each service on its own (headless or desktop); game code only sees these
// interfaces, through Engine::services(). The bundle owns its services; a service may
// be swapped for another between frames. Whoever installs the bundle in an engine keeps
// it alive as long as the engine may run frames or destroy objects.

#include <memory>

#include "platform/services/AdSdk.h"
#include "platform/services/Audio.h"
#include "platform/services/Clock.h"
#include "platform/services/Http.h"
#include "platform/services/Intents.h"
#include "platform/services/Log.h"
#include "platform/services/Prefs.h"
#include "platform/services/Random.h"

namespace platform {

class Services {
 public:
  std::unique_ptr<Log> log;
  std::unique_ptr<Prefs> prefs;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<Random> random;
  std::unique_ptr<Audio> audio;
  std::unique_ptr<Http> http;
  std::unique_ptr<Intents> intents;
  std::unique_ptr<AdSdk> ads;
};

}  // namespace platform
