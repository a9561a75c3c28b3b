// scripts/play and scripts/test as a newcomer runs them, over a copy of the scripts whose
// cmake, ctest and dpkg-query are stand-ins that note how they were called: the game is
// built alone (its target and what it needs to run), the first build says so before it
// starts, the arguments reach the game, and KALAMEH_JOBS limits every build and test run.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunProcess.h"
#include "support/TempFolder.h"

namespace kalameh::test {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteTool(const fs::path& p, const std::string& body) {
  std::ofstream(p) << "#!/usr/bin/env bash\n" << body;
  fs::permissions(p, fs::perms::owner_all);
}

class ScriptsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "scripts");
    fs::create_directories(root_ / "bin");
    const fs::path source = fs::path(ContentDir()).parent_path() / "scripts";
    for (const char* f : {"lib.sh", "play", "test", "fuzz", "packages.list", "lsan.supp"})
      fs::copy_file(source / f, root_ / "scripts" / f);
    // Every package counts as installed; cmake's build makes a game that echoes its arguments.
    WriteTool(root_ / "bin/dpkg-query", "echo 'install ok installed'\n");
    WriteTool(root_ / "bin/ctest", "echo \"ctest $*\" >> \"$CALLS\"\n");
    WriteTool(root_ / "bin/cmake",
              "echo \"cmake $*\" >> \"$CALLS\"\n"
              "if [ \"$1\" = --build ]; then\n"
              "  mkdir -p \"$2\"\n"
              "  printf '#!/bin/sh\\necho game \"$@\"\\n' > \"$2/kalameh\"; chmod +x \"$2/kalameh\"\n"
              "fi\n");
  }

  ProcessResult Run(const std::string& script, const std::vector<std::string>& args, const std::string& jobs = "") {
    std::vector<std::string> env = {"PATH=" + (root_ / "bin").string() + ":/usr/bin:/bin",
                                    "CALLS=" + (root_ / "calls").string()};
    if (!jobs.empty()) env.push_back("KALAMEH_JOBS=" + jobs);
    std::vector<std::string> all = {"-u", "KALAMEH_JOBS"};
    all.insert(all.end(), env.begin(), env.end());
    all.push_back("bash");
    all.push_back((root_ / "scripts" / script).string());
    all.insert(all.end(), args.begin(), args.end());
    return RunWithScript("/usr/bin/env", all, "");
  }
  std::string Calls() const { return ReadAll(root_ / "calls"); }

  TempFolder folder_{"scripts"};
  fs::path root_ = folder_.path();
};

TEST_F(ScriptsTest, PlayBuildsTheGameAloneSaysSoBeforeTheFirstBuildAndHandsOnTheArguments) {
  const ProcessResult first = Run("play", {"--version"}, "3");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const std::vector<std::string> lines = first.lines();
  ASSERT_EQ(lines.size(), 2u) << first.out;
  EXPECT_EQ(lines[0], "building the game, about a minute the first time");
  EXPECT_EQ(lines[1], "game --version");
  const std::string build = "cmake --build " + (root_ / "build/normal").string() + " -j 3 --target kalameh";
  EXPECT_NE(Calls().find(build + "\n"), std::string::npos) << Calls();
  EXPECT_EQ(Calls().find("KALAMEH_TESTS"), std::string::npos) << "the game alone needs no test package: " << Calls();

  // Built once, the game starts without the notice.
  const ProcessResult again = Run("play", {"--help", "x y"});
  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(again.out, "game --help x y\n");
}

TEST_F(ScriptsTest, KalamehJobsLimitsTheBuildsAndTheTestRunsOfScriptsTest) {
  // The browser test has a script of its own; here it only says that it ran.
  WriteTool(root_ / "scripts/web-test", "echo web-test >> \"$CALLS\"\n");
  const ProcessResult r = Run("test", {}, "2");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::istringstream calls(Calls());
  int builds = 0, fuzzBuilds = 0, runs = 0, configures = 0;
  for (std::string line; std::getline(calls, line);) {
    if (line.rfind("cmake -S", 0) == 0) {
      ++configures;
      EXPECT_NE(line.find("-DKALAMEH_TESTS=ON"), std::string::npos) << "every tree of the tests asks for them: " << line;
    }
    if (line.rfind("cmake --build", 0) == 0) {
      ++builds;
      EXPECT_NE(line.find(" -j 2"), std::string::npos) << line;
      if (line.find("--target kalameh_fuzz") != std::string::npos)
        ++fuzzBuilds;
      else
        EXPECT_EQ(line.find("--target"), std::string::npos) << "the tests build everything: " << line;
    }
    if (line.rfind("ctest", 0) == 0) {
      ++runs;
      EXPECT_NE(line.find("-j 2"), std::string::npos) << line;
    }
  }
  EXPECT_EQ(builds, 3) << "the normal and the sanitizer build, then the fuzz targets";
  EXPECT_EQ(fuzzBuilds, 1);
  EXPECT_NE(Calls().find("\nweb-test\n"), std::string::npos) << "then the browser test: " << Calls();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(configures, 3);
}

TEST_F(ScriptsTest, AKalamehJobsThatIsNoCountStopsBeforeAnyBuild) {
  for (const std::string bad : {"0", "four", "-2", "3x"}) {
    const ProcessResult r = Run("play", {}, bad);
    EXPECT_EQ(r.exitCode, 2) << bad;
    EXPECT_NE(r.err.find("KALAMEH_JOBS"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(root_ / "calls")) << bad << ": " << Calls();
  }
}

}  // namespace
}  // namespace kalameh::test
