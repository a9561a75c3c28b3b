#pragma once
// Registers the builder of every scene of the game with the engine's scene registry.

#include "game/scenes/SceneOptions.h"

namespace platform {
class SceneManager;
}

namespace kalameh {

// The scenes as a program that can do everything the scenes offer builds them.
void RegisterGameScenes(platform::SceneManager& scenes);
// The scenes for a program that says what it cannot do.
void RegisterGameScenesWith(platform::SceneManager& scenes, const SceneOptions& options);

}  // namespace kalameh
