#pragma once
// The network of tests and headless runs: each request takes the next scripted answer
// (the runner's `http STATUS [DATE]`, `http refuse`, `http hang`), in the order given.
// A request with no answer waiting is refused. Answers arrive in step 2 of the frame
// after the request; a hung request fails when its time-out has passed, in real time.
// Only the Date header exists; asking for any other header gives an empty value.
//
// Implemented:
//   [x] scripted answers, in order: a status with an optional Date, a refusal, a hang
//   [x] every request kept, oldest first (requests())
// Not implemented:
//   [ ] any network: the url is only recorded
//   [ ] headers other than Date (its name matched in any case): any other comes empty
//   [ ] logging
// Differs from the other targets:
//   - a hang's time-out counts the engine's unscaled frame time (the runner's steps), not
//     the wall clock, so a test waits for none of it
//   - a request with no answer scripted is refused ("connection refused", as CurlHttp says
//     of a closed port); an answer comes in the very next frame, not when a server replies

#include <deque>
#include <string>
#include <vector>

#include "platform/services/FrameDelivery.h"
#include "platform/services/Http.h"

namespace platform {

class HeadlessHttp final : public Http {
 public:
  explicit HeadlessHttp(Engine& engine) : delivery_(engine) {}

  // The next answer: this status, with this Date header value (empty: no Date header).
  void answerStatus(int status, std::string date = "");
  // The next answer: the connection is refused.
  void answerRefuse();
  // The next answer: none, until the request's time-out passes.
  void answerHang();
  std::size_t answersWaiting() const { return answers_.size(); }

  // Every request so far, oldest first.
  const std::vector<Request>& requests() const { return requests_; }

  void head(const Request& request, Ref<Component> caller, Completion done) override;

 private:
  struct Answer {
    enum class Kind { Status, Refuse, Hang } kind;
    int status = 0;
    std::string date;
  };
  Answer nextAnswer();

  FrameDelivery delivery_;
  std::deque<Answer> answers_;
  std::vector<Request> requests_;
};

}  // namespace platform
