// The game builds on a machine that has none of the test packages: a scratch tree is
// configured with exactly the options scripts/play gives, while pkg-config cannot see
// cpp-httplib (a package only scripts/test installs), and one small target is built. With
// the tests asked for, the same machine stops at configuration, naming what to install.
//
// cpp-httplib is hidden by pointing PKG_CONFIG_LIBDIR at a folder of links to every other
// .pc file of the system's search path (PKG_CONFIG_PATH only adds folders).

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunProcess.h"
#include "support/TempFolder.h"

namespace kalameh::test {
namespace {

namespace fs = std::filesystem;

// The folders pkg-config searches by default, from its own answer.
std::vector<fs::path> PkgConfigFolders() {
  const ProcessResult r = RunWithScript("/usr/bin/pkg-config", {"--variable", "pc_path", "pkg-config"}, "");
  std::vector<fs::path> folders;
  std::string line = r.out.substr(0, r.out.find('\n'));
  std::istringstream parts(line);
  for (std::string folder; std::getline(parts, folder, ':');)
    if (!folder.empty()) folders.emplace_back(folder);
  return folders;
}

// Links every .pc file pkg-config would find into `into`, but the hidden one; returns how
// many were linked and whether the hidden one was there to hide.
struct Hidden {
  int linked = 0;
  bool found = false;
};
Hidden LinkAllBut(const fs::path& into, const std::string& hidden) {
  Hidden h;
  fs::create_directories(into);
  for (const fs::path& folder : PkgConfigFolders()) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      const std::string name = entry.path().filename().string();
      if (entry.path().extension() != ".pc" || fs::exists(into / name)) continue;
      if (name == hidden) {
        h.found = true;
        continue;
      }
      fs::create_symlink(entry.path(), into / name);
      ++h.linked;
    }
  }
  return h;
}

class PlayWithoutTestPackagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const Hidden h = LinkAllBut(folder_ / "pkgconfig", "cpp-httplib.pc");
    ASSERT_GT(h.linked, 0) << "pkg-config names no folder of .pc files";
    // Without cpp-httplib installed there is nothing to hide, and the test would prove nothing.
    ASSERT_TRUE(h.found) << "cpp-httplib.pc is not installed: scripts/test installs libcpp-httplib-dev";
  }

  // Configures the scratch tree as scripts/play does (its options come from scripts/lib.sh),
  // plus `extra`, then builds `target` when given.
  ProcessResult Configure(const std::string& extra, const std::string& target) {
    const std::string root = fs::path(ContentDir()).parent_path().string();
    const std::string tree = (folder_ / "tree").string();
    std::string script = "set -e; source '" + root + "/scripts/lib.sh'; cmake -S '" + root + "' -B '" + tree +
                         "' \"${NORMAL_OPTIONS[@]}\" " + extra;
    if (!target.empty()) script += " && cmake --build '" + tree + "' -j 2 --target " + target;
    return RunWithScript("/usr/bin/env", {"PKG_CONFIG_LIBDIR=" + (folder_ / "pkgconfig").string(), "bash", "-c", script},
                         "");
  }

  TempFolder folder_{"play-no-test-packages"};
};

TEST_F(PlayWithoutTestPackagesTest, TheGameConfiguresAndBuildsAsScriptsPlayAsks) {
  const ProcessResult r = Configure("", "kalameh_emojistrings");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(r.err.find("CMake Error"), std::string::npos) << r.err;
}

TEST_F(PlayWithoutTestPackagesTest, AskingForTheTestsNamesTheMissingPackageFirst) {
  const ProcessResult r = Configure("-DKALAMEH_TESTS=ON", "");
  EXPECT_NE(r.exitCode, 0) << r.out << r.err;
  // The first line of the error output names the Debian package and who installs it.
  const std::string first = r.err.substr(0, r.err.find('\n'));
  EXPECT_NE(first.find("libcpp-httplib-dev"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("scripts/test installs"), std::string::npos) << r.err;
  // Only the hidden package is missing on this machine.
  EXPECT_EQ(first.find("libgtest-dev"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace kalameh::test
