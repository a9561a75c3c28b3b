/*
 * Reads level records from JSON text and rejects what the scene cannot show or type. Load reads
 * the file's bytes and hands them to Parse, which checks the outer object and gives each record to
 * a RecordReader. The reader takes the fields one by one, then tests the answer against the
 * scene's Rules: key count, letter limit and grid rows. The first fault throws an Error naming the
 * source and, within a record, its number, so callers get the full list or none.
 */
#include "scenes/LevelContent.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/object/FieldJson.h"

namespace kalameh {

namespace {

using nlohmann::json;

// A letter a key can show and a cell can hold: one code unit of the Arabic block.
// Spaces and zero-width non-joiners would each take a cell of their own.
bool IsAnswerLetter(char16_t c) { return c >= 0x0621 && c <= 0x06FF && c != 0x0640; }

class RecordReader {
 public:
  // Keeps references to the record and the rules, so both must outlive the reader; Parse makes and
  // uses each reader within one expression.
  RecordReader(const json& record, const LevelContent::Rules& rules, std::string where)
      : record_(record), rules_(rules), where_(std::move(where)) {}

  LevelContent::Level read() {
    if (!record_.is_object()) fail("is not an object");
    LevelContent::Level level;
    // The answer comes first, since the keys and fit checks below need it.
    level.answer = answer();
    level.display = text("display");
    level.gloss = text("gloss");
    level.picture = picture();
    // Without keysGiven a record's keys are not read and level.keys stays empty.
    if (rules_.keysGiven) level.keys = keys(level.answer);
    level.parts = parts();
    checkFit(level.answer);
    return level;
  }

 private:
  // Being noreturn lets picture() end in a call to fail without a return value.
  [[noreturn]] void fail(const std::string& fault) const { throw LevelContent::Error(where_ + ": " + fault); }

  const json& field(const char* name) const {
    auto it = record_.find(name);
    if (it == record_.end()) fail(std::string("has no \"") + name + "\"");
    return *it;
  }

  std::string text(const char* name) const {
    const json& value = field(name);
    if (!value.is_string() || value.get<std::string>().empty())
      fail(std::string("\"") + name + "\" must be a non-empty string");
    return value.get<std::string>();
  }

  std::vector<std::u16string> answer() const {
    const json& value = field("answer");
    if (!value.is_array() || value.empty()) fail("\"answer\" must be a non-empty array of words");
    std::vector<std::u16string> words;
    for (const json& word : value) {
      if (!word.is_string() || word.get<std::string>().empty()) fail("every word of \"answer\" must be a non-empty string");
      std::u16string letters = platform::ToUtf16(word.get<std::string>());
      // Checks UTF-16 units, not bytes, so one accepted letter is one cell.
      for (char16_t c : letters)
        if (!IsAnswerLetter(c)) fail("the answer word \"" + word.get<std::string>() + "\" holds a character that is no Persian letter");
      words.push_back(std::move(letters));
    }
    return words;
  }

  std::vector<std::string> parts() const {
    auto it = record_.find("parts");
    // Parts are optional: a missing field gives an empty list, but an empty array is an error.
    if (it == record_.end()) return {};
    if (!it->is_array() || it->empty()) fail("\"parts\" must be a non-empty array of words");
    std::vector<std::string> words;
    for (const json& word : *it) {
      if (!word.is_string() || word.get<std::string>().empty()) fail("every word of \"parts\" must be a non-empty string");
      words.push_back(word.get<std::string>());
    }
    return words;
  }

  platform::Picture picture() const {
    const json& value = field("picture");
    if (value.is_string() && !value.get<std::string>().empty()) return platform::Picture::Emoji(value.get<std::string>());
    if (value.is_object() && value.contains("file") && value["file"].is_string() && !value["file"].get<std::string>().empty()) {
      // The name is known to be non-empty here, so front() below is valid.
      std::string file = value["file"].get<std::string>();
      // A picture names a file among the game's pictures, never a path out of them.
      if (file.find('/') != std::string::npos || file.find('\\') != std::string::npos || file.front() == '.')
        fail("\"picture\" file \"" + file + "\" must be a plain file name");
      return platform::Picture::File(file);
    }
    fail("\"picture\" must be an emoji string or {\"file\": name}");
  }

  std::u16string keys(const std::vector<std::u16string>& answer) const {
    std::u16string letters = platform::ToUtf16(text("keys"));
    if (letters.size() != rules_.keyCount)
      fail("\"keys\" must hold " + std::to_string(rules_.keyCount) + " letters, not " + std::to_string(letters.size()));
    // Counts each key, then spends one per answer letter: with one ب among the keys and two in the
    // answer, the count goes 1, 0, -1 and fails. A letter with no key starts at 0 and fails at
    // once.
    std::map<char16_t, int> spare;
    for (char16_t c : letters) {
      if (!IsAnswerLetter(c)) fail("\"keys\" holds a character that is no Persian letter");
      ++spare[c];
    }
    for (const std::u16string& word : answer)
      for (char16_t c : word)
        if (--spare[c] < 0) fail("\"keys\" cannot type the answer: too few \"" + platform::ToUtf8(std::u16string(1, c)) + "\"");
    return letters;
  }

  void checkFit(const std::vector<std::u16string>& answer) const {
    std::vector<std::int64_t> lengths;
    std::size_t total = 0;
    for (const std::u16string& word : answer) {
      lengths.push_back(static_cast<std::int64_t>(word.size()));
      total += word.size();
    }
    // A maxLetters of 0 means no limit.
    if (rules_.maxLetters && total > rules_.maxLetters)
      fail("the answer has " + std::to_string(total) + " letters, more than the scene's " +
           std::to_string(rules_.maxLetters) + " keys");
    // Lays the grid out from the word lengths alone, just to learn whether the words fit.
    if (!AnswerGridLayout::Lay(lengths, rules_.rowCount, rules_.metrics).fits)
      fail("the answer needs more rows than the scene's " + std::to_string(rules_.rowCount));
  }

  const json& record_;
  const LevelContent::Rules& rules_;
  std::string where_;
};

}  // namespace

std::vector<LevelContent::Level> LevelContent::Parse(const std::string& text, const std::string& name, const Rules& rules) {
  json document;
  try {
    document = json::parse(text);
  } catch (const json::exception& e) {
    throw Error(name + ": not valid JSON: " + e.what());
  }
  // The contains test comes before the subscripts, since subscripting a missing key on this
  // non-const object would insert a null.
  if (!document.is_object() || !document.contains("levels") || !document["levels"].is_array() || document["levels"].empty())
    throw Error(name + ": must be an object whose \"levels\" is a non-empty array");
  std::vector<Level> levels;
  const json& records = document["levels"];
  // Records count from 0 and levels from 1, so record 4 is level 5 in a message.
  for (std::size_t i = 0; i < records.size(); ++i)
    levels.push_back(RecordReader(records[i], rules, name + ": record " + std::to_string(i) + " (level " +
                                                         std::to_string(i + 1) + ")").read());
  return levels;
}

std::vector<LevelContent::Level> LevelContent::Load(const std::filesystem::path& file, const Rules& rules) {
  // Binary mode keeps the bytes as stored; an empty file opens and then fails in Parse as invalid
  // JSON.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Error(file.string() + ": cannot be read");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Parse(text, file.string(), rules);
}

}  // namespace kalameh
