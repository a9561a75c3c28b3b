// The desktop network client against small HTTP servers the tests run on 127.0.0.1.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "backends/curl/CurlHttp.h"
#include "backends/scripted/HeadlessLog.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/RawLoopbackServer.h"

namespace kalameh::test {
namespace {

using namespace std::chrono;
using platform::CurlHttp;
using platform::Http;

const char* kDate = "Tue, 22 Dec 2026 20:29:00 GMT";

// Requests are tied to a component, whose destruction drops the answer; this one has no behaviour
// and serves only as that owner.
class Caller : public platform::Component {};

// `Head` starts a request whose callback fills `responses`, and `RunUntilAnswered` steps the
// engine until that list is no longer empty. A test that waits twice must clear the list in
// between, or the second wait returns at once.
class CurlHttpTest : public EngineFixture {
 protected:
  void SetUp() override {
    // Loopback must never go through a proxy of the machine's environment.
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    // libcurl looks for this variable in lower and upper case, so both are set; the last argument
    // replaces a value that is already there.
    setenv("NO_PROXY", "127.0.0.1,localhost", 1);
  }
  Caller& NewCaller() { return engine.CreateObject("caller").AddComponent<Caller>(); }
  // The callback notes the frame in which it ran, so that a test can compare it with the frame of
  // the request. It captures the fixture, which outlives the client each test creates locally.
  void Head(CurlHttp& http, const std::string& url, platform::Ref<platform::Component> caller, double timeout = 10,
            std::string header = "Date") {
    http.head({url, timeout, std::move(header)}, caller, [this](const Http::Response& r) {
      responses.push_back(r);
      answeredInFrame = engine.time().frameCount;
    });
  }
  // Runs frames in real time until an answer came or the limit passed; the longest frame.
  duration<double> RunUntilAnswered(duration<double> limit = seconds(5)) {
    const auto start = steady_clock::now();
    duration<double> longest{0};
    // Reaching the limit is not reported as a failure here, so callers must check the size of
    // `responses` before they index it.
    while (responses.empty() && steady_clock::now() - start < limit) {
      const auto before = steady_clock::now();
      engine.Step(1.0 / 60);
      // Only the step itself is timed. The 5 ms sleep that follows gives the network real time to
      // progress and must not count as a slow frame.
      longest = std::max<duration<double>>(longest, steady_clock::now() - before);
      std::this_thread::sleep_for(milliseconds(5));
    }
    return longest;
  }
  platform::HeadlessLog log;
  std::vector<Http::Response> responses;
  std::uint64_t answeredInFrame = 0;
};

TEST_F(CurlHttpTest, AnAnswerCarriesTheStatusAndTheDateHeaderAndComesInALaterFrame) {
  LoopbackServer s;
  std::atomic<int> heads{0};
  // httplib serves HEAD requests through the handler registered with `Get`, so the method is
  // checked to prove that no body was asked for. The counter is atomic because the handler runs on
  // a server thread.
  s.server().Get("/time", [&](const httplib::Request& req, httplib::Response& res) {
    if (req.method == "HEAD") ++heads;
    res.set_header("Date", kDate);
    res.set_content("a body nobody reads", "text/plain");
  });
  CurlHttp http(engine, log);
  // The name is asked for in lower case while the server sends `Date`, so the lookup has to ignore
  // case.
  Head(http, s.url("/time"), NewCaller(), 10, "date");
  // No frame has run yet, so an entry here could only come from a callback invoked inside `head()`
  // itself.
  EXPECT_TRUE(responses.empty()) << "answered inside head()";
  const std::uint64_t askedIn = engine.time().frameCount;
  RunUntilAnswered();
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_GT(answeredInFrame, askedIn);
  EXPECT_TRUE(responses[0].success);
  EXPECT_EQ(responses[0].status, 200);
  EXPECT_EQ(responses[0].header, kDate);
  EXPECT_EQ(responses[0].error, "");
  EXPECT_EQ(heads.load(), 1);
  EXPECT_EQ(http.pending(), 0u);
}

TEST_F(CurlHttpTest, FailuresAreAnsweredWithTheirReason) {
  LoopbackServer s;
  s.server().Get("/broken", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_header("Date", kDate);
  });
  s.server().Get("/dateless", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
  struct Case {
    const char* name;
    std::string url;
    bool success;
    int status;
    std::string header, error;
  };
  // Success follows the status, not the header: the 500 fails yet still delivers its date, while
  // the 200 without a date succeeds with an empty header. Failures that never got a reply report
  // status 0.
  const Case cases[] = {
      {"a server error", s.url("/broken"), false, 500, kDate, "HTTP status 500"},
      {"no Date header", s.url("/dateless"), true, 200, "", ""},
      {"a refused connection", RawLoopbackServer::RefusingUrl(), false, 0, "", "connection refused"},
      {"a scheme that is not HTTP", "file:///etc/hostname", false, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the previous case's answer would end the wait at once and be checked against
    // the wrong expectations.
    responses.clear();
    CurlHttp http(engine, log);
    Head(http, c.url, NewCaller());
    RunUntilAnswered();
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].success, c.success);
    EXPECT_EQ(responses[0].status, c.status);
    EXPECT_EQ(responses[0].header, c.header);
    // A success must have no error text. A failure must match the text in the table, or, where the
    // table gives none as for the file scheme, merely say something.
    if (c.success) EXPECT_EQ(responses[0].error, "");
    else if (!c.error.empty()) EXPECT_EQ(responses[0].error, c.error);
    else EXPECT_NE(responses[0].error, "");
  }
}

// The 302 itself, with its own Date header, is handed to the caller as the final answer.
TEST_F(CurlHttpTest, ARedirectIsTheAnswerAndIsNotFollowed) {
  LoopbackServer s;
  std::atomic<int> followed{0};
  s.server().Get("/moved", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("/elsewhere");
    res.set_header("Date", kDate);
  });
  s.server().Get("/elsewhere", [&](const httplib::Request&, httplib::Response&) { ++followed; });
  CurlHttp http(engine, log);
  Head(http, s.url("/moved"), NewCaller());
  RunUntilAnswered();
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_EQ(responses[0].status, 302);
  EXPECT_EQ(responses[0].header, kDate);
  // A client that did follow the redirect might reach the server only after the answer was
  // delivered; the pause gives such a request time to be counted.
  std::this_thread::sleep_for(milliseconds(50));
  EXPECT_EQ(followed.load(), 0);
}

