#pragma once
// Parses a whole headless script before anything runs, so a malformed line stops the
// run before its first command. Blank lines and lines starting with '#' are skipped.

#include <string>
#include <vector>

#include "app/headless/ScriptCommand.h"

namespace kalameh::headless {

struct ParseResult {
  std::vector<ScriptCommand> commands;
  std::string error;  // "line N: ..." when the script is malformed
  bool ok() const { return error.empty(); }
};

ParseResult ParseScript(const std::string& script);

}  // namespace kalameh::headless
