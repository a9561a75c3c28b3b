#pragma once
// LevelContent: one level table as a content file gives it (content/*.json), read and
// checked whole before any scene uses it.
//
// A file is one JSON object {"levels": [record, ...]}; a record is
//   {"answer": ["word", ...], "display": "text", "picture": "🍎" | {"file": "x.png"},
//    "gloss": "what the picture shows, for reviewers", "keys": "14 key letters",
//    "parts": ["word", ...], "grade": {"score": 1 | 2 | 3, "why": "a few words"}}
// ("keys" only for picture levels, which bring their own key letters; "parts", optional, for
// reviewers of a combined picture: the Persian word each emoji stands for, in the order the
// player reads them, first emoji first, which the content audit holds against the answer's
// word order; a picture that is no literal combination leaves it out; "grade", optional, an
// editor's judgement of how quickly a Persian player reads the picture as the word, 1 easy
// to 3 hard, whatever the answer's length, which the audit holds against the table's order
// and which play never reads). A file that breaks any rule is refused whole with a
// LevelContent::Error naming the file, the record and the fault: the game never plays a
// half-loaded table. A message that quotes the file's text quotes it escaped
// (platform::Quoted), so a NUL or a newline in an answer neither cuts the message short nor
// splits it.
//
// A table is bounded: its rules name the most records it may hold, and from that the most
// bytes its file may take and the most JSON values it may hold. A file over the byte bound
// is refused from its size alone, before a byte is read, and one over the record or value
// bound as they are counted, before anything is read into memory: a runaway or hostile
// file costs neither seconds nor memory.
//
// How a display spells compounds (the Academy of Persian Language's half-space form):
//  - the words of a phrase stand apart with a space: «آب پرتقال», «کیک تولد», «خرس قطبی»,
//    «موش و گربه», and every word of a proverb;
//  - a compound that is one word never takes a space: its parts are joined by a half-space
//    (U+200C): «قهوه‌خانه», «چای‌خانه», «کتاب‌خانه», «چشم‌پزشک», «دندان‌پزشک», «کتاب‌فروش»,
//    «تله‌موش», «دسته‌گل», «آدم‌برفی», «سیزده‌به‌در», «خاله‌خرسه»; after a letter that never
//    joins the next (ا آ د ذ ر ز ژ و) the parts already stand apart and no half-space is
//    written: «داروخانه», «آشپزخانه», «جاروبرقی», «ردپا», «نخودفرنگی», «خودکرده»;
//  - a suffix joins its word («فرودگاه», «آهنگر», «دانشگاه», «گلدان»), with a half-space
//    after a silent heh («کوزه‌گر», «ستاره‌شناسی»), as do the prefixes «بی» and «می» with a
//    half-space («بی‌مایه», «نمی‌شود»);
//  - these compounds, whose parts have grown into one word, are written joined:
//    گلاب، مرغابی، شترمرغ، شیرموز، خرگوش، خرمگس، مارماهی، ماهیگیر، ماهیتابه، یخچال، دستکش،
//    کفشدوزک، آبمیوه، آفتابگردان، خودنویس، ابرقهرمان، آهنربا، کوهنورد، شمشیربازی،
//    همرنگ، سحرخیز، کامروا، نابرده، وانگهی.
// The answer keeps the grid's words whatever the display's spelling: a half-space shows in
// the display only, never in a cell, and the shipped records keep the words their grids
// had when their displays took this spelling («توت‌فرنگی» is two words of the grid,
// «دندان‌پزشک» one). tools/content/append_levels.py derives a new record's words by the
// same rule: the display split at its spaces, a half-spaced compound one word.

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
    int grade = 0;                       // 1 easy to 3 hard (0 when not given)
    std::string gradeWhy;                // the editor's few words for the grade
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
