/*
 * Fails requests without a network: the failure is logged at once, and a completion, if given, is
 * queued rather than run inside head.
 */
#include "platform/web/WebHttp.h"

#include <utility>

#include "platform/services/Log.h"

namespace platform {

void WebHttp::head(const Request& request, Ref<Component> caller, Completion done) {
  log_.info("http: no internet in the browser build; HEAD " + request.url + " fails");
  if (!done) return;
  Response failed;
  failed.error = "no internet";
  delivery_.nextFrame(caller, [done = std::move(done), failed] { done(failed); });
}

}  // namespace platform
