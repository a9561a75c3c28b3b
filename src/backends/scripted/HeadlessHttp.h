#pragma once
// The network of tests and headless runs: each request takes the next scripted answer
// (the runner's `http STATUS [DATE]`, `http refuse`, `http hang`), in the order given.
// A request with no answer waiting is refused. Answers arrive in step 2 of the frame
// after the request; a hung request fails when its time-out has passed, in real time.
// Only the Date header exists; asking for any other header gives an empty value.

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
