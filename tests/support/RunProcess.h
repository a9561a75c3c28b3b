#pragma once
// Runs one of the project's programs with a script on standard input, for end-to-end tests.

#include <string>
#include <vector>

namespace kalameh::test {

struct ProcessResult {
  int exitCode = -1;
  std::string out;
  std::string err;
  // Standard output split into lines.
  std::vector<std::string> lines() const;
};

// The game's binary and the runner over the fixture scenes, as this build tree made them.
std::string GameBinary();
std::string FixtureRunner();
// The folder of the synthesized sound clips.
std::string SoundsDir();
// The shipped content files (the source tree's content/).
std::string ContentDir();

// Runs program with the arguments and the script as standard input.
ProcessResult RunWithScript(const std::string& program, const std::vector<std::string>& args,
                            const std::string& script);

}  // namespace kalameh::test
