#include "app/headless/RunHeadless.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/headless/HeadlessRunner.h"
#include "app/headless/ScriptParser.h"

namespace kalameh::headless {

namespace {
// Reads the whole script; false when it cannot be read to its end (a folder, a missing
// file, a read error), so a script that cannot be read never runs as an empty one.
bool ReadScript(const std::string& source, std::string& text) {
  if (source == "-") {
    std::ostringstream buffer;
    buffer << std::cin.rdbuf();
    text = buffer.str();
    return !std::cin.bad();
  }
  std::error_code ec;
  if (std::filesystem::is_directory(source, ec)) return false;
  std::ifstream file(source, std::ios::binary);
  if (!file) return false;
  std::array<char, 1 << 16> chunk;
  text.clear();
  try {
    while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0)
      text.append(chunk.data(), static_cast<std::size_t>(file.gcount()));
  } catch (const std::ios_base::failure&) {
    return false;
  }
  return !file.bad();
}
}  // namespace

int RunHeadless(const std::vector<std::string>& args,
                const std::function<void(platform::SceneManager&)>& registerScenes) {
  OptionsResult parsed = ParseRunnerOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "kalameh --headless: " << parsed.error << "\n";
    return 2;
  }
  std::string text;
  if (!ReadScript(parsed.options.script, text)) {
    std::cerr << "kalameh --headless: cannot read the script " << parsed.options.script << "\n";
    return 2;
  }
  ParseResult script = ParseScript(text);
  if (!script.ok()) {
    std::cerr << script.error << "\n";
    return 2;
  }
  HeadlessRunner runner(std::cout, std::cerr);
  registerScenes(runner.engine().scenes());
  if (!runner.configure(parsed.options)) return 2;
  return runner.run(script.commands);
}

}  // namespace kalameh::headless
