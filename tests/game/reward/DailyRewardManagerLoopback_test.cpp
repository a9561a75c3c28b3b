// The claim through the desktop network client, against a small HTTP server on
// 127.0.0.1: the real request, the real Date header, the real failure.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "RewardFixture.h"
#include "backends/curl/CurlHttp.h"
#include "support/LoopbackServer.h"

namespace kalameh::test {
namespace {

class DailyRewardLoopbackTest : public RewardFixture {
 protected:
  void SetUp() override {
    // Loopback must never go through a proxy of the machine's environment.
    ::setenv("no_proxy", "127.0.0.1,localhost", 1);
    ::setenv("NO_PROXY", "127.0.0.1,localhost", 1);
    RewardFixture::SetUp();
    services.bundle().http = std::make_unique<platform::CurlHttp>(engine, *services.bundle().log);
  }
  void TearDown() override {
    RewardFixture::TearDown();
    // The client lets go of its kept-alive connection before the server stops, so the
    // server need not wait for it to time out.
    services.bundle().http.reset();
  }
  // A claim against the address; frames run in real time until the check is over.
  void ClaimFrom(const std::string& url) {
    manager().timeServerUrl = url;
    manager().ClaimReward();
    const auto start = std::chrono::steady_clock::now();
    while (manager().checkingServerTime && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
      engine.Step(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(manager().checkingServerTime) << "no answer from " << url;
  }

  LoopbackServer time;
};

TEST_F(DailyRewardLoopbackTest, TheServersDateGrantsAndAnErrorStatusShowsNoInternetAndStoresNothing) {
  time.server().Get("/", [](const httplib::Request&, httplib::Response& res) {
    res.set_header("Date", "Tue, 22 Dec 2026 20:30:00 GMT");
  });
  time.server().Get("/broken", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_header("Date", "Wed, 23 Dec 2026 20:30:00 GMT");
  });

  ClaimFrom(time.url("/"));
  EXPECT_EQ(emtiyazmanager::emtiyaz, 30);
  EXPECT_EQ(prefs().GetString(DailyRewardManager::LAST_CLAIM_DATE_KEY, ""), "2026-12-23");
  Run(1.5);
  EXPECT_EQ(prefs().GetInt(DailyRewardManager::CURRENT_DAY_KEY, -1), 1);

  const auto before = prefs().Entries();
  ClaimFrom(time.url("/broken"));
  engine.RunFrames(1);
  EXPECT_TRUE(shown("Canvas/NoInternet"));
  EXPECT_EQ(prefs().Entries(), before);
  EXPECT_EQ(emtiyazmanager::emtiyaz, 30);
  EXPECT_TRUE(claimPressable());

  // The same reward date again, from the server: turned away.
  manager().HideMessages();
  ClaimFrom(time.url("/"));
  EXPECT_TRUE(shown("Canvas/NotRewardTime"));
  EXPECT_EQ(emtiyazmanager::emtiyaz, 30);
}

TEST_F(DailyRewardLoopbackTest, AServerDateThatNamesNoRealDayPaysNothingAndAnIsoDateIsRead) {
  struct Case {
    const char* path;
    std::string date;
  };
  const Case refused[] = {
      {"/far", "Sun, 06 Nov 99999 08:49:37 GMT"},
      {"/drowned", "Tue, 22 Dec 2026 20:30:00 GMT" + std::string(90000, '7')},
      {"/weekday", "Wed, 22 Dec 2026 10:00:00 GMT"},
  };
  for (const Case& c : refused)
    time.server().Get(c.path, [date = c.date](const httplib::Request&, httplib::Response& res) { res.set_header("Date", date); });
  time.server().Get("/iso", [](const httplib::Request&, httplib::Response& res) {
    res.set_header("Date", "2026-12-22T23:59:00+03:30");
  });
  const auto before = prefs().Entries();
  for (const Case& c : refused) {
    SCOPED_TRACE(c.path);
    manager().HideMessages();
    ClaimFrom(time.url(c.path));
    EXPECT_TRUE(shown("Canvas/NoInternet"));
    EXPECT_EQ(prefs().Entries(), before);
    EXPECT_EQ(emtiyazmanager::emtiyaz, 20);
  }
  manager().HideMessages();
  ClaimFrom(time.url("/iso"));
  EXPECT_EQ(emtiyazmanager::emtiyaz, 30);
  EXPECT_EQ(prefs().GetString(DailyRewardManager::LAST_CLAIM_DATE_KEY, ""), "2026-12-22");
}

}  // namespace
}  // namespace kalameh::test
