#include "game/levels/LevelContent.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/text/Utf.h"
#include "game/proverb/ProverbKeyLetters.h"

namespace kalameh {

namespace {

using nlohmann::json;

// A letter a key can show and a cell can hold: one of the 32 letters of the Persian
// alphabet, or alef with madda (آ) or yeh with hamza (ئ), which answers such as «پنگوئن»
// spell. Diacritics, digits, spaces and zero-width non-joiners are no letters of a cell.
bool IsAnswerLetter(char16_t c) {
  const auto& alphabet = ProverbKeyLetters::FillerAlphabet;
  return c == u'\u0622' || c == u'\u0626' || std::find(alphabet.begin(), alphabet.end(), c) != alphabet.end();
}

// The longest texts a record may give, in characters: the answer overlay shows the
// display on one or two lines, and a picture is a few emoji or a short file name.
constexpr std::size_t kLongestDisplay = 64;
constexpr std::size_t kLongestPicture = 32;

std::size_t Characters(const std::string& utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The refusal of a file over its table's byte bound; `size` is its length when known (a
// file cut off mid-read is only known to be longer than the bound).
[[noreturn]] void RefuseBytes(const std::string& name, const LevelContent::Rules& rules, std::uintmax_t size) {
  const std::uintmax_t most = LevelContent::MaxBytes(rules);
  throw LevelContent::Error(name + ": " +
                            (size > most ? "is " + std::to_string(size) : std::string("holds more than")) +
                            " bytes, more than the " + std::to_string(most) + " a table of at most " +
                            std::to_string(rules.maxRecords) + " levels may take");
}

// The whole file, or the reason it cannot be read (a folder, a device or a pipe, a missing
// file, a read error, more bytes than its table may take). The size is looked at before
// anything is read, and the reading stops one byte past the bound whatever the size said:
// the file may grow while it is read.
std::string ReadWhole(const std::filesystem::path& file, const std::string& name, const LevelContent::Rules& rules) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  if (std::filesystem::is_directory(status)) throw LevelContent::Error(name + ": cannot be read: it is a folder");
  // A pipe would keep the game waiting before its first frame and a device may never end.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw LevelContent::Error(name + ": cannot be read: it is not a regular file");
  const std::uintmax_t most = LevelContent::MaxBytes(rules);
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (!ec && size > most) RefuseBytes(name, rules, size);
  std::ifstream in(file, std::ios::binary);
  if (!in) throw LevelContent::Error(name + ": cannot be read");
  std::string text;
  std::array<char, 1 << 16> chunk;
  try {
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
      text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
      if (text.size() > most) RefuseBytes(name, rules, 0);
    }
  } catch (const std::ios_base::failure&) {
    throw LevelContent::Error(name + ": cannot be read to its end");
  }
  if (in.bad()) throw LevelContent::Error(name + ": cannot be read to its end");
  return text;
}

// Counts the records of a table's "levels", and the values of the whole file, without
// building anything, and stops at the first past its bound: a file of a million small
// records is refused in the time it takes to scan the table's bound of them, not after a
// million are held in memory, and so is a file of few records holding millions of tiny
// values (a parsed value takes some forty times the bytes of "0,"). Any other fault of
// the text stops the count too and is left for the full parse to name.
class RecordCounter : public json::json_sax_t {
 public:
  enum class Over { Nothing, Records, Values };

  RecordCounter(std::size_t mostRecords, std::size_t mostValues) : mostRecords_(mostRecords), mostValues_(mostValues) {}

  Over over() const { return over_; }

