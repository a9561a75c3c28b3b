#pragma once
// The browser build's network, for now: the game's only request (the daily reward's
// time source) fails as having no internet, in step 2 of the next frame, as a refused
// connection does on the desktop. Each request says so in the log. A real client over
// the browser's fetch replaces it later.

#include "platform/headless/HeadlessDelivery.h"
#include "platform/services/Http.h"

namespace platform {

class Log;

class WebHttp final : public Http {
 public:
  WebHttp(Engine& engine, Log& log) : delivery_(engine), log_(log) {}

  void head(const Request& request, Ref<Component> caller, Completion done) override;

 private:
  HeadlessDelivery delivery_;
  Log& log_;
};

}  // namespace platform
