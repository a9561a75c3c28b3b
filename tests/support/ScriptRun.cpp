/*
 * Parses a script, runs it on a new headless runner and gathers the status, streams and dumps into
 * one Result. A run goes through configuration, scene registration, the before step, the commands
 * and the after step, in that order. The registrar, options and steps are only read by a run, so
 * one ScriptRun can run several scripts.
 */
#include "support/ScriptRun.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/headless/ScriptParser.h"

namespace kalameh::test {

ScriptRun::ScriptRun(Registrar scenes, headless::RunnerOptions options)
    : scenes_(std::move(scenes)), options_(std::move(options)) {}

ScriptRun::Registrar ScriptRun::OneScene(platform::SceneBuilder build) {
  return [build = std::move(build)](platform::SceneManager& scenes) { scenes.registerScene("start", build); };
}

ScriptRun& ScriptRun::beforeCommands(RunnerStep step) {
  before_ = std::move(step);
  return *this;
}

ScriptRun& ScriptRun::afterCommands(RunnerStep step) {
  after_ = std::move(step);
  return *this;
}

ScriptRun::Result ScriptRun::run(const std::string& script) const {
  Result result;
  const headless::ParseResult parsed = headless::ParseScript(script);
  // Both early returns leave exitCode at -1 and dumps empty.
  if (!parsed.ok()) {
    ADD_FAILURE() << "the script does not parse: " << parsed.error;
    result.err = parsed.error;
    return result;
  }
  // Declared outside the block so that they outlive the runner, which is destroyed at its end and
  // can still write while closing.
  std::ostringstream out, err;
  {
    headless::HeadlessRunner runner(out, err);
    if (!runner.configure(options_)) {
      ADD_FAILURE() << "the runner refused its options: " << err.str();
      result.err = err.str();
      return result;
    }
    scenes_(runner.engine().scenes());
    if (before_) before_(runner);
    result.exitCode = runner.run(parsed.commands);
    if (after_) after_(runner);
  }
  result.out = out.str();
  result.err = err.str();
  result.dumps = Dumps(result.out);
  return result;
}

void ScriptRun::EndTheScene(headless::HeadlessRunner& runner) {
  platform::Engine& engine = runner.engine();
  for (platform::GameObject* root : engine.roots()) engine.Destroy(*root);
  engine.FlushDestroys();
}

// The runner writes nothing but dumps to its output, one JSON object a line.
std::vector<nlohmann::json> ScriptRun::Dumps(const std::string& out) {
  std::vector<nlohmann::json> dumps;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    // With exceptions off, a malformed line parses to a discarded value, which is no object, so it
    // fails the same check as valid JSON such as 42.
    nlohmann::json dump = nlohmann::json::parse(line, nullptr, false);
    if (!dump.is_object()) {
      ADD_FAILURE() << "the output holds a line that is no dump: " << line;
      continue;
    }
    dumps.push_back(std::move(dump));
  }
  return dumps;
}

}  // namespace kalameh::test
