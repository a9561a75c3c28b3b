/*
 * Logs the refused link, adding the package in brackets only when one is named, and answers false.
 */
#include "platform/web/WebIntents.h"

#include "platform/services/Log.h"

namespace platform {

bool WebIntents::startView(const std::string& uri, const std::string& package) {
  log_.info("intents: links do not open in the browser build yet: " + uri + (package.empty() ? "" : " (" + package + ")"));
  return false;
}

}  // namespace platform
