#pragma once
// The bundle of services the game reaches the outside world through. app/ fills it,
// choosing each service on its own (headless or desktop); game code only sees these
// interfaces, through Engine::services().

#include <memory>

#include "platform/services/Log.h"

namespace platform {

class Services {
 public:
  std::unique_ptr<Log> log;
};

}  // namespace platform
