// Any bytes as each of the three level tables: a table its scene can play, or a
// LevelContent::Error that names the file. Nothing else may escape.

#include "FuzzCheck.h"
#include "game/levels/LevelContent.h"
#include "game/levels/LevelTables.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  using namespace kalameh;
  using fuzz::Require;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::pair<const char*, LevelContent::Rules> tables[] = {{LevelTables::kPictureFile, LevelTables::PictureRules()},
                                                                {LevelTables::kCombinedFile, LevelTables::PictureRules()},
                                                                {LevelTables::kProverbFile, LevelTables::ProverbRules()}};
  for (const auto& [name, rules] : tables) {
    try {
      const std::vector<LevelContent::Level> levels = LevelContent::Parse(text, name, rules);
      Require(!levels.empty(), "an accepted table has levels");
      for (const LevelContent::Level& level : levels) {
        Require(!level.answer.empty() && !level.display.empty(), "an accepted level has an answer and a display");
        Require(!rules.keysGiven || level.keys.size() == rules.keyCount, "an accepted level has all its keys");
      }
    } catch (const LevelContent::Error& e) {
      Require(fuzz::StartsWith(e.what(), std::string(name) + ": "), "the error names the file");
    }
  }
  return 0;
}
