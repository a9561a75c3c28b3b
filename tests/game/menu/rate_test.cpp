// The store links of the main menu.

#include "game/menu/rate.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "game/menu/MenuFixture.h"
#include "game/menu/StoreSettings.h"

namespace kalameh::test {

// Checks that the three store links ask for the right view, log one line when the request fails,
// and take identifiers from the environment only when these are well formed. The set-up loads a
// scene with one link component, and the tests call its methods through the table of method and
// expected link. The intents service records the attempts, including failed ones, and the log
// shows which of them failed.
class RateTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    Scene("start", [](platform::Engine& e) { e.CreateUIObject("Links").AddComponent<rate>(); });
    Load("start");
    Frames();
  }
  void TearDown() override {
    // The environment belongs to the whole process, so an override left set would leak into later
    // tests.
    unsetenv(StoreSettings::kPackageVariable);
    unsetenv(StoreSettings::kDeveloperVariable);
    MenuFixture::TearDown();
  }
  rate& Links() { return *engine.FindObjectOfType<rate>(); }
  std::size_t MissingStoreLines() const {
    std::size_t n = 0;
    // The comparison adds 1 for a matching line and 0 for any other.
    for (const auto& line : LogLines(platform::LogLevel::Info)) n += line == "bazaar or myket nasb nist!";
    return n;
  }

  struct Case {
    void (rate::*open)();
    std::string link;
  };
  const std::vector<Case> cases = {
      {&rate::getRateToGame, std::string("myket://comment?id=") + StoreSettings::kDefaultPackage},
      {&rate::barnamaha, std::string("myket://developer/") + StoreSettings::kDefaultDeveloper},
      {&rate::checkUpdat, std::string("myket://details?id=") + StoreSettings::kDefaultPackage},
  };
};

TEST_F(RateTest, EachLinkOpensTheMyketViewAndLogsNothingWhenAHandlerTakesIt) {
  for (const Case& c : cases) {
    (Links().*c.open)();
    // The list must hold exactly one entry, so a press that tried twice, or an attempt left over
    // from the case before, would fail here.
    EXPECT_EQ(services.intents()->takeAttempts(), std::vector<std::string>{c.link + " -"});
  }
  EXPECT_EQ(MissingStoreLines(), 0u);
}

TEST_F(RateTest, WithoutTheStoreAppEachPressLogsOnceAndChangesNothing) {
  services.intents()->setFailing(true);
  const auto prefsBefore = services.prefs()->Entries();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    (Links().*cases[i].open)();
    EXPECT_EQ(services.intents()->takeAttempts(), std::vector<std::string>{cases[i].link + " -"});
    // The log is not cleared between presses, so the count grows by one with each case.
    EXPECT_EQ(MissingStoreLines(), i + 1);
  }
  EXPECT_EQ(services.prefs()->Entries(), prefsBefore);
  EXPECT_EQ(engine.scenes().activeSceneName(), "start");
  EXPECT_FALSE(engine.scenes().loadPending());
}

TEST_F(RateTest, WithNoIntentsServiceTheLinkCountsAsFailed) {
  // With the service gone no attempt can be recorded, so the log line is the only sign of the
  // failure.
  services.bundle().intents.reset();
  Links().checkUpdat();
  EXPECT_EQ(MissingStoreLines(), 1u);
}

TEST_F(RateTest, TheEnvironmentOverridesTheIdentifiersButNeverWithSomethingThatIsNoIdentifier) {
  // The component is already running when the variables are set, so the links must pick up the
  // values later than its start.
  setenv(StoreSettings::kPackageVariable, "com.example.test_game", 1);
  setenv(StoreSettings::kDeveloperVariable, "maker-7", 1);
  Links().getRateToGame();
  Links().barnamaha();
  EXPECT_EQ(services.intents()->takeAttempts(),
            (std::vector<std::string>{"myket://comment?id=com.example.test_game -", "myket://developer/maker-7 -"}));

  for (const char* bad : {"", "a b", "x&id=evil", "../../etc", "p?q", "\xd9\x85"}) {
    setenv(StoreSettings::kPackageVariable, bad, 1);
    Links().checkUpdat();
    // A refused value falls back to the default package; the link is still opened.
    EXPECT_EQ(services.intents()->takeAttempts(),
              std::vector<std::string>{std::string("myket://details?id=") + StoreSettings::kDefaultPackage + " -"})
        << bad;
  }
  // One warning for each of the six refused values; the two accepted overrides above add none.
  EXPECT_EQ(LogLines(platform::LogLevel::Warning).size(), 6u) << "every refused override is reported";
}

}  // namespace kalameh::test
