#pragma once
// The browser build's network: HEAD requests through the page's fetch(), answered in
// step 2 of a later frame, exactly once, as on the desktop (dropped when the caller reads
// as none by then). Nothing blocks the frame: the page's answer is kept until the next
// frame hands it over.
//
// Implemented:
//   [x] HEAD through fetch(), past the HTTP cache, cookies for the same origin only
//   [x] the time-out in wall-clock time, by a timer that aborts the fetch
//   [x] the status, and the asked-for header as the browser gives it (Headers.get)
//   [x] an info line in the log for each request and each failure
// Not implemented:
//   [ ] a request's own address while a fixed one is set (WebServices always sets one)
//   [ ] seeing a redirect: the browser follows it and gives the final answer
//   [ ] headers another origin does not expose; taking a request whose caller went off
//       the network (its answer is dropped when it comes)
// Differs from the other targets:
//   - CurlHttp answers a redirect with the 3xx itself, keeps the first of repeated headers
//     (the browser joins them with ", "), logs nothing, and says "connection refused" and
//     "request timed out" where this says "no internet: ..." and "timed out after N s"
//   - TLS, proxies and what a cross-origin answer may show are the browser's; an answer it
//     hides fails as "no internet: ..."
//
// A page can read a Date header only from its own origin (other servers hide it unless
// they expose it), so every request goes to one fixed address, the time source's: the
// page's own address by default, or its ?time=URL query when that is on the page's own
// origin (WebServices picks it and ignores any other). The
// browser's HTTP cache is bypassed, and the page's service worker lets HEAD requests and
// that address through to the network.
//
// What fails as on the desktop: no connection ("no internet: ..."), no answer within the
// request's time-out ("timed out after 10 s"), a status outside 200 to 399 ("HTTP status
// 503"). A missing header comes as an empty value, left to the caller to refuse. Each
// request and each failure is logged.
//
// The engine and the log must outlive this; main thread only. Destroying it forgets every
// request still in flight (their answers are then dropped).

#include <map>
#include <string>

#include "platform/services/FrameDelivery.h"
#include "platform/services/Http.h"

namespace platform {

class Log;

class WebHttp final : public Http {
 public:
  WebHttp(Engine& engine, Log& log, std::string fixedUrl);
  ~WebHttp() override;
  WebHttp(const WebHttp&) = delete;
  WebHttp& operator=(const WebHttp&) = delete;

  void head(const Request& request, Ref<Component> caller, Completion done) override;

  // The page's answer to request id (called from the page's JavaScript).
  static void Answered(int id, int status, const char* header, const char* error);

 private:
  struct Pending {
    Ref<Component> caller;
    Completion done;
  };
  void Deliver(int id, Response response);

  FrameDelivery delivery_;
  Log& log_;
  std::string fixedUrl_;
  std::map<int, Pending> pending_;
  int nextId_ = 1;
};

}  // namespace platform
