#pragma once
// One parsed line of a headless script (see the runner's contract for every command).

#include <cstdint>
#include <optional>
#include <string>

namespace kalameh::headless {

enum class CommandKind {
  Load, Frames, Wait, Tap, Type, Call, PrefInt, PrefString, Unpref, Clock,
  Intents, Http, AdRequest, AdShow, Dump, Screenshot, Back
};

// Each command fills the fields named for it below; the others keep their defaults
// (back and dump have none).
struct ScriptCommand {
  int line = 0;
  CommandKind kind = CommandKind::Dump;
  std::string scene;     // load SCENE
  long long frames = 0;  // frames N
  double seconds = 0;    // wait SECONDS
  std::string path;      // tap PATH: the object's path from its scene root
  std::string letters;   // type LETTERS
  std::string type;      // call TYPE.OPERATION [INT]
  std::string operation;
  std::optional<int> argument;
  std::string key;  // pref KEY int VALUE, pref KEY string VALUE, unpref KEY
  std::int32_t intValue = 0;
  std::string stringValue;  // the rest of the line, blanks inside kept
  std::string clock;        // clock "YYYY-MM-DD HH:MM:SS", unquoted
  // intents: "fail" or "succeed"; http: "status", "refuse" or "hang"; ad request:
  // "fill", "empty" or "error"; ad show: "reward", "close" or "error".
  std::string outcome;
  int status = 0;    // http STATUS [DATE]
  std::string date;  // the Date header's text; may be empty
  std::string file;  // screenshot FILE
};

}  // namespace kalameh::headless
