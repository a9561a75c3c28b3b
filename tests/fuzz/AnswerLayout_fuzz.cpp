// Any answer a table accepts (the input's words, split at blanks), for the picture grid
// and the proverb grid: every letter gets a cell in the scene's rows, and a proverb's
// generated keys hold every answer letter plus fillers.

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "FuzzCheck.h"
#include "platform/object/FieldJson.h"
#include "platform/services/MersenneRandom.h"
#include "game/proverb/ProverbKeyLetters.h"
#include "game/levels/LevelContent.h"
#include "game/levels/LevelTables.h"

namespace {

using kalameh::LevelContent;
using kalameh::fuzz::Require;

// The input as the one record of a table; a picture record gets keys that can type it.
std::vector<LevelContent::Level> Accepted(const std::string& answer, const LevelContent::Rules& rules) {
  // With empty or all-blank input this stays an empty array, so whether a record without answer
  // words is accepted is left to Parse.
  nlohmann::json words = nlohmann::json::array();
  std::string all;
  std::istringstream in(answer);
  // Extraction skips whitespace, so no word is empty; all joins the words without blanks, because
  // the keys below need only their letters.
  for (std::string word; in >> word;) words.push_back(word), all += word;
  nlohmann::json record = {{"answer", words}, {"display", "-"}, {"picture", "🙂"}, {"gloss", "-"}};
  if (rules.keysGiven) {
    std::u16string keys = platform::ToUtf16(all);
    // The max means padding only, never cutting: with a keyCount of 12, 9 letters gain 3 fillers,
    // while 14 letters stay 14 and Parse decides about the surplus.
    keys.resize(std::max(keys.size(), rules.keyCount), u'\u0627');
    record["keys"] = platform::ToUtf8(keys);
  }
  const nlohmann::json table = {{"levels", {record}}};
  try {
    // Fuzz bytes need not be valid UTF-8, and a plain dump would throw on them; replace puts
    // U+FFFD there, so the text still reaches Parse.
    return LevelContent::Parse(table.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "fuzz", rules);
  } catch (const LevelContent::Error&) {
    // A refusal is a valid outcome, so the caller's loop has nothing to check. Any other exception
    // type escapes and fails the run.
    return {};
  }
}

void CheckGrid(const LevelContent::Level& level, const LevelContent::Rules& rules) {
  std::vector<std::int64_t> lengths;
  std::size_t letters = 0;
  // Lengths are in UTF-16 units, the same unit in which the cells are counted below.
  for (const std::u16string& word : level.answer) lengths.push_back(std::int64_t(word.size())), letters += word.size();
  const kalameh::AnswerGridLayout::Result grid = kalameh::AnswerGridLayout::Lay(lengths, rules.rowCount, rules.metrics);
  Require(grid.fits && grid.cells.size() == letters, "every letter of an accepted answer has a cell");
  // Rows count from zero, so a lastRow of 1 goes with two shifts.
  Require(grid.rowShift.size() == std::size_t(grid.lastRow) + 1 && grid.lastRow < rules.rowCount, "rows stay in the scene");
  for (const auto& cell : grid.cells) Require(cell.row <= grid.lastRow && cell.x <= 0, "cells run right to left");
}

void CheckKeys(const LevelContent::Level& level, const LevelContent::Rules& rules, std::size_t seed) {
  // Seeding from the input's size makes a saved input generate the same keys on every replay.
  platform::MersenneRandom random(seed);
  std::vector<char16_t> keys = kalameh::ProverbKeyLetters::Generate(level.answer, int(rules.keyCount), random);
  std::size_t letters = 0;
  for (const std::u16string& word : level.answer) {
    letters += word.size();
    for (char16_t c : word) {
      auto at = std::find(keys.begin(), keys.end(), c);
      Require(at != keys.end(), "the keys can type the answer");
      // Each key serves one letter, so an answer with the same letter twice needs two such keys.
      // The check above must come first, since erasing end() is undefined.
      keys.erase(at);
    }
  }
  // Keys left over plus letters typed give the number generated: 10 letters with a keyCount of 14
  // leave 4, and 16 letters leave none.
  Require(keys.size() + letters == std::max(letters, rules.keyCount), "the keys fill every button");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string answer(reinterpret_cast<const char*>(data), size);
  for (const LevelContent::Rules& rules : {kalameh::LevelTables::PictureRules(), kalameh::LevelTables::ProverbRules()}) {
    for (const LevelContent::Level& level : Accepted(answer, rules)) {
      CheckGrid(level, rules);
      // Where keys are given, Accepted made them itself, so there is no generator output to check.
      if (!rules.keysGiven) CheckKeys(level, rules, size);
    }
  }
  return 0;
}
