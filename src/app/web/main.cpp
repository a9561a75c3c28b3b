// kalameh in the browser: the page's canvas, the packaged assets, frames from the browser.

#include <cstdlib>
#include <iostream>

#include "app/Assets.h"
#include "app/BackControl.h"
#include "app/web/WebGame.h"
#include "app/web/WebServices.h"
#include "platform/RegisterPlatformTypes.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/RegisterGameTypes.h"
#include "platform/services/Log.h"

int main() {
  // The page packs the assets and the fonts in its own file system, not beside a program.
  setenv("KALAMEH_ASSETS_DIR", kalameh::web::kAssetsFolder.c_str(), 0);
  setenv("KALAMEH_FONT_DIR", (kalameh::web::kAssetsFolder / "fonts").c_str(), 0);
  platform::RegisterPlatformTypes();
  kalameh::RegisterGameTypes();
  if (!kalameh::Assets::LoadLevelTables(std::cerr)) return 1;
  // The game lives as long as the page: the browser calls its frames after main returns.
  // A page cannot close its own tab, so the menu offers no quit.
  static kalameh::web::WebGame game([](platform::SceneManager& scenes) {
    kalameh::RegisterGameScenesWith(scenes, {.canQuit = false});
  });
  // Back with nothing open on the menu leaves the page as it is, and says so.
  game.setBackAction([] {
    if (kalameh::BackControl::GoBack(game.engine()) == kalameh::BackControl::Outcome::Stayed)
      game.engine().log().info("back: the menu stays");
  });
  if (!game.Start()) {
    std::cerr << "kalameh: " << game.error() << "\n";
    return 1;
  }
  return 0;
}
