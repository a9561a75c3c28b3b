// The game's binary as a newcomer first meets it: --help and --version answer and exit,
// an unknown option is refused with the usage, and with no display the desktop game
// says so at once instead of running where nobody sees it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/CommandLine.h"
#include "support/RunProcess.h"
#include "support/TempFolder.h"

namespace kalameh::test {
namespace {

// The version CMake's project() gives, read from the top-level CMakeLists.txt.
std::string ProjectVersion() {
  std::ifstream in(std::filesystem::path(ContentDir()).parent_path() / "CMakeLists.txt");
  std::ostringstream text;
  text << in.rdbuf();
  std::smatch m;
  const std::string s = text.str();
  return std::regex_search(s, m, std::regex(R"(project\(kalameh\s+VERSION\s+([0-9]+\.[0-9]+\.[0-9]+))")) ? m[1].str()
                                                                                                      : "";
}

// The game with no display and no video driver asked for, as over ssh; its saves go to
// a folder of its own, removed afterwards.
ProcessResult RunWithoutDisplay(const std::vector<std::string>& extra = {}) {
  namespace fs = std::filesystem;
  const TempFolder folder("nodisplay");
  const fs::path& data = folder.path();
  std::vector<std::string> args = {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                                   "XDG_DATA_HOME=" + data.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  args.push_back(GameBinary());
  return RunWithScript("/usr/bin/env", args, "");
}

TEST(CommandLineTest, HelpPrintsTheUsageAndVersionTheProjectsVersion) {
  for (const char* help : {"--help", "-h"}) {
    const ProcessResult r = RunWithScript(GameBinary(), {help}, "");
    EXPECT_EQ(r.exitCode, 0) << help;
    EXPECT_EQ(r.out, CommandLine::Usage());
    EXPECT_EQ(r.err, "");
  }
  for (const char* part : {"--headless", "--data-dir", "--seed", "--clock", "--time-server-url", "--script",
                           "SDL_VIDEODRIVER", "KALAMEH_TEST_ADS", "--version"})
    EXPECT_NE(CommandLine::Usage().find(part), std::string::npos) << part;

  const std::string version = ProjectVersion();
  ASSERT_FALSE(version.empty()) << "the top-level CMakeLists.txt gives no project version";
  const ProcessResult r = RunWithScript(GameBinary(), {"--version"}, "");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "kalameh " + version + "\n");
}

TEST(CommandLineTest, AnUnknownOptionIsNamedWithTheUsageOnStandardErrorAndExitsTwo) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--bogus"}, "--bogus"}, {{"play"}, "play"}, {{"--version", "--now"}, "--now"}, {{"--help", "x"}, "x"}};
  for (const auto& [args, named] : cases) {
    const ProcessResult r = RunWithScript(GameBinary(), args, "");
    EXPECT_EQ(r.exitCode, 2) << named;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "kalameh: unknown option " + named + "\n\n" + CommandLine::Usage());
  }
}

TEST(CommandLineTest, WithNoDisplayTheGameSaysSoAndStopsWithinTwoSeconds) {
  const auto start = std::chrono::steady_clock::now();
  const ProcessResult r = RunWithoutDisplay();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "no display: run it from a desktop session, or use --headless\n");
  EXPECT_LT(seconds, 2.0);
}

TEST(CommandLineTest, ADriverTheUserAsksForRunsTheWindowEvenWithoutADisplay) {
  // Still running after two seconds: the timeout ends it (status 124).
  const ProcessResult r = RunWithoutDisplay({"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                                             "timeout", "2"});
  EXPECT_EQ(r.exitCode, 124) << r.err;
}

}  // namespace
}  // namespace kalameh::test
