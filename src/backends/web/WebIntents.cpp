#include "backends/web/WebIntents.h"

#include <emscripten/emscripten.h>

#include "platform/services/Log.h"

// Follows uri as a link from the page; 0 when the browser refuses it. Only an app's
// scheme or a web address: a javascript: or data: URI would run in the page.
EM_JS(int, kalameh_open_link, (const char* text), {
  const uri = UTF8ToString(text);
  if (!/^(bazaar|myket|market|https?):/i.test(uri)) return 0;
  if (navigator.userActivation && !navigator.userActivation.isActive) return 0;
  try {
    const link = document.createElement('a');
    link.href = uri;
    link.rel = 'noopener';
    link.click();
    return 1;
  } catch (e) {
    return 0;
  }
});

namespace platform {

bool WebIntents::startView(const std::string& uri, const std::string& package) {
  const std::string what = uri + (package.empty() ? "" : " (" + package + ")");
  if (kalameh_open_link(uri.c_str()) != 0) {
    log_.info("intents: handed to the browser: " + what);
    return true;
  }
  log_.info("intents: the browser does not open " + what);
  return false;
}

}  // namespace platform
