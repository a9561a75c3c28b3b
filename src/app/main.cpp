// kalameh: the desktop game, or with --headless the scripted runner.

#include <iostream>
#include <string>
#include <vector>

#include "app/Assets.h"
#include "app/BackControl.h"
#include "app/desktop/DesktopGame.h"
#include "app/headless/RunHeadless.h"
#include "platform/RegisterPlatformTypes.h"
#include "scenes/GameScenes.h"
#include "scenes/RegisterGameTypes.h"

namespace {

// Returns 1 when the game cannot open, otherwise the status of Run.
int RunDesktop() {
  kalameh::desktop::DesktopGame game(kalameh::RegisterGameScenes);
  game.setBackAction([&game] { kalameh::BackControl::GoBack(game.engine()); });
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
  // Both registrations come before either mode creates its engine.
  platform::RegisterPlatformTypes();
  kalameh::RegisterGameTypes();
  std::vector<std::string> args(argv + 1, argv + argc);
  // Both modes stop here with status 1 when the tables fail to load, before any option is read.
  if (!kalameh::Assets::LoadLevelTables(std::cerr)) return 1;
  // Counts only as the first argument, and is dropped because the runner expects just what follows
  // it.
  if (!args.empty() && args.front() == "--headless")
    return kalameh::headless::RunHeadless({args.begin() + 1, args.end()}, kalameh::RegisterGameScenes);
  return RunDesktop();
}
