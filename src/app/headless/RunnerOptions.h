#pragma once
// The headless runner's command line:
//   kalameh --headless [--data-dir DIR] [--seed N] [--clock "YYYY-MM-DD HH:MM:SS"]
//                      [--time-server-url URL] [--render WxH] [--script FILE]

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kalameh::headless {

struct RunnerOptions {
  std::optional<std::string> dataDir;
  std::optional<std::uint64_t> seed;
  std::optional<std::string> clock;
  std::optional<std::string> timeServerUrl;
  // --render WxH: every frame is also drawn offscreen at this size, to measure drawing.
  struct RenderSize {
    int width = 0, height = 0;
  };
  std::optional<RenderSize> render;
  std::string script = "-";  // "-": standard input
};

struct OptionsResult {
  RunnerOptions options;
  std::string error;  // empty when the line was understood
};

// Reads the arguments after "--headless".
OptionsResult ParseRunnerOptions(const std::vector<std::string>& args);

}  // namespace kalameh::headless
