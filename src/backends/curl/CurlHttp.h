#pragma once
// The desktop network: HEAD requests through libcurl's multi interface, driven a little
// in every frame's step 2 (the engine's Async stage), so the frame never waits for the
// network.
//
// Implemented:
//   [x] HEAD over http and https, TLS peer and host verified, proxies from the environment
//   [x] the time-out as libcurl's total time-out, wall-clock, kept within 1 ms and 24 h
//   [x] the status, and the first value of the asked-for header (any case) of the last
//       response read
//   [x] a request whose caller reads as none taken off the network at the next frame
// Not implemented:
//   [ ] redirects: a 3xx is the answer itself, and counts as success
//   [ ] bodies, cookies, other methods; a log line per request or failure
// Differs from the other targets:
//   - WebHttp: the browser follows redirects, joins a repeated header's values, sends
//     every request to the time source, logs each one, and says "no internet: ..." and
//     "timed out after N s" where this says "connection refused" (or libcurl's message)
//     and "request timed out"
//   - HeadlessHttp reaches no network and times a hang out in the engine's frame time
//
// Each request: at most its time-out in real time from the call (10 s by default), TLS
// certificates and host names verified, redirects not followed (the answer is the
// redirect itself), http and https only, no body read; of the answer only the status and
// the asked-for header are kept. The completion runs in step 2 of a later frame, never
// inside head(), exactly once; a request whose caller reads as none is abandoned, its
// completion never run. Proxies come from the usual environment variables.
//
// Date headers are read by DateText::ParseHttpDate, like every client's.
//
// The engine and the log must outlive this; main thread only. Destroying it abandons
// every request still in flight.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Engine.h"
#include "platform/services/Http.h"
#include "platform/services/Log.h"

namespace platform {

class CurlHttp final : public Http {
 public:
  // fixedUrl, when not empty, is where every request goes instead of its own address
  // (the headless runner's --time-server-url: the game's one kind of request is the
  // time source's).
  CurlHttp(Engine& engine, Log& log, std::string fixedUrl = "");
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  void head(const Request& request, Ref<Component> caller, Completion done) override;

  // Requests asked and not yet answered or abandoned.
  std::size_t pending() const { return transfers_.size(); }

  // One request and what came of it so far (libcurl's side; defined with the work).
  struct Transfer;

 private:
  using Multi = void;  // libcurl's CURLM

  // The engine's Async stage: moves every transfer on, then answers the finished ones.
  void Poll();
  void CollectFinished();
  void DropAbandoned();
  void DeliverReady();

  Engine& engine_;
  Log& log_;
  std::string fixedUrl_;
  Multi* multi_ = nullptr;
  int hook_ = 0;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform
