// Which application the desktop chose for a link's scheme.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "backends/xdg/MimeApps.h"
#include "support/TempFolder.h"

namespace kalameh::test {
namespace {

using platform::MimeApps;

constexpr const char* kType = "x-scheme-handler/myket";

class MimeAppsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Set("XDG_CONFIG_HOME", root / "config");
    Set("XDG_CONFIG_DIRS", root / "etc");
    Set("XDG_DATA_HOME", root / "user");
    Set("XDG_DATA_DIRS", root / "system");
    // Two desktop names, in order of preference; their lower-case forms name the lists
    // "test-mimeapps.list" and "other-mimeapps.list" that the tests write.
    Set("XDG_CURRENT_DESKTOP", "Test:Other");
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  }
  void Set(const char* name, const std::filesystem::path& value) {
    const char* old = std::getenv(name);
    // The old value is saved on every call, so set a name once per test: a second call would save
    // the test's own value.
    saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    setenv(name, value.c_str(), 1);
  }
  void Write(const std::filesystem::path& relative, const std::string& text) {
    std::filesystem::create_directories((root / relative).parent_path());
    // Appending lets a test add to a list it has already written; a second Write to the same path
    // does not replace the first.
    std::ofstream(root / relative, std::ios::app) << text;
  }
  // An installed application: its entry, with an Exec, in the system folder.
  void Install(const std::string& id, const std::string& mimeTypes = "") {
    // The Exec line matters: an entry without one is passed over, as the "noexec.desktop" case
    // shows.
    Write("system/applications/" + id, "[Desktop Entry]\nExec=app %u\nMimeType=" + mimeTypes + "\n");
  }
  TempFolder root;
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(MimeAppsTest, TheUsersChoiceComesBeforeTheSystemsAndTheDesktopsOwnListFirst) {
  for (const char* id : {"user.desktop", "system.desktop", "desk.desktop", "etc.desktop"}) Install(id);
  // Lists are added from the weakest to the strongest, and each answer must change although the
  // earlier lists are still there.
  Write("system/applications/mimeapps.list", std::string("[Default Applications]\n") + kType + "=system.desktop\n");
  Write("etc/mimeapps.list", std::string("[Default Applications]\n") + kType + "=etc.desktop\n");
  EXPECT_EQ(MimeApps::DefaultFor(kType), "etc.desktop");
  // The added association comes first in the file but is not a default, so "system.desktop" must
  // not win. The semicolon after "user.desktop" is not part of the id.
  Write("config/mimeapps.list", std::string("[Added Associations]\n") + kType + "=system.desktop\n"
                                "[Default Applications]\n" + kType + "=user.desktop;\n");
  EXPECT_EQ(MimeApps::DefaultFor(kType), "user.desktop");
  Write("config/test-mimeapps.list", std::string("[Default Applications]\n") + kType + "=desk.desktop\n");
  EXPECT_EQ(MimeApps::DefaultFor(kType), "desk.desktop");
}

TEST_F(MimeAppsTest, AnApplicationNamedButNotInstalledIsPassedOver) {
  Install("second.desktop");
  Write("config/mimeapps.list", std::string("[Default Applications]\n") + kType + "=gone.desktop;second.desktop;\n");
  EXPECT_EQ(MimeApps::DefaultFor(kType), "second.desktop");
  // This entry exists but has no Exec, so being named in a desktop's own list does not help it and
  // the search goes on to "second.desktop".
  Write("system/applications/noexec.desktop", "[Desktop Entry]\nName=x\n");
  Write("config/other-mimeapps.list", std::string("[Default Applications]\n") + kType + "=noexec.desktop\n");
  EXPECT_EQ(MimeApps::DefaultFor(kType), "second.desktop");
}

TEST_F(MimeAppsTest, WithoutAChoiceAnyApplicationThatHandlesTheTypeServes) {
  EXPECT_EQ(MimeApps::DefaultFor(kType), std::nullopt);
  // An entry in a subfolder gets an id with the slash turned into a hyphen:
  // "vendor/market.desktop" is found as "vendor-market.desktop".
  Install("vendor/market.desktop", std::string("text/plain;") + kType + ";");
  EXPECT_EQ(MimeApps::DefaultFor(kType), "vendor-market.desktop");
  // It declares no types of its own, so only the cache written next can lead to it, and the cache
  // then beats the type declared by the vendor's entry.
  Install("cached.desktop");
  Write("system/applications/mimeinfo.cache", std::string("[MIME Cache]\n") + kType + "=cached.desktop;\n");
  EXPECT_EQ(MimeApps::DefaultFor(kType), "cached.desktop");
  Install("old.desktop");
  // The older defaults list names a choice, so it comes before the cache, which only tells what
  // can handle the type.
  Write("system/applications/defaults.list", std::string("[Default Applications]\n") + kType + "=old.desktop\n");
  EXPECT_EQ(MimeApps::DefaultFor(kType), "old.desktop");
  // None of the lists or entries mentions this type, so the applications installed for the other
  // one must not be offered.
  EXPECT_EQ(MimeApps::DefaultFor("x-scheme-handler/bazaar"), std::nullopt);
}

}  // namespace
}  // namespace kalameh::test
