// The program's settings: read once from the environment, each one the code asks for, and
// listed in the help from the same table.

#include "app/EnvironmentSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "app/CommandLine.h"
#include "platform/services/Settings.h"
#include "reward/RewardSettings.h"

namespace kalameh {
namespace {

TEST(EnvironmentSettingsTest, ReadOnceTakesEverySettingThenTheEnvironmentChangesNothing) {
  for (const auto& entry : EnvironmentSettings::All())
    for (std::string_view name : entry.names) setenv(std::string(name).c_str(), "first", 1);
  EnvironmentSettings::ReadOnce();
  for (const auto& entry : EnvironmentSettings::All())
    for (std::string_view name : entry.names) {
      setenv(std::string(name).c_str(), "later", 1);
      EXPECT_EQ(platform::Settings::Get(name), "first") << name;
    }
  EXPECT_EQ(RewardSettings::TimeServerUrl(), "first");
  platform::Settings::Thaw();
  for (const auto& entry : EnvironmentSettings::All())
    for (std::string_view name : entry.names) unsetenv(std::string(name).c_str());
}

TEST(EnvironmentSettingsTest, TheHelpListsEverySettingAndEachMeaningInItsColumn) {
  const std::string usage = CommandLine::Usage();
  for (const auto& entry : EnvironmentSettings::All())
    for (std::string_view name : entry.names) EXPECT_NE(usage.find(name), std::string::npos) << name;
  std::istringstream lines(EnvironmentSettings::HelpList());
  // Names start in the third column, a meaning's lines below them in the 27th.
  for (std::string line; std::getline(lines, line);) {
    const std::size_t text = line.find_first_not_of(' ');
    EXPECT_TRUE(text == 2 || text == 26) << line;
  }
}

}  // namespace
}  // namespace kalameh