TEST_F(CurlHttpTest, AnAnswerForACallerThatWasDestroyedIsDropped) {
  LoopbackServer s;
  s.server().Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_header("Date", kDate); });
  CurlHttp http(engine, log);
  Caller& gone = NewCaller();
  Head(http, s.url("/"), gone);
  // A null reference is treated like a destroyed caller: its request is abandoned too, which the
  // pending count of 0 shows below.
  Head(http, s.url("/"), platform::Ref<platform::Component>());
  engine.Destroy(gone.gameObject());  // gone at the end of the first frame
  engine.RunFrames(2);
  EXPECT_EQ(http.pending(), 0u) << "abandoned requests are still running";
  Head(http, s.url("/"), NewCaller());
  RunUntilAnswered();
  // Only the third request, whose caller is alive, may have added an answer.
  EXPECT_EQ(responses.size(), 1u);
}

TEST_F(CurlHttpTest, TheFixedAddressTakesEveryRequest) {
  LoopbackServer s;
  s.server().Get("/clock", [](const httplib::Request&, httplib::Response& res) { res.set_header("Date", kDate); });
  CurlHttp http(engine, log, s.url("/clock"));
  // Names under `.invalid` are reserved and never resolve, so an answer can only have come from
  // the fixed address given to the constructor.
  Head(http, "https://time.invalid/", NewCaller());
  RunUntilAnswered();
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_EQ(responses[0].header, kDate);
}

TEST_F(CurlHttpTest, ASilentServerTimesOutAfterTenSecondsWhileFramesRunOn) {
  RawLoopbackServer silent;  // takes the connection, never answers
  CurlHttp http(engine, log);
  Head(http, silent.url(), NewCaller());  // the request's default time-out: 10 s
  const auto start = steady_clock::now();
  // The limit of 15 s lies well above the time-out, so the wait ends through the answer and the
  // elapsed time measures the client. The longest frame shows that the waiting did not block the
  // engine.
  const auto longestFrame = RunUntilAnswered(seconds(15));
  const duration<double> took = steady_clock::now() - start;
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_FALSE(responses[0].success);
  EXPECT_EQ(responses[0].error, "request timed out");
  EXPECT_GT(took.count(), 9.9);
  EXPECT_LT(took.count(), 12.5);
  EXPECT_LT(longestFrame.count(), 0.25) << "a frame waited for the network";
}

TEST_F(CurlHttpTest, DatesAreReadInEveryHttpFormAndInCommonOnes) {
  CurlHttp http(engine, log);
  const auto expected = platform::UtcTime{std::chrono::sys_days{2026y / 12 / 22} + 20h + 29min};
  // The texts cover the three HTTP date forms, one without a weekday and one with an offset. In
  // the last, 00:59 on the 23rd minus 4 h 30 min is 20:29 on the 22nd in UTC.
  for (const char* text : {"Tue, 22 Dec 2026 20:29:00 GMT", "Tuesday, 22-Dec-26 20:29:00 GMT",
                           "Tue Dec 22 20:29:00 2026", "22 Dec 2026 20:29:00", "Wed, 23 Dec 2026 00:59:00 +0430"})
    EXPECT_EQ(http.parseDate(text), expected) << text;
  for (const char* text : {"", "not a date", "Tue, 32 Dec 2026 20:29:00 GMT", "22 Dec"})
    EXPECT_EQ(http.parseDate(text), std::nullopt) << text;
}

TEST_F(CurlHttpTest, DatesAreReadByTheSameRulesAsTheRunners) {
  CurlHttp http(engine, log);
  const auto expected = platform::UtcTime{std::chrono::sys_days{2026y / 12 / 22} + 20h + 29min};
  // The offset is subtracted: 23:59 minus 3 h 30 min gives 20:29 UTC.
  EXPECT_EQ(http.parseDate("2026-12-22T23:59:00+03:30"), expected);
  EXPECT_EQ(http.parseDate("12/22/2026 20:29"), expected);
  const std::string drowned = "Tue, 22 Dec 2026 20:29:00 GMT" + std::string(90000, '7');
  // Each text resembles a valid date but must be refused whole: a year of five digits, a weekday
  // that contradicts the date (22 Dec 2026 is a Tuesday), and a good date with 90000 digits after
  // it, which must not be accepted for its beginning.
  for (const std::string& text : {std::string("Sun, 06 Nov 99999 08:49:37 GMT"),
                                  std::string("Wed, 22 Dec 2026 20:29:00 GMT"), drowned})
    EXPECT_EQ(http.parseDate(text), std::nullopt) << text.substr(0, 40);
}

}  // namespace
}  // namespace kalameh::test
