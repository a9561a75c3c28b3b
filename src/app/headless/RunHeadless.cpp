#include "app/headless/RunHeadless.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/headless/HeadlessRunner.h"
#include "app/headless/ScriptParser.h"

namespace kalameh::headless {

namespace {
bool ReadScript(const std::string& source, std::string& text) {
  std::ostringstream buffer;
  if (source == "-") {
    buffer << std::cin.rdbuf();
  } else {
    std::ifstream file(source, std::ios::binary);
    if (!file) return false;
    buffer << file.rdbuf();
  }
  text = buffer.str();
  return true;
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
