// Store links in headless runs: recorded always, failing only when told to.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backends/scripted/HeadlessIntents.h"

namespace kalameh::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Takes one recorder through a success, a forced failure and another success, then drains it: the
// switch changes what startView returns, not whether the attempt is recorded.
TEST(HeadlessIntentsTest, EveryAttemptIsRecordedAndFailsOnlyWhileToldToFail) {
  platform::HeadlessIntents intents;
  EXPECT_TRUE(intents.startView("myket://comment?id=game", ""));
  intents.setFailing(true);
  EXPECT_FALSE(intents.startView("bazaar://details?id=sibling", "com.farsitel.bazaar"));
  intents.setFailing(false);
  EXPECT_TRUE(intents.startView("myket://developer/maker", ""));
  // Each entry is link, space, package, with - for an empty package. Taking empties the list, so
  // attempts() is checked afterwards.
  EXPECT_THAT(intents.takeAttempts(), ElementsAre("myket://comment?id=game -",
                                                  "bazaar://details?id=sibling com.farsitel.bazaar",
                                                  "myket://developer/maker -"));
  EXPECT_THAT(intents.attempts(), IsEmpty());
}

}  // namespace
}  // namespace kalameh::test