  bool null() override { return element(); }
  bool boolean(bool) override { return element(); }
  bool number_integer(number_integer_t) override { return element(); }
  bool number_unsigned(number_unsigned_t) override { return element(); }
  bool number_float(number_float_t, const string_t&) override { return element(); }
  bool string(string_t&) override { return element(); }
  bool binary(binary_t&) override { return element(); }
  bool start_object(std::size_t) override { return open(false); }
  bool start_array(std::size_t) override { return open(true); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool key(string_t& name) override {
    if (depth_ == 1) levelsKey_ = name == "levels";
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  // Every value starts here, with depth_ the depth of the container it is in: a value
  // directly inside the top object's "levels" array is a record.
  bool element() {
    if (levelsOpen_ && depth_ == 2 && ++records_ > mostRecords_) over_ = Over::Records;
    if (++values_ > mostValues_) over_ = Over::Values;
    return over_ == Over::Nothing;
  }
  bool open(bool array) {
    if (!element()) return false;
    if (array && depth_ == 1 && levelsKey_) levelsOpen_ = true;
    ++depth_;
    return true;
  }
  bool close() {
    if (--depth_ == 1) levelsOpen_ = false;
    return true;
  }

  std::size_t mostRecords_;
  std::size_t mostValues_;
  std::size_t records_ = 0;
  std::size_t values_ = 0;
  std::size_t depth_ = 0;
  bool levelsKey_ = false;
  bool levelsOpen_ = false;
  Over over_ = Over::Nothing;
};

class RecordReader {
 public:
  RecordReader(const json& record, const LevelContent::Rules& rules, std::string where)
      : record_(record), rules_(rules), where_(std::move(where)) {}

  LevelContent::Level read() {
    if (!record_.is_object()) fail("is not an object");
    LevelContent::Level level;
    level.answer = answer();
    level.display = text("display", kLongestDisplay);
    level.gloss = text("gloss");
    level.picture = picture();
    if (rules_.keysGiven) level.keys = keys(level.answer);
    level.parts = parts();
    grade(level);
    checkFit(level.answer);
    return level;
  }

 private:
  [[noreturn]] void fail(const std::string& fault) const { throw LevelContent::Error(where_ + ": " + fault); }

  const json& field(const char* name) const {
    auto it = record_.find(name);
    if (it == record_.end()) fail(std::string("has no \"") + name + "\"");
    return *it;
  }

  std::string text(const char* name, std::size_t longest = 0) const {
    const json& value = field(name);
    if (!value.is_string() || value.get<std::string>().empty())
      fail(std::string("\"") + name + "\" must be a non-empty string");
    if (longest && Characters(value.get<std::string>()) > longest)
      fail(std::string("\"") + name + "\" must be at most " + std::to_string(longest) + " characters");
    return value.get<std::string>();
  }

  void checkPictureLength(const std::string& picture) const {
    if (Characters(picture) > kLongestPicture)
      fail("\"picture\" must be at most " + std::to_string(kLongestPicture) + " characters");
  }

  std::vector<std::u16string> answer() const {
    const json& value = field("answer");
    if (!value.is_array() || value.empty()) fail("\"answer\" must be a non-empty array of words");
    std::vector<std::u16string> words;
    for (const json& word : value) {
      if (!word.is_string() || word.get<std::string>().empty()) fail("every word of \"answer\" must be a non-empty string");
      std::u16string letters = platform::ToUtf16(word.get<std::string>());
      for (char16_t c : letters)
        if (!IsAnswerLetter(c))
          fail("the answer word " + platform::Quoted(word.get<std::string>()) +
               " holds a character that is no Persian letter");
      words.push_back(std::move(letters));
    }
    return words;
  }

  std::vector<std::string> parts() const {
    auto it = record_.find("parts");
    if (it == record_.end()) return {};
    if (!it->is_array() || it->empty()) fail("\"parts\" must be a non-empty array of words");
    std::vector<std::string> words;
    for (const json& word : *it) {
      if (!word.is_string() || word.get<std::string>().empty()) fail("every word of \"parts\" must be a non-empty string");
      words.push_back(word.get<std::string>());
    }
    return words;
  }

  // An editor's grade of how hard the picture is to read, kept for the content audit;
  // it changes nothing in play.
  void grade(LevelContent::Level& level) const {
    auto it = record_.find("grade");
    if (it == record_.end()) return;
    if (!it->is_object() || !it->contains("score") || !(*it)["score"].is_number_integer() ||
        !it->contains("why") || !(*it)["why"].is_string() || (*it)["why"].get<std::string>().empty())
      fail("\"grade\" must be {\"score\": 1 to 3, \"why\": \"a few words\"}");
    const auto score = (*it)["score"].get<std::int64_t>();
    if (score < 1 || score > 3) fail("\"grade\" scores 1 to 3, not " + std::to_string(score));
    level.grade = static_cast<int>(score);
    level.gradeWhy = (*it)["why"].get<std::string>();
  }

  platform::Picture picture() const {
    const json& value = field("picture");
    if (value.is_string() && !value.get<std::string>().empty()) {
      checkPictureLength(value.get<std::string>());
      return platform::Picture::Emoji(value.get<std::string>());
    }
    if (value.is_object() && value.contains("file") && value["file"].is_string() && !value["file"].get<std::string>().empty()) {
      std::string file = value["file"].get<std::string>();
      checkPictureLength(file);
      // A picture names a file among the game's pictures, never a path out of them, and
      // never one a NUL would cut short when the file is opened.
      const bool control = std::any_of(file.begin(), file.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; });
      if (control || file.find('/') != std::string::npos || file.find('\\') != std::string::npos || file.front() == '.')
        fail("\"picture\" file " + platform::Quoted(file) + " must be a plain file name");
      return platform::Picture::File(file);
    }
    fail("\"picture\" must be an emoji string or {\"file\": name}");
  }

  std::u16string keys(const std::vector<std::u16string>& answer) const {
    std::u16string letters = platform::ToUtf16(text("keys"));
    if (letters.size() != rules_.keyCount)
      fail("\"keys\" must hold " + std::to_string(rules_.keyCount) + " letters, not " + std::to_string(letters.size()));
    std::map<char16_t, int> spare;
    for (char16_t c : letters) {
      if (!IsAnswerLetter(c)) fail("\"keys\" holds a character that is no Persian letter");
      ++spare[c];
    }
    for (const std::u16string& word : answer)
      for (char16_t c : word)
        if (--spare[c] < 0)
          fail("\"keys\" cannot type the answer: too few " + platform::Quoted(platform::ToUtf8(std::u16string(1, c))));
    return letters;
  }

  void checkFit(const std::vector<std::u16string>& answer) const {
    std::vector<std::int64_t> lengths;
    std::size_t total = 0;
    for (const std::u16string& word : answer) {
      lengths.push_back(static_cast<std::int64_t>(word.size()));
      total += word.size();
    }
    if (rules_.maxLetters && total > rules_.maxLetters)
      fail("the answer has " + std::to_string(total) + " letters, more than the scene's " +
           std::to_string(rules_.maxLetters) + " keys");
    if (!AnswerGridLayout::Lay(lengths, rules_.rowCount, rules_.metrics).fits)
      fail("the answer needs more rows than the scene's " + std::to_string(rules_.rowCount));
  }

  const json& record_;
  const LevelContent::Rules& rules_;
  std::string where_;
};

}  // namespace

std::vector<LevelContent::Level> LevelContent::Parse(const std::string& text, const std::string& fileName,
                                                     const Rules& rules) {
  // A file's name comes from outside too (the assets folder may be set from the
  // environment), and every message starts with it.
  const std::string name = platform::EscapeControls(fileName);
  if (text.size() > MaxBytes(rules)) RefuseBytes(name, rules, text.size());
  RecordCounter counter(rules.maxRecords, rules.maxRecords * kValuesPerRecord);
  const bool wellFormed = json::sax_parse(text, &counter);
  if (!wellFormed && counter.over() == RecordCounter::Over::Records)
    throw Error(name + ": holds more than " + std::to_string(rules.maxRecords) +
                " levels, the most this table may hold");
  if (!wellFormed && counter.over() == RecordCounter::Over::Values)
    throw Error(name + ": holds more than " + std::to_string(rules.maxRecords * kValuesPerRecord) +
                " values, more than a table of at most " + std::to_string(rules.maxRecords) + " levels may hold");
  json document;
  try {
    document = json::parse(text);
  } catch (const json::exception& e) {
    // The parser's message quotes the text where it stopped.
    throw Error(name + ": not valid JSON: " + platform::EscapeControls(e.what()));
  }
  if (!document.is_object() || !document.contains("levels") || !document["levels"].is_array() || document["levels"].empty())
    throw Error(name + ": must be an object whose \"levels\" is a non-empty array");
  std::vector<Level> levels;
  const json& records = document["levels"];
  for (std::size_t i = 0; i < records.size(); ++i)
    levels.push_back(RecordReader(records[i], rules, name + ": record " + std::to_string(i) + " (level " +
                                                         std::to_string(i + 1) + ")").read());
  return levels;
}

std::vector<LevelContent::Level> LevelContent::Load(const std::filesystem::path& file, const Rules& rules) {
  return Parse(ReadWhole(file, platform::EscapeControls(file.string()), rules), file.string(), rules);
}

}  // namespace kalameh
