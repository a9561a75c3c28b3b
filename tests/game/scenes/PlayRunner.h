#pragma once
// The game's real scenes (menu, level pages, play scenes) with the shipped level
// tables, driven through the headless runner in-process as a player would, and the
// helpers to read its dumps.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/object/ClassValues.h"
#include "platform/object/TypeRegistry.h"
#include "game/scenes/BurstEffect.h"
#include "game/scenes/LevelScene.h"
#include "game/levels/LevelTables.h"
#include "game/scenes/PlayScene.h"
#include "game/scenes/StartScene.h"
#include "support/DumpReading.h"
#include "support/RunProcess.h"
#include "support/ScriptRun.h"

namespace kalameh::test {

class PlayRunnerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    LevelTables::LoadAll(ContentDir());
    RegisterBurstEffect(platform::TypeRegistry::instance());
  }
  void SetUp() override { platform::ClassValues::instance().ResetAll(); }

  // Extra scenes a test adds before the run (the proverb scene, for one).
  virtual void RegisterMore(platform::SceneManager&) {}

  // Runs the script; every dump line parsed. `seed` makes key layouts and hints repeat.
  std::vector<nlohmann::json> Run(const std::string& script, int seed = 7) {
    headless::RunnerOptions options;
    options.seed = seed;
    const ScriptRun::Result r =
        ScriptRun([this](platform::SceneManager& scenes) { RegisterScenes(scenes); }, options).run(script);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    errors_ = r.err;
    return r.dumps;
  }

  void RegisterScenes(platform::SceneManager& scenes) {
    scenes.registerScene("start", &StartScene::Build);
    scenes.registerScene("level", [](platform::Engine& e) { LevelScene::Build(e, 1); });
    scenes.registerScene("level2", [](platform::Engine& e) { LevelScene::Build(e, 2); });
    scenes.registerScene("level3", [](platform::Engine& e) { LevelScene::Build(e, 3); });
    scenes.registerScene("game", [](platform::Engine& e) { PlayScene::Build(e, 1); });
    scenes.registerScene("game2", [](platform::Engine& e) { PlayScene::Build(e, 2); });
    RegisterMore(scenes);
  }

  static nlohmann::json Object(const nlohmann::json& dump, const std::string& path) {
    return RequireObject(dump, path);
  }
  static bool HasObject(const nlohmann::json& dump, const std::string& path) {
    return !ObjectAt(dump, path).is_null();
  }
  static int Count(const nlohmann::json& array, const nlohmann::json& what) {
    int n = 0;
    for (const auto& e : array) n += e == what;
    return n;
  }
  static int AnimCalls(const nlohmann::json& dump, const std::string& name) {
    int n = 0;
    for (const auto& a : dump["anim"]) n += a["name"] == name;
    return n;
  }
  static bool HasAd(const nlohmann::json& dump, const std::string& prefix) {
    for (const auto& a : dump["ads"])
      if (a.get<std::string>().rfind(prefix, 0) == 0) return true;
    return false;
  }
  static bool HasLog(const nlohmann::json& dump, const std::string& level, const std::string& text) {
    for (const auto& l : dump["log"])
      if (l["level"] == level && l["text"] == text) return true;
    return false;
  }
  // Every error line of the dump, to show when a run went wrong.
  static std::string Errors(const nlohmann::json& dump) {
    std::string all;
    for (const auto& l : dump["log"])
      if (l["level"] == "error") all += l["text"].get<std::string>() + "\n";
    return all;
  }

  std::string errors_;
};

// The menu's way into a category's first level page, then a press on level button n.
inline std::string ThroughTheMenu(const std::string& categoryButton, int level) {
  return "wait 1.5\n"
         "tap Canvas/" + categoryButton + "\n"
         "wait 1.5\n"
         "tap Canvas/Pages/Page 1/Level " + std::to_string(level) + "\n"
         "wait 3\n";
}

}  // namespace kalameh::test
