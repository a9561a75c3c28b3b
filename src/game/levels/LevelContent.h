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
// fault: the game never plays a half-loaded table. A message that quotes the file's text
// quotes it escaped (platform::Quoted), so a NUL or a newline in an answer neither cuts
// the message short nor splits it.
//
// A table is bounded: its rules name the most records it may hold, and from that the most
// bytes its file may take and the most JSON values it may hold. A file over the byte bound
// is refused from its size alone, before a byte is read, and one over the record or value
// bound as they are counted, before anything is read into memory: a runaway or hostile
// file costs neither seconds nor memory.

#include <cstddef>
#include <cstdint>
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

  // The bound of a table whose rules name none: ten times the largest table a scene plays.
  static constexpr std::size_t kMostRecords = 5130;
  // The bytes a record may take on average: a record of the shipped tables written out at
  // its longest (four-space indents, every letter as a \u escape) takes about 630, so this
  // leaves room for any way of writing one and still keeps a table's file to a few MB.
  static constexpr std::uintmax_t kBytesPerRecord = 2048;
  // The JSON values (objects, arrays, strings, numbers...) a record may hold on average: a
  // record is an object of six fields whose arrays hold a word a value, so even a proverb of
  // 28 one-letter words with as many parts stays under it; a shipped record holds about 10.
  static constexpr std::size_t kValuesPerRecord = 64;

  // What a table must satisfy to be played by its scene.
  struct Rules {
    std::size_t keyCount = 14;  // keys in the scene; with keysGiven, exactly this many letters
    bool keysGiven = true;      // picture levels bring their key letters; proverbs have them made
    int rowCount = 3;           // the scene's row anchors
    AnswerGridMetrics metrics;  // the grid's row rule
    std::size_t maxLetters = 0; // the most answer letters a level may have (0: no limit)
    std::size_t maxRecords = kMostRecords;  // the most levels the table may hold
  };

  // The most bytes a table's file may take.
  static constexpr std::uintmax_t MaxBytes(const Rules& rules) { return rules.maxRecords * kBytesPerRecord; }

  class Error : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Reads and checks one file. Throws Error on any fault: unreadable, not a regular file,
  // or over the table's bounds included.
  static std::vector<Level> Load(const std::filesystem::path& file, const Rules& rules);
  // Checks text already read (name: the file's name for the message).
  static std::vector<Level> Parse(const std::string& text, const std::string& name, const Rules& rules);
};

}  // namespace kalameh
