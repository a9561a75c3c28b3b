#pragma once
// Assets: where the program finds what it ships beside it — the level tables
// (assets/content) and the sound clips (assets/sounds) — and the loading of the level
// tables before the first scene is built.

#include <filesystem>
#include <iosfwd>

namespace kalameh {

class Assets {
 public:
  // $KALAMEH_ASSETS_DIR when set, else the assets folder beside the program.
  static std::filesystem::path Folder();
  // Loads every level table; on a fault writes it (file, record, fault) to err and
  // returns false, and the program stops: the game never plays a half-loaded table.
  static bool LoadLevelTables(std::ostream& err);
};

}  // namespace kalameh
