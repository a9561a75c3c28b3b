/*
 * Sends HEAD requests through one libcurl multi handle without blocking the game, driven by a hook
 * in the engine's Async stage. head() only builds a transfer and queues it, even one that could
 * not start, so a completion never runs inside the call that asked. Each Poll() then drops
 * transfers whose caller is gone, lets curl move the rest on, turns finished ones into responses
 * and hands those out. The transfer list is the state these steps share, so their order matters.
 */
#include "backends/curl/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <utility>

namespace platform {

// One request from head() to its completion. Curl holds raw pointers to this object and its error
// buffer, so it must keep its address: the lists move the unique_ptr, not the transfer.
struct CurlHttp::Transfer {
  CURL* easy = nullptr;
  Ref<Component> caller;
  Completion done;
  std::uint64_t askedInFrame = 0;
  std::string headerName;
  std::string headerValue;
  bool headerSeen = false;
  char error[CURL_ERROR_SIZE] = {};
  std::optional<Response> result;  // set once the transfer ended

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }
};

namespace {

// A day, 86,400,000 ms, which still fits a 32-bit long.
constexpr long kLongestTimeoutMs = 24L * 60 * 60 * 1000;

CURLM* AsMulti(void* multi) { return static_cast<CURLM*>(multi); }

bool SameName(std::string_view a, std::string_view b) {
  // Header names ignore case ("date" matches "Date"). The four-iterator form is false for
  // different lengths, and tolower needs the unsigned cast for bytes above 127.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

std::string_view Trim(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Keeps the first value of the asked-for header of the last response curl read (a
// "100 Continue" or a proxy's answer comes before the real one).
std::size_t OnHeaderLine(char* data, std::size_t size, std::size_t count, void* user) {
  auto& t = *static_cast<CurlHttp::Transfer*>(user);
  const std::string_view line(data, size * count);
  // A status line begins a new response, so what an earlier one left is forgotten: after "100
  // Continue", the final answer's headers start from nothing.
  if (line.starts_with("HTTP/")) {
    t.headerSeen = false;
    t.headerValue.clear();
  } else if (const auto colon = line.find(':'); colon != std::string_view::npos && !t.headerSeen &&
                                                 SameName(Trim(line.substr(0, colon)), t.headerName)) {
    // Only the first colon splits the line, so a value such as "10:20:30" keeps its own.
    t.headerValue = std::string(Trim(line.substr(colon + 1)));
    t.headerSeen = true;
  }
  // Any other count would make curl abort the transfer.
  return size * count;
}

long TimeoutMs(double seconds) {
  // Curl takes 0 as no timeout at all, so the shortest wait is 1 ms.
  if (!(seconds > 0)) return 1;  // not a positive number (or NaN): it passes at once
  // Rounds up before clamping: 2.5 s gives 2500, 0.0004 s gives 1, and infinity gives the one-day
  // limit.
  return static_cast<long>(std::clamp(std::ceil(seconds * 1000), 1.0, double(kLongestTimeoutMs)));
}

Http::Response Failure(std::string error) {
  Http::Response r;
  r.error = std::move(error);
  return r;
}

std::string WhyFailed(CURLcode code, const char* detail) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return "request timed out";
    case CURLE_COULDNT_CONNECT: return "connection refused";
    default: return *detail ? std::string(detail) : curl_easy_strerror(code);
  }
}

Http::Response ResponseOf(CurlHttp::Transfer& t, CURLcode code) {
  if (code != CURLE_OK) return Failure(WhyFailed(code, t.error));
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  Http::Response r;
  r.status = static_cast<int>(status);
  // Redirects are not followed, so a 302 counts as an answer, with its own header value. A 404
  // fails, yet its header is still passed on.
  r.success = status >= 200 && status < 400;
  if (!r.success) r.error = "HTTP status " + std::to_string(status);
  r.header = t.headerValue;
  return r;
}

// The easy handle's settings; false, with the reason in the transfer's error, when one
// cannot be applied.
bool Configure(CurlHttp::Transfer& t, const std::string& url, double timeoutSeconds) {
  CURL* e = t.easy;
  // The chain stops at the first refused option. The error buffer comes first so that it is in
  // place for the options after it.
  const bool ok = curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error) == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_NOBODY, 1L) == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, TimeoutMs(timeoutSeconds)) == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_USERAGENT, "kalameh") == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeaderLine) == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_HEADERDATA, &t) == CURLE_OK;
  return ok;
}

}  // namespace

