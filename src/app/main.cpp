// kalameh: the desktop game, or with --headless the scripted runner.

#include <iostream>
#include <string>
#include <vector>

#include "app/headless/HeadlessRunner.h"
#include "app/headless/RunHeadless.h"
#include "app/headless/ScriptParser.h"
#include "platform/RegisterPlatformTypes.h"
#include "scenes/GameScenes.h"
#include "scenes/RegisterGameTypes.h"

namespace {

int RunDesktop() {
  std::cerr << "kalameh: the desktop window is not built yet; running the headless runtime on the "
               "main-menu scene \"start\" for one second of game time.\n";
  kalameh::headless::HeadlessRunner runner(std::cout, std::cerr);
  kalameh::RegisterGameScenes(runner.engine().scenes());
  return runner.run(kalameh::headless::ParseScript("wait 1\ndump\n").commands);
}

}  // namespace

int main(int argc, char** argv) {
  platform::RegisterPlatformTypes();
  kalameh::RegisterGameTypes();
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args.front() == "--headless")
    return kalameh::headless::RunHeadless({args.begin() + 1, args.end()}, kalameh::RegisterGameScenes);
  return RunDesktop();
}
