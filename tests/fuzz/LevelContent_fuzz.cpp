// Any bytes as each of the three level tables: a table its scene can play and within its
// bound, or a LevelContent::Error that names the file on one line of printable text.
// Nothing else may escape.

#include <algorithm>

#include "FuzzCheck.h"
#include "game/levels/LevelContent.h"
#include "game/levels/LevelTables.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  using namespace kalameh;
  using fuzz::Require;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::pair<const char*, LevelContent::Rules> tables[] = {
      {LevelTables::kPictureFile, LevelTables::PictureRules()},
      {LevelTables::kCombinedFile, LevelTables::CombinedRules()},
      {LevelTables::kProverbFile, LevelTables::ProverbRules()}};
  for (const auto& [name, rules] : tables) {
    try {
      const std::vector<LevelContent::Level> levels = LevelContent::Parse(text, name, rules);
      Require(!levels.empty(), "an accepted table has levels");
      Require(levels.size() <= rules.maxRecords, "an accepted table keeps to its bound");
      for (const LevelContent::Level& level : levels) {
        Require(!level.answer.empty() && !level.display.empty(), "an accepted level has an answer and a display");
        Require(!rules.keysGiven || level.keys.size() == rules.keyCount, "an accepted level has all its keys");
      }
    } catch (const LevelContent::Error& e) {
      const std::string what = e.what();
      Require(fuzz::StartsWith(what, std::string(name) + ": "), "the error names the file");
      // Quoted content is escaped: no control byte may cut the message or split its line.
      Require(std::none_of(what.begin(), what.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }),
              "the error holds no control character");
    }
  }
  return 0;
}
