#pragma once
// Runs a script through the headless runner over the game's real scenes, the way a
// player's taps reach them, with the three play scenes replaced by probes that note the
// choice they were entered with (the class-wide values a level button hands over).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/HeadlessRunner.h"
#include "app/headless/ScriptParser.h"
#include "game/menu/levelBtns.h"
#include "platform/object/ClassValues.h"
#include "game/scenes/GameScenes.h"
#include "support/DumpReading.h"

namespace kalameh::test {

struct PlayEntry {
  std::string scene;
  int levelbtn = 0, levelbtn2 = 0, dastabandy = 0;
};

struct MenuRun {
  int exitCode = -1;
  std::string err;
  std::vector<nlohmann::json> dumps;
  std::vector<PlayEntry> plays;
};

inline MenuRun RunMenu(const std::string& script, const headless::RunnerOptions& options = {}) {
  platform::ClassValues::instance().ResetAll();
  MenuRun run;
  std::ostringstream out, err;
  headless::HeadlessRunner runner(out, err);
  EXPECT_TRUE(runner.configure(options)) << err.str();
  RegisterGameScenes(runner.engine().scenes());
  for (const char* scene : {"game", "game2", "game3"})
    runner.engine().scenes().registerScene(scene, [&run, scene](platform::Engine&) {
      run.plays.push_back({scene, levelBtns::levelbtn, levelBtns::levelbtn2, levelBtns::dastabandy});
    });
  auto parsed = headless::ParseScript(script);
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  run.exitCode = runner.run(parsed.commands);
  run.err = err.str();
  run.dumps = DumpsIn(out.str());
  return run;
}

// The shown objects whose path starts with prefix.
inline std::size_t ShownUnder(const nlohmann::json& dump, const std::string& prefix) {
  std::size_t n = 0;
  for (const auto& o : dump["objects"])
    if (o["path"].get<std::string>().rfind(prefix, 0) == 0 && o["shown"] == true) ++n;
  return n;
}

// Animation calls of the dump on the object at path with that state or parameter.
inline std::size_t AnimCalls(const nlohmann::json& dump, const std::string& path, const std::string& name) {
  std::size_t n = 0;
  for (const auto& a : dump["anim"])
    if (a["path"] == path && a["name"] == name) ++n;
  return n;
}

}  // namespace kalameh::test
