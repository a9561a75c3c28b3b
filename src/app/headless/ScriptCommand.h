#pragma once
// One parsed line of a headless script (see the runner's contract for every command).

#include <optional>
#include <string>
#include <variant>

namespace kalameh::headless {

enum class CommandKind {
  Load, Frames, Wait, Tap, Type, Call, PrefInt, PrefString, Unpref, Clock,
  Intents, Http, AdRequest, AdShow, Dump, Screenshot
};

struct ScriptCommand {
  int line = 0;
  CommandKind kind = CommandKind::Dump;
  std::string text;        // scene, path, letters, key, clock, file, type name, http date...
  std::string word;        // operation name, pref string value, intents/http/ad outcome
  long long number = 0;    // frames, pref int, http status
  double seconds = 0;      // wait
  std::optional<int> arg;  // call's int
};

}  // namespace kalameh::headless
