#pragma once
// ScriptRun: a headless script run in-process over the scenes a test registers, as the
// runner's binary would run it, with the runner within reach: a test can change its
// services or watch its frames before the first command, and look at it after the last.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/headless/HeadlessRunner.h"
#include "app/headless/RunnerOptions.h"

namespace kalameh::test {

class ScriptRun {
 public:
  using Registrar = std::function<void(platform::SceneManager&)>;
  using RunnerStep = std::function<void(headless::HeadlessRunner&)>;

  // What a run left: its status, both streams whole, and every dump parsed, in order.
  struct Result {
    int exitCode = -1;
    std::string out;
    std::string err;
    std::vector<nlohmann::json> dumps;
  };

  explicit ScriptRun(Registrar scenes, headless::RunnerOptions options = {});
  // The registrar of a game that has one scene, built by build: the one every run opens.
  static Registrar OneScene(platform::SceneBuilder build);

  // Once the runner is configured and the scenes registered, before the first command.
  ScriptRun& beforeCommands(RunnerStep step);
  // After the last command (and the store's save that ends every run), while the runner
  // and its services still stand.
  ScriptRun& afterCommands(RunnerStep step);

  // Runs the script on a fresh runner, and reads the streams once it is gone: the store
  // logs to the errors as it closes. A script that does not parse, options the runner
  // refuses, or an output line that is no dump fail the test; the first two run nothing.
  Result run(const std::string& script) const;

  // An afterCommands step: the scene's objects are destroyed while the services they
  // call on their way out are still there (the runner drops its services first).
  static void EndTheScene(headless::HeadlessRunner& runner);

 private:
  static std::vector<nlohmann::json> Dumps(const std::string& out);

  Registrar scenes_;
  headless::RunnerOptions options_;
  RunnerStep before_;
  RunnerStep after_;
};

}  // namespace kalameh::test
