// The headless bundle: installed in the engine, typed access, and swapping a service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backends/scripted/HeadlessServices.h"
#include "support/EngineFixture.h"

namespace kalameh::test {
namespace {

using platform::HeadlessLog;
using platform::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs the service bundle against the fixture's engine: constructing HeadlessServices installs it,
// and the end of its scope takes it out again.
class HeadlessServicesTest : public EngineFixture {};

TEST_F(HeadlessServicesTest, TheEngineLogsIntoTheCapturedLogWhileTheBundleIsInstalled) {
  {
    platform::HeadlessServices services(engine);
    ASSERT_TRUE(engine.hasServices());
    engine.log().info("a");
    engine.services().log->error("b");
    // Both routes, engine.log() and the installed log itself, feed one list in call order, and
    // take() empties it.
    EXPECT_THAT(services.log()->take(), ElementsAre(HeadlessLog::Line{LogLevel::Info, "a"},
                                                    HeadlessLog::Line{LogLevel::Error, "b"}));
    EXPECT_THAT(services.log()->lines(), IsEmpty());
  }
  EXPECT_FALSE(engine.hasServices());
}

TEST_F(HeadlessServicesTest, ATypedAccessorGivesNothingOnceAnotherImplementationTookItsPlace) {
  platform::HeadlessServices services(engine);
  ASSERT_NE(services.prefs(), nullptr);
  // StderrLog is not the headless log, so log() gives null from here on while prefs() still works;
  // check for null after a swap.
  services.bundle().log = std::make_unique<platform::StderrLog>();
  EXPECT_EQ(services.log(), nullptr);
  EXPECT_NE(services.prefs(), nullptr);
}

}  // namespace
}  // namespace kalameh::test
