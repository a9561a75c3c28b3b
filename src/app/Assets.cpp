/*
 * Locates the folder of shipped assets and loads the level tables from its content subfolder,
 * turning a content error into a message and a false result.
 */
#include "app/Assets.h"

#include <SDL.h>

#include <cstdlib>
#include <ostream>

#include "game/levels/LevelContent.h"
#include "game/levels/LevelTables.h"
#include "platform/services/Settings.h"

namespace kalameh {

std::filesystem::path Assets::Folder() {
  if (std::optional<std::string> dir = platform::Settings::NonEmpty("KALAMEH_ASSETS_DIR")) return *dir;
  char* base = SDL_GetBasePath();
  // SDL may return null here; the folder is then relative to the working directory.
  std::filesystem::path folder = base ? std::filesystem::path(base) / "assets" : std::filesystem::path("assets");
  SDL_free(base);
  return folder;
}

bool Assets::LoadLevelTables(std::ostream& err) {
  try {
    LevelTables::LoadAll(Folder() / "content");
    // Other exception types pass through to the caller.
    return true;
  } catch (const LevelContent::Error& e) {
    err << "kalameh: the level tables cannot be used: " << e.what() << "\n";
    return false;
  }
}

}  // namespace kalameh
