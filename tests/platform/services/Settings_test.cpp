// Settings read the environment at every question until the program freezes them; from
// then on the environment changes nothing.

#include "platform/services/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace {

constexpr const char* kName = "KALAMEH_SETTINGS_TEST_VALUE";

class SettingsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Settings::Thaw();
    unsetenv(kName);
  }
};

TEST_F(SettingsTest, BeforeFreezingAVariableSetIsSeenAtOnceAndAnEmptyOneIsSetButEmpty) {
  unsetenv(kName);
  EXPECT_FALSE(Settings::Get(kName));
  setenv(kName, "", 1);
  EXPECT_EQ(Settings::Get(kName), "");
  EXPECT_FALSE(Settings::NonEmpty(kName));
  setenv(kName, "one", 1);
  EXPECT_EQ(Settings::NonEmpty(kName), "one");
}

TEST_F(SettingsTest, FrozenSettingsKeepTheirValuesAndANameNotReadIsNotSet) {
  Settings::Freeze({{kName, "frozen"}});
  setenv(kName, "changed", 1);
  EXPECT_EQ(Settings::Get(kName), "frozen");
  setenv("KALAMEH_SETTINGS_TEST_OTHER", "set", 1);
  EXPECT_FALSE(Settings::Get("KALAMEH_SETTINGS_TEST_OTHER"));
  unsetenv("KALAMEH_SETTINGS_TEST_OTHER");
  Settings::Thaw();
  EXPECT_EQ(Settings::Get(kName), "changed");
}

}  // namespace
}  // namespace platform
