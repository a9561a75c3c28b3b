/*
 * Turns a queue of scripted answers into responses. A request is recorded, takes the front answer
 * at once, and has its completion handed to the frame delivery with a ready-made response, so
 * later scripting cannot change it.
 */
#include "backends/scripted/HeadlessHttp.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace platform {

namespace {

// Names of different lengths compare unequal. The casts are needed because tolower is undefined
// for negative char values.
bool SameHeaderName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

Http::Response Failure(std::string error) {
  Http::Response r;
  r.error = std::move(error);
  return r;
}

Http::Response StatusResponse(int status, const std::string& date, const std::string& header) {
  Http::Response r;
  r.status = status;
  // Redirects count as success: 302 succeeds, while 404 fails with the error "HTTP status 404".
  r.success = status >= 200 && status < 400;
  if (!r.success) r.error = "HTTP status " + std::to_string(status);
  // The date is filled in whatever the status, so a failed response can carry it too.
  if (SameHeaderName(header, "Date")) r.header = date;
  return r;
}

}  // namespace

void HeadlessHttp::answerStatus(int status, std::string date) {
  answers_.push_back({Answer::Kind::Status, status, std::move(date)});
}

void HeadlessHttp::answerRefuse() { answers_.push_back({Answer::Kind::Refuse, 0, ""}); }

void HeadlessHttp::answerHang() { answers_.push_back({Answer::Kind::Hang, 0, ""}); }

HeadlessHttp::Answer HeadlessHttp::nextAnswer() {
  if (answers_.empty()) return {Answer::Kind::Refuse, 0, ""};
  Answer a = std::move(answers_.front());
  answers_.pop_front();
  return a;
}

void HeadlessHttp::head(const Request& request, Ref<Component> caller, Completion done) {
  requests_.push_back(request);
  const Answer answer = nextAnswer();
  // Calling an empty std::function throws, so a missing completion becomes one that does nothing.
  if (!done) done = [](const Response&) {};
  switch (answer.kind) {
    case Answer::Kind::Status:
      delivery_.nextFrame(caller, [done, r = StatusResponse(answer.status, answer.date, request.header)] { done(r); });
      return;
    case Answer::Kind::Refuse:
      delivery_.nextFrame(caller, [done, r = Failure("connection refused")] { done(r); });
      return;
    case Answer::Kind::Hang:
      // A time-out that is not a positive number passes at once, in the next frame.
      delivery_.afterRealTime(request.timeoutSeconds > 0 ? request.timeoutSeconds : 0, caller, [done, r = Failure("request timed out")] { done(r); });
      return;
  }
}

}  // namespace platform
