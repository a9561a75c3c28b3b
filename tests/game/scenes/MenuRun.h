#pragma once
// Runs a script through the headless runner over the game's real scenes, the way a
// player's taps reach them, with the three play scenes replaced by probes that note the
// choice they were entered with (the class-wide values a level button hands over).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/menu/levelBtns.h"
#include "platform/object/ClassValues.h"
#include "game/scenes/GameScenes.h"
#include "support/DumpReading.h"
#include "support/ScriptRun.h"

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

// The game's scenes, each play scene a probe that notes in plays how it was entered.
inline void RegisterProbedPlayScenes(platform::SceneManager& scenes, std::vector<PlayEntry>& plays) {
  RegisterGameScenes(scenes);
  for (const char* scene : {"game", "game2", "game3"})
    scenes.registerScene(scene, [&plays, scene](platform::Engine&) {
      plays.push_back({scene, levelBtns::levelbtn, levelBtns::levelbtn2, levelBtns::dastabandy});
    });
}

inline MenuRun RunMenu(const std::string& script, const headless::RunnerOptions& options = {}) {
  platform::ClassValues::instance().ResetAll();
  MenuRun run;
  ScriptRun::Result r =
      ScriptRun([&run](platform::SceneManager& scenes) { RegisterProbedPlayScenes(scenes, run.plays); }, options)
          .run(script);
  run.exitCode = r.exitCode;
  run.err = std::move(r.err);
  run.dumps = std::move(r.dumps);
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
