/*
 * Carries HEAD requests to the page's fetch() and their answers back. head() files the caller and
 * completion under a new id and passes the id to JavaScript, which returns it through
 * kalameh_http_answered. Answered() builds the Response, and Deliver() matches it to its pending
 * entry and queues the completion for a later frame.
 */
#include "backends/web/WebHttp.h"

#include <emscripten/emscripten.h>

#include <utility>

#include "platform/services/Log.h"

namespace {

platform::WebHttp* live = nullptr;  // the one client answers go to; none after it is gone

}  // namespace

// Sends a HEAD request from the page and calls kalameh_http_answered with what came of it.
// The AbortController ends a request that outlives its time-out.
EM_JS(void, kalameh_fetch_head, (int id, const char* url, const char* header, double timeoutMs), {
  const target = UTF8ToString(url);
  const name = UTF8ToString(header);
  const answer = (status, value, error) =>
      ccall('kalameh_http_answered', null, ['number', 'number', 'string', 'string'], [id, status, value, error]);
  const abort = new AbortController();
  let timedOut = false;
  const timer = setTimeout(() => { timedOut = true; abort.abort(); }, timeoutMs);
  fetch(target, {method: 'HEAD', cache: 'no-store', credentials: 'same-origin', signal: abort.signal})
      .then((r) => {
        clearTimeout(timer);
        const value = name ? (r.headers.get(name) || "") : "";
        const ok = r.status >= 200 && r.status <= 399;
        answer(r.status, value, ok ? "" : 'HTTP status ' + r.status);
      })
      .catch((e) => {
        clearTimeout(timer);
        answer(0, "", timedOut ? 'timed out after ' + (timeoutMs / 1000) + ' s'
                               : 'no internet: ' + (e && e.message ? e.message : String(e)));
      });
});

// JavaScript finds this by name through ccall: extern "C" keeps the name unmangled, and KEEPALIVE
// stops the linker from dropping a function no C++ code calls.
extern "C" EMSCRIPTEN_KEEPALIVE void kalameh_http_answered(int id, int status, const char* header, const char* error) {
  platform::WebHttp::Answered(id, status, header, error);
}

namespace platform {

WebHttp::WebHttp(Engine& engine, Log& log, std::string fixedUrl)
    : delivery_(engine), log_(log), fixedUrl_(std::move(fixedUrl)) {
  live = this;
}

WebHttp::~WebHttp() {
  // Cleared only when it still points here, so destroying an older client does not cut off a newer
  // one.
  if (live == this) live = nullptr;
}

void WebHttp::head(const Request& request, Ref<Component> caller, Completion done) {
  const std::string& url = fixedUrl_.empty() ? request.url : fixedUrl_;
  log_.info("http: HEAD " + url);
  const int id = nextId_++;
  // Filed before the page is called, so the answer finds its entry however soon it comes.
  pending_[id] = Pending{caller, std::move(done)};
  kalameh_fetch_head(id, url.c_str(), request.header.c_str(), request.timeoutSeconds * 1000);
}

void WebHttp::Answered(int id, int status, const char* header, const char* error) {
  if (!live) return;
  Response response;
  response.status = status;
  response.header = header ? header : "";
  response.error = error ? error : "";
  // The error text decides, not the status: a 503 arrives with "HTTP status 503" and fails with
  // its status kept, while a time-out fails with status 0.
  response.success = response.error.empty();
  live->Deliver(id, std::move(response));
}

void WebHttp::Deliver(int id, Response response) {
  auto found = pending_.find(id);
  if (found == pending_.end()) return;
  // Moved out before the erase, which destroys the entry; with the id gone, a second answer to it
  // would be ignored.
  Pending request = std::move(found->second);
  pending_.erase(found);
  if (!response.success) log_.info("http: " + response.error);
  if (!request.done) return;
  // The lambda owns the completion and the response, because both locals are gone by the time it
  // runs.
  delivery_.nextFrame(request.caller, [done = std::move(request.done), response = std::move(response)] { done(response); });
}

}  // namespace platform