CurlHttp::CurlHttp(Engine& engine, Log& log, std::string fixedUrl)
    : engine_(engine), log_(log), fixedUrl_(std::move(fixedUrl)) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  if (!multi_) log_.error("http: libcurl cannot start; every request fails");
  hook_ = engine_.addStageHook(FrameStage::Async, [this] { Poll(); });
}

CurlHttp::~CurlHttp() {
  // The hook captures this, so it goes first. Handles then leave the multi handle before they are
  // freed, and the global cleanup comes last. Requests still waiting get no completion.
  engine_.removeStageHook(hook_);
  for (auto& t : transfers_)
    if (t->easy && multi_) curl_multi_remove_handle(AsMulti(multi_), t->easy);
  transfers_.clear();
  if (multi_) curl_multi_cleanup(AsMulti(multi_));
  curl_global_cleanup();
}

void CurlHttp::head(const Request& request, Ref<Component> caller, Completion done) {
  auto t = std::make_unique<Transfer>();
  t->caller = std::move(caller);
  t->done = std::move(done);
  t->askedInFrame = engine_.time().frameCount;
  t->headerName = request.header;
  // A non-empty fixed address replaces the one in every request.
  const std::string& url = fixedUrl_.empty() ? request.url : fixedUrl_;
  t->easy = multi_ ? curl_easy_init() : nullptr;
  if (!t->easy) {
    t->result = Failure("the network client cannot start");
  } else if (!Configure(*t, url, request.timeoutSeconds)) {
    t->result = Failure(std::string("the request cannot be made: ") + (t->error[0] ? t->error : "bad settings"));
  } else if (curl_multi_add_handle(AsMulti(multi_), t->easy) != CURLM_OK) {
    t->result = Failure("the request cannot be started");
  }
  transfers_.push_back(std::move(t));
}

void CurlHttp::Poll() {
  DropAbandoned();
  if (multi_) {
    int running = 0;
    curl_multi_perform(AsMulti(multi_), &running);
    CollectFinished();
  }
  DeliverReady();
}

void CurlHttp::DropAbandoned() {
  std::erase_if(transfers_, [this](const std::unique_ptr<Transfer>& t) {
    if (t->caller) return false;
    // A transfer that already has a result has left the multi handle or never joined it.
    if (t->easy && !t->result) curl_multi_remove_handle(AsMulti(multi_), t->easy);
    return true;
  });
}

void CurlHttp::CollectFinished() {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(AsMulti(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [&](const auto& t) { return t->easy == message->easy_handle; });
    if (it == transfers_.end()) continue;
    Transfer& t = **it;
    // Read the result before removing the handle: removal invalidates the message curl returned.
    t.result = ResponseOf(t, message->data.result);
    curl_multi_remove_handle(AsMulti(multi_), t.easy);
  }
}

// Answers what finished, oldest request first. A request asked in this very frame waits
// for the next, so no answer comes in the frame of its question. Completions may ask
// again: the ready ones are taken out before any runs.
void CurlHttp::DeliverReady() {
  const std::uint64_t frame = engine_.time().frameCount;
  std::vector<std::unique_ptr<Transfer>> ready;
  for (auto it = transfers_.begin(); it != transfers_.end();) {
    // A request that fails at once in frame 10 has its result already, but is answered in frame 11
    // at the earliest.
    if ((*it)->result && (*it)->askedInFrame < frame) {
      ready.push_back(std::move(*it));
      it = transfers_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& t : ready)
    if (t->caller && t->done) t->done(*t->result);
}

}  // namespace platform
