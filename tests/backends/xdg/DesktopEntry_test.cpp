// Finding and reading the desktop entry of a link's handler.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "backends/xdg/DesktopEntry.h"
#include "support/TempFolder.h"

namespace kalameh::test {
namespace {

using platform::DesktopEntry;
using ::testing::ElementsAre;

// Points the two XDG variables at a temporary tree, so lookups never reach the entries installed
// on the machine. The environment belongs to the whole process, hence the restoring in TearDown.
class DesktopEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS"})
      if (const char* old = std::getenv(name)) saved_[name] = old;
    // setenv copies its value, so the temporary strings may end with the statement.
    setenv("XDG_DATA_HOME", (root / "user").c_str(), 1);
    setenv("XDG_DATA_DIRS", ((root / "first").string() + ":" + (root / "second").string()).c_str(), 1);
  }
  void TearDown() override {
    for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS"})
      saved_.count(name) ? setenv(name, saved_[name].c_str(), 1) : unsetenv(name);
  }
  std::filesystem::path Write(const std::filesystem::path& relative, const std::string& text) {
    const auto file = root / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    return file;
  }
  TempFolder root;
  // A name missing here was unset before the test, and TearDown unsets it again instead of leaving
  // it empty.
  std::map<std::string, std::string> saved_;
};

TEST_F(DesktopEntryTest, AnIdIsFoundInTheUserFolderFirstThenTheSystemFoldersAndInPrefixFolders) {
  const auto user = Write("user/applications/ir.store.desktop", "[Desktop Entry]\nExec=a\n");
  Write("first/applications/ir.store.desktop", "[Desktop Entry]\nExec=b\n");
  const auto nested = Write("second/applications/ir/market.desktop", "[Desktop Entry]\nExec=c\n");
  EXPECT_EQ(DesktopEntry::Locate("ir.store.desktop"), user);
  // A dash in an identifier can stand for a folder: ir-market.desktop is found as
  // ir/market.desktop, here in the last folder searched.
  EXPECT_EQ(DesktopEntry::Locate("ir-market.desktop"), nested);
  EXPECT_EQ(DesktopEntry::Locate("absent.desktop"), std::nullopt);
}

TEST_F(DesktopEntryTest, AnIdThatIsNoPlainFileNameIsRefused) {
  // These files really exist, so joining "../secret.desktop" to the applications folder would find
  // one. "store" exists too and is refused for lacking the .desktop ending.
  Write("user/secret.desktop", "[Desktop Entry]\nExec=x\n");
  Write("user/applications/store", "[Desktop Entry]\nExec=x\n");
  for (const char* id : {"../secret.desktop", "a/../../secret.desktop", ".desktop", "store", ""})
    EXPECT_EQ(DesktopEntry::Locate(id), std::nullopt) << id;
}

TEST_F(DesktopEntryTest, OnlyTheMainGroupsExecIsReadWithItsEscapesUndone) {
  // Exec lines stand before and after the main group, so taking the first or the last one would
  // both fail; Name[fa] must not replace Name.
  const auto file = Write("user/applications/s.desktop",
                          "[Desktop Action New]\nExec=wrong\n[Desktop Entry]\nName=My Store\nName[fa]=x\n"
                          "Exec=my\\sstore --tab\\t%u\n[Other]\nExec=wrong too\n");
  const auto entry = DesktopEntry::Load(file);
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->name(), "My Store");
  // The escapes are undone before the split into words, so \s and \t separate arguments, and %u
  // becomes the link.
  EXPECT_THAT(*entry->CommandFor("myket://x"), ElementsAre("my", "store", "--tab", "myket://x"));
  // An entry without an Exec line does not load at all.
  EXPECT_EQ(DesktopEntry::Load(Write("user/applications/none.desktop", "[Desktop Entry]\nName=x\n")), std::nullopt);
}

}  // namespace
}  // namespace kalameh::test
