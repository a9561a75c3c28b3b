// kalameh: the desktop game, or with --headless the scripted runner.

#include <cstdio>
#include <memory>

#include "platform/object/Engine.h"
#include "platform/services/Services.h"
#include "scenes/GameScenes.h"

int main(int, char**) {
  platform::Services services;
  services.log = std::make_unique<platform::StderrLog>();
  platform::Engine engine;
  engine.setServices(&services);
  kalameh::RegisterGameScenes(engine.scenes());
  engine.LoadSceneImmediately("start");
  std::puts("kalameh: the desktop window is not built yet; running the headless runtime on the "
            "main-menu scene \"start\" for one second of game time.");
  engine.RunFrames(60);
  std::printf("kalameh: scene \"%s\" ran %llu frames with %zu objects.\n",
              engine.scenes().activeSceneName().c_str(),
              static_cast<unsigned long long>(engine.time().frameCount), engine.allObjects().size());
  return 0;
}
