#pragma once
// HTTP client: a HEAD request with a time-out, answered on the main thread.
//
// The completion runs in step 2 of a later frame (never inside head()), on the main
// thread, exactly once: when the answer came, when the connection failed, or when the
// time-out passed, whichever is first. It is dropped unanswered when the caller reads
// as none by then (freed after its destroy, or a none Ref from the start), so it may
// use the caller freely. Nothing blocks the frame meanwhile.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/services/DateText.h"

namespace platform {

class Http {
 public:
  struct Request {
    std::string url;
    double timeoutSeconds = 10;  // real time
    std::string header;          // the response header whose value the answer carries (any case)
  };
  struct Response {
    bool success = false;  // an answer came, with a status from 200 to 399
    int status = 0;        // the answer's status; 0 when none came
    std::string header;    // the asked-for header's value; empty when absent
    std::string error;     // why it failed ("connection refused", "HTTP status 503"); empty on success
  };
  using Completion = std::function<void(const Response&)>;

  virtual ~Http() = default;
  virtual void head(const Request& request, Ref<Component> caller, Completion done) = 0;

  // A Date header's value as an instant; none when it names no date. Every client reads
  // it with DateText::ParseHttpDate, so the desktop and the runner take the same dates.
  std::optional<UtcTime> parseDate(std::string_view value) const { return DateText::ParseHttpDate(value); }
};

}  // namespace platform
