// kalameh: the desktop game, or with --headless the scripted runner.

#include <iostream>
#include <string>
#include <vector>

#include "app/Assets.h"
#include "app/BackControl.h"
#include "app/CommandLine.h"
#include "app/EnvironmentSettings.h"
#include "app/desktop/DesktopGame.h"
#include "app/headless/RunHeadless.h"
#include "platform/RegisterPlatformTypes.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/RegisterGameTypes.h"

namespace {

int RunDesktop() {
  using kalameh::desktop::DesktopGame;
  // Asked before the game object exists, because its constructor already sets up the services, the
  // preference store among them.
  if (DesktopGame::NoDisplay()) {
    std::cerr << DesktopGame::kNoDisplay << "\n";
    return 1;
  }
  DesktopGame game(kalameh::RegisterGameScenes);
  // The game stores this action itself, so the captured reference cannot outlive it.
  game.setBackAction([&game] { kalameh::BackControl::GoBack(game.engine()); });
  if (!game.Open()) {
    // The missing display is the player's to mend, and said just so.
    const bool noDisplay = game.error() == DesktopGame::kNoDisplay;
    std::cerr << (noDisplay ? "" : "kalameh: ") << game.error() << "\n";
    return 1;
  }
  int status = game.Run();
  if (status != 0) std::cerr << "kalameh: " << game.error() << "\n";
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // Comes first because NoDisplay and the desktop services take their values from the frozen
  // settings, not from the environment.
  kalameh::EnvironmentSettings::ReadOnce();
  platform::RegisterPlatformTypes();
  kalameh::RegisterGameTypes();
  std::vector<std::string> args(argv + 1, argv + argc);
  using Mode = kalameh::CommandLine::Mode;
  const Mode mode = kalameh::CommandLine::ModeOf(args);
  if (mode == Mode::Help) {
    std::cout << kalameh::CommandLine::Usage();
    return 0;
  }
  if (mode == Mode::Version) {
    std::cout << "kalameh " << kalameh::CommandLine::Version() << "\n";
    return 0;
  }
  if (mode == Mode::Unknown) {
    std::cerr << "kalameh: unknown option " << kalameh::CommandLine::UnknownArgument(args) << "\n\n" << kalameh::CommandLine::Usage();
    return 2;
  }
  // Help, version and unknown options have returned by now, so they work even when the level
  // tables cannot be loaded. Both the desktop game and the headless runner get past this point
  // only with the tables loaded.
  if (!kalameh::Assets::LoadLevelTables(std::cerr)) return 1;
  // The first argument is dropped, and the runner gets only those after it.
  if (mode == Mode::Headless)
    return kalameh::headless::RunHeadless({args.begin() + 1, args.end()}, kalameh::RegisterGameScenes);
  return RunDesktop();
}
