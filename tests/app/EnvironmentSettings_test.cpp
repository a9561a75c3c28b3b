// The program's settings: read once from the environment, each one the code asks for, and
// listed in the help from the same table.

#include "app/EnvironmentSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "platform/services/Settings.h"
#include "game/reward/RewardSettings.h"

namespace kalameh {
namespace {

// Every listed setting's name with the value the environment gave the test run, put back
// at the end so that the tests after this one see what they were given.
class SavedEnvironment {
 public:
  SavedEnvironment() {
    for (const auto& entry : EnvironmentSettings::All())
      for (std::string_view name : entry.names) {
        const char* value = std::getenv(std::string(name).c_str());
        saved_[std::string(name)] = value ? std::optional<std::string>(value) : std::nullopt;
      }
  }
  ~SavedEnvironment() {
    platform::Settings::Thaw();
    for (const auto& [name, value] : saved_)
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
  }
  const std::map<std::string, std::optional<std::string>>& names() const { return saved_; }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(EnvironmentSettingsTest, ReadOnceTakesEverySettingThenTheEnvironmentChangesNothing) {
  SavedEnvironment saved;
  for (const auto& [name, value] : saved.names()) setenv(name.c_str(), "first", 1);
  EnvironmentSettings::ReadOnce();
  for (const auto& [name, value] : saved.names()) {
    setenv(name.c_str(), "later", 1);
    EXPECT_EQ(platform::Settings::Get(name), "first") << name;
  }
  EXPECT_EQ(RewardSettings::TimeServerUrl(), "first");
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
