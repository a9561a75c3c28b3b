#include "scenes/GameScenes.h"

#include "platform/object/Engine.h"

namespace kalameh {

void RegisterGameScenes(platform::SceneManager& scenes) {
  // The main menu is built with the menu subsystem; until then "start" is an empty canvas.
  scenes.registerScene("start", [](platform::Engine& engine) { engine.CreateUIObject("Canvas"); });
}

}  // namespace kalameh
