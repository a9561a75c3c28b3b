// kalameh: the desktop game, or with --headless the scripted runner.

#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "app/Assets.h"
#include "app/desktop/DesktopGame.h"
#include "app/headless/RunHeadless.h"
#include "platform/RegisterPlatformTypes.h"
#include "platform/object/Component.h"
#include "platform/object/TypeInfo.h"
#include "scenes/GameScenes.h"
#include "scenes/RegisterGameTypes.h"

namespace {

// Escape does what the scene's own back control does: a play scene's way back to the
// menu, a level page's way home; the menu itself has none.
void GoBack(platform::Engine& engine) {
  static const std::pair<const char*, const char*> kBackControls[] = {
      {"gamemaneger", "shafhaStart"}, {"gamemaneger3", "shafhaStart"}, {"SceneLink", "Load"}};
  for (const auto& [type, operation] : kBackControls)
    for (platform::Component* c : engine.FindComponentsByTypeName(type))
      if (const platform::Operation* op = c->typeInfo()->findOperation(operation); op && !op->takesInt) {
        op->call(*c, 0);
        return;
      }
}

int RunDesktop() {
  kalameh::desktop::DesktopGame game(kalameh::RegisterGameScenes);
  game.setBackAction([&game] { GoBack(game.engine()); });
  if (!game.Open()) {
    std::cerr << "kalameh: " << game.error() << "\n";
    return 1;
  }
  int status = game.Run();
  if (status != 0) std::cerr << "kalameh: " << game.error() << "\n";
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  platform::RegisterPlatformTypes();
  kalameh::RegisterGameTypes();
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!kalameh::Assets::LoadLevelTables(std::cerr)) return 1;
  if (!args.empty() && args.front() == "--headless")
    return kalameh::headless::RunHeadless({args.begin() + 1, args.end()}, kalameh::RegisterGameScenes);
  return RunDesktop();
}
