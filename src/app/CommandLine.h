#pragma once
// CommandLine: what the program's arguments ask for, read before anything starts (no
// level table, no window), and the texts it answers with.
//
//   kalameh                      the desktop game
//   kalameh --help | -h          the usage text on standard output, exit 0
//   kalameh --version            "kalameh x.y.z" (the project's version), exit 0
//   kalameh --headless ...       the scripted runner; it reads the rest itself
//   anything else                the usage text on standard error, exit 2

#include <string>
#include <vector>

namespace kalameh {

class CommandLine {
 public:
  enum class Mode { Desktop, Headless, Help, Version, Unknown };

  static Mode ModeOf(const std::vector<std::string>& args);
  // For Mode::Unknown: the first argument not understood.
  static std::string UnknownArgument(const std::vector<std::string>& args);
  // The desktop options, the runner's options and the environment the game reads.
  static std::string Usage();
  // The version the build was given (CMake's project version).
  static std::string Version();
};

}  // namespace kalameh
