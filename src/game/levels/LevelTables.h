#pragma once
// LevelTables: the three level tables of the game, read from the content folder once at
// start-up, before the first scene is built, and handed to the play scenes' builders.
//
// Loading is all or nothing: a fault in any file leaves every table as it was and
// throws LevelContent::Error, which the program shows before it stops.

#include <filesystem>
#include <vector>

#include "game/play/DataBase.h"
#include "game/proverb/DataBase3.h"
#include "game/levels/LevelContent.h"

namespace kalameh {

class LevelTables {
 public:
  static constexpr const char* kPictureFile = "picture.json";    // category 1
  static constexpr const char* kCombinedFile = "combined.json";  // category 2
  static constexpr const char* kProverbFile = "proverbs.json";   // category 3

  // The scenes' keys and row anchors, which every table must fit, and each table's bound:
  // ten times the levels its scene can reach (513, 174, 65). A table that long is no
  // content anyone wrote for these scenes; the bound leaves room to grow and keeps a
  // broken or hostile file from costing the start-up seconds and gigabytes.
  static LevelContent::Rules PictureRules();
  static LevelContent::Rules CombinedRules();
  static LevelContent::Rules ProverbRules();

  static void LoadAll(const std::filesystem::path& contentFolder);

  // The table of "game" (category 1) or "game2" (category 2): each record carries its
  // category's data set only. Empty before LoadAll.
  static const std::vector<DataBase>& Pictures(int category);
  static const std::vector<DataBase3>& Proverbs();

 private:
  static std::vector<DataBase> ToPictureTable(const std::vector<LevelContent::Level>& levels, int category);
  static std::vector<DataBase3> ToProverbTable(const std::vector<LevelContent::Level>& levels);
};

}  // namespace kalameh
