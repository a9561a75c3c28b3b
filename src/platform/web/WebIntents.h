#pragma once
// The browser build's links, for now: a store link opens nothing (the page has no store
// app to hand it to) and says so in the log; startView answers false, so the game takes
// its own path for a missing store. Opening links through the browser comes later.

#include "platform/services/Intents.h"

namespace platform {

class Log;

class WebIntents final : public Intents {
 public:
  explicit WebIntents(Log& log) : log_(log) {}

  bool startView(const std::string& uri, const std::string& package) override;

 private:
  Log& log_;
};

}  // namespace platform
