// Any bytes as a headless script: the commands, in line order, or an error that names
// a line of the script and leaves no command behind.

#include <algorithm>

#include "FuzzCheck.h"
#include "app/headless/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  using namespace kalameh::fuzz;
  const std::string script(reinterpret_cast<const char*>(data), size);
  const kalameh::headless::ParseResult result = kalameh::headless::ParseScript(script);
  const int lines = static_cast<int>(std::count(script.begin(), script.end(), '\n')) + 1;
  if (!result.ok()) {
    Require(result.commands.empty(), "a refused script keeps no command");
    Require(StartsWith(result.error, "line "), "the error names a line");
    const int line = std::atoi(result.error.c_str() + 5);
    Require(line >= 1 && line <= lines, "the error's line is one of the script's");
    return 0;
  }
  int last = 0;
  for (const auto& command : result.commands) {
    Require(command.line > last && command.line <= lines, "commands come in line order");
    last = command.line;
  }
  return 0;
}
