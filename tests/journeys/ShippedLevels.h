#pragma once
// The shipped level tables as the journeys read them: straight from content/*.json with
// nlohmann-json, not through the game's own loader, so a journey types what the content
// says a level's answer is and the game has to agree.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/levels/LevelTables.h"
#include "support/RunProcess.h"

namespace kalameh::test {

// The letters of a UTF-8 text, one code point each.
inline std::vector<std::string> Utf8Letters(const std::string& text) {
  std::vector<std::string> letters;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    letters.push_back(text.substr(i, n));
    i += n;
  }
  return letters;
}

struct ShippedLevel {
  std::vector<std::string> answer;  // the words
  std::string display;              // the answer as the win panel shows it
  std::string picture;              // the emoji of the question
  std::string keys;                 // the key letters ("" for proverbs, whose keys are made)

  // Every letter a player types, word after word.
  std::string Letters() const {
    std::string all;
    for (const std::string& word : answer) all += word;
    return all;
  }
  std::vector<std::string> LetterList() const { return Utf8Letters(Letters()); }

  // A key letter left over once the answer is typed, other than the answer's first
  // letter: typed first, it makes a full grid that is wrong in its first cell only.
  std::string WrongFirstLetter() const {
    std::map<std::string, int> spare;
    for (const std::string& k : Utf8Letters(keys)) ++spare[k];
    for (const std::string& l : LetterList()) --spare[l];
    const std::string first = LetterList().front();
    for (const auto& [letter, n] : spare)
      if (n > 0 && letter != first) return letter;
    ADD_FAILURE() << "the keys of " << display << " leave no wrong letter";
    return first;
  }
};

class ShippedLevels {
 public:
  // The records of one content file (LevelTables::kPictureFile and the others), in order.
  static std::vector<ShippedLevel> Of(const char* file) {
    std::ifstream in(std::string(ContentDir()) + "/" + file, std::ios::binary);
    EXPECT_TRUE(in) << "no content file " << file;
    std::vector<ShippedLevel> levels;
    if (!in) return levels;
    const nlohmann::json table = nlohmann::json::parse(in);
    for (const auto& record : table.at("levels")) {
      ShippedLevel level;
      level.answer = record.at("answer").get<std::vector<std::string>>();
      level.display = record.at("display").get<std::string>();
      level.picture = record.at("picture").is_string() ? record["picture"].get<std::string>() : std::string();
      level.keys = record.value("keys", std::string());
      levels.push_back(std::move(level));
    }
    return levels;
  }
  static std::vector<ShippedLevel> Pictures() { return Of(LevelTables::kPictureFile); }
  static std::vector<ShippedLevel> Combined() { return Of(LevelTables::kCombinedFile); }
  static std::vector<ShippedLevel> Proverbs() { return Of(LevelTables::kProverbFile); }
};

}  // namespace kalameh::test
