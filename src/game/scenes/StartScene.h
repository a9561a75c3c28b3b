#pragma once
// StartScene: the builder of the main menu "start" — the logo, the three categories,
// settings and quit, the daily mission and daily reward, free coins and the native banner.

#include "game/scenes/SceneOptions.h"
#include "platform/object/Engine.h"

namespace kalameh {

class StartScene {
 public:
  static void Build(platform::Engine& engine);
  static void BuildFor(platform::Engine& engine, const SceneOptions& options);
};

}  // namespace kalameh
