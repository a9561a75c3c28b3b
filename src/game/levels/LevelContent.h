#pragma once
// LevelContent: one level table as a content file gives it (content/*.json), read and
// checked whole before any scene uses it.
//
// A file is one JSON object {"levels": [record, ...]}; a record is
//   {"answer": ["word", ...], "display": "text", "picture": "🍎" | {"file": "x.png"},
//    "gloss": "what the picture shows, for reviewers", "keys": "14 key letters",
//    "parts": ["word", ...]}
// ("keys" only for picture levels, which bring their own key letters; "parts", optional, for
// reviewers of a combined picture: the Persian word each emoji stands for, in the order the
// player reads them, first emoji first, which the content audit holds against the answer's
// word order; a picture that is no literal combination leaves it out). A file that breaks any
// rule is refused whole with a LevelContent::Error naming the file, the record and the
// fault: the game never plays a half-loaded table.

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/Picture.h"
#include "game/play/AnswerGridLayout.h"

namespace kalameh {

class LevelContent {
 public:
  struct Level {
    std::vector<std::u16string> answer;  // the words; one UTF-16 code unit per cell
    std::string display;                 // the answer as the overlay shows it
    platform::Picture picture;
    std::string gloss;
    std::u16string keys;                 // the key letters, in key order ("" when not given)
    std::vector<std::string> parts;      // the word of each emoji in reading order (empty when not given)
  };

  // What a table must satisfy to be played by its scene.
  struct Rules {
    std::size_t keyCount = 14;  // keys in the scene; with keysGiven, exactly this many letters
    bool keysGiven = true;      // picture levels bring their key letters; proverbs have them made
    int rowCount = 3;           // the scene's row anchors
    AnswerGridMetrics metrics;  // the grid's row rule
    std::size_t maxLetters = 0; // the most answer letters a level may have (0: no limit)
  };

  class Error : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Reads and checks one file. Throws Error on any fault, unreadable file included.
  static std::vector<Level> Load(const std::filesystem::path& file, const Rules& rules);
  // Checks text already read (name: the file's name for the message).
  static std::vector<Level> Parse(const std::string& text, const std::string& name, const Rules& rules);
};

}  // namespace kalameh
