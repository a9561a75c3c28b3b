/*
 * Ties seven scene names to their builders; the level and picture-play names differ only in the
 * category number passed, and the options reach the start scene alone.
 */
#include "game/scenes/GameScenes.h"

#include "platform/object/SceneManager.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/PlayScene.h"
#include "game/scenes/ProverbScene.h"
#include "game/scenes/StartScene.h"

namespace kalameh {

void RegisterGameScenes(platform::SceneManager& scenes) { RegisterGameScenesWith(scenes, {}); }

void RegisterGameScenesWith(platform::SceneManager& scenes, const SceneOptions& options) {
  // Captured by copy: the builder may run after this call returns, when a temporary such as
  // RegisterGameScenes' {} is gone.
  scenes.registerScene("start", [options](platform::Engine& e) { StartScene::BuildFor(e, options); });
  scenes.registerScene("level", [](platform::Engine& e) { LevelScene::Build(e, 1); });
  scenes.registerScene("level2", [](platform::Engine& e) { LevelScene::Build(e, 2); });
  scenes.registerScene("level3", [](platform::Engine& e) { LevelScene::Build(e, 3); });
  scenes.registerScene("game", [](platform::Engine& e) { PlayScene::Build(e, 1); });
  scenes.registerScene("game2", [](platform::Engine& e) { PlayScene::Build(e, 2); });
  scenes.registerScene("game3", &ProverbScene::Build);
}

}  // namespace kalameh
