#pragma once
// Registers the builder of every scene of the game with the engine's scene registry.

namespace platform {
class SceneManager;
}

namespace kalameh {

void RegisterGameScenes(platform::SceneManager& scenes);

}  // namespace kalameh
