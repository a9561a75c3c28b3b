#pragma once
// ContentAudit: the checks a shipped level table must pass beyond what the game's loader
// refuses: answers and key letters in Persian letters only, every answer word found in the
// Persian dictionary (or allowed with a reason), the display text being the answer's
// words, glosses in English, pictures of the right number of emoji that the emoji font
// draws as they are meant, a combined picture's parts (one word per emoji) in the order
// the answer has them, no answer or picture twice, and, where the table is graded, a mean
// grade per block that never falls. Over all the tables together: no answer in two
// tables, and no level that repeats one of its near neighbours. Every fault names the
// file, the record and what is wrong.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/EmojiFont.h"
#include "content/PersianDictionary.h"
#include "platform/object/FieldJson.h"
#include "game/levels/LevelContent.h"

namespace kalameh::test {

// Answer words the dictionary lacks but that are right, each with the reason.
using AllowList = std::map<std::string, std::string>;
// Pairs of answers meant to be played as a set, which may stand near each other: each pair
// (its two answers' words joined with spaces, in either order) with the reason.
using SetList = std::map<std::pair<std::string, std::string>, std::string>;

// One table as the audit over all tables reads it.
struct NamedTable {
  std::string file;
  std::vector<LevelContent::Level> levels;
};

class ContentAudit {
 public:
  struct Rules {
    std::size_t fewestEmoji = 1;  // emoji in one picture
    std::size_t mostEmoji = 1;
    std::size_t gradeBlock = 0;   // when set, every record is graded and the mean grade per
                                  // block of this many levels never falls
  };

  // Two levels of one table this close (5: the one played and the next five) must not
  // repeat each other.
  static constexpr std::size_t kNear = 5;

  ContentAudit(const PersianDictionary& dictionary, const EmojiFont& font, const AllowList& allowed)
      : dictionary_(dictionary), font_(font), allowed_(allowed) {}

  // content/allow-list.json: {"words": {"word": "why it is right", ...}}.
  static AllowList LoadAllowList(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file + " cannot be read");
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (!document.is_object() || !document.contains("words") || !document["words"].is_object())
      throw std::runtime_error(file + ": must be an object whose \"words\" maps each word to its reason");
    AllowList allowed;
    for (auto& [word, reason] : document["words"].items()) {
      if (!reason.is_string() || reason.get<std::string>().empty())
        throw std::runtime_error(file + ": \"" + word + "\" needs a reason");
      allowed[word] = reason.get<std::string>();
    }
    return allowed;
  }

  // content/allow-list.json's "sets": [{"answers": ["one", "other"], "why": "..."}, ...]
  // (none when the file has no "sets").
  static SetList LoadSets(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file + " cannot be read");
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (!document.is_object()) throw std::runtime_error(file + ": must be a JSON object");
    SetList sets;
    if (!document.contains("sets")) return sets;
    if (!document["sets"].is_array()) throw std::runtime_error(file + ": \"sets\" must be an array of pairs");
    for (const nlohmann::json& entry : document["sets"]) {
      if (!entry.is_object() || !entry.contains("answers") || !entry["answers"].is_array() ||
          entry["answers"].size() != 2 || !entry["answers"][0].is_string() || !entry["answers"][1].is_string())
        throw std::runtime_error(file + ": every set is {\"answers\": [two answers], \"why\": \"...\"}");
      if (!entry.contains("why") || !entry["why"].is_string() || entry["why"].get<std::string>().empty())
        throw std::runtime_error(file + ": the set of \"" + entry["answers"][0].get<std::string>() + "\" needs a reason");
      sets[Ordered(entry["answers"][0].get<std::string>(), entry["answers"][1].get<std::string>())] =
          entry["why"].get<std::string>();
    }
    return sets;
  }

  // The faults of the tables taken together; empty when they pass. An answer may stand in
  // one table only (a player who has typed it once meets it as news nowhere else). Within
  // one table, two levels at most kNear apart must not repeat each other: neither answer
  // may be a whole word or run of words of the other (the player has just typed «جادو»
  // when «چراغ جادو» comes), and their pictures must not lead with the same emoji, unless
  // the pair is one of the sets.
  std::vector<std::string> auditTogether(const std::vector<NamedTable>& tables, const SetList& sets) {
    std::vector<std::string> faults;
    std::map<std::u16string, std::pair<std::string, std::size_t>> owner;
    for (const NamedTable& table : tables) {
      std::map<std::u16string, std::size_t> here;
      for (std::size_t i = 0; i < table.levels.size(); ++i) {
        std::u16string letters = Letters(table.levels[i].answer);
        if (auto it = owner.find(letters); it != owner.end())
          faults.push_back(Where(table.file, i) + "the answer \"" + Joined(table.levels[i].answer) + "\" is " +
                           Where(it->second.first, it->second.second) + "its answer too: an answer stands in one table");
        here.emplace(letters, i);
      }
      for (const auto& [letters, i] : here) owner.emplace(letters, std::make_pair(table.file, i));
      for (std::size_t i = 0; i < table.levels.size(); ++i)
        for (std::size_t j = i + 1; j < table.levels.size() && j - i <= kNear; ++j) {
          const LevelContent::Level &a = table.levels[i], &b = table.levels[j];
          std::string why;
          if (WordRunOf(a.answer, b.answer) || WordRunOf(b.answer, a.answer))
            why = "one answer is a word of the other";
          else if (LeadingEmoji(a.picture) == LeadingEmoji(b.picture))
            why = "both pictures lead with " + LeadingEmoji(a.picture);
          if (why.empty()) continue;
          auto set = sets.find(Ordered(Joined(a.answer), Joined(b.answer)));
          if (set != sets.end()) {
            usedSets_.insert(set->first);
            continue;
          }
          faults.push_back(Where(table.file, j) + "\"" + Joined(b.answer) + "\" repeats \"" + Joined(a.answer) +
                           "\" of record " + std::to_string(i) + ", " + std::to_string(j - i) + " levels before: " + why);
        }
    }
    return faults;
  }

  // Sets that no near pair needed.
  std::vector<std::string> staleSets(const SetList& sets) const {
    std::vector<std::string> stale;
    for (const auto& [pair, why] : sets)
      if (!usedSets_.count(pair))
        stale.push_back("allow-list: the set \"" + pair.first + "\" and \"" + pair.second + "\" stands near in no table");
    return stale;
  }

  // The first emoji of a picture, as EmojiCount counts emoji, without its presentation
  // selector (so ☀️ and ☀ lead alike); a picture file is its own lead.
  static std::string LeadingEmoji(const platform::Picture& picture) {
    if (picture.kind() != platform::Picture::Kind::Emoji) return picture.name();
    std::u32string first;
    bool joined = false, openFlag = false;
    std::size_t count = 0;
    for (char32_t c : EmojiFont::CodePoints(picture.name())) {
      bool regional = c >= 0x1F1E6 && c <= 0x1F1FF;
      bool extends = EmojiFont::IsGlue(c) || (c >= 0x1F3FB && c <= 0x1F3FF) || c == 0x20E3 ||
                     (c >= 0xE0020 && c <= 0xE007F) || (regional && openFlag);
      if (!extends && !joined && ++count > 1) break;
      openFlag = regional && !openFlag;
      joined = c == 0x200D;
      if (c != 0xFE0F) first += c;
    }
    std::string utf8;
    for (char32_t c : first) {
      if (c < 0x80) {
        utf8 += static_cast<char>(c);
      } else if (c < 0x800) {
        utf8 += static_cast<char>(0xC0 | (c >> 6));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
      } else if (c < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (c >> 12));
        utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
      } else {
        utf8 += static_cast<char>(0xF0 | (c >> 18));
        utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
      }
    }
    return utf8;
  }

  // The faults of one table; empty when it passes.
  std::vector<std::string> audit(const std::string& file, const std::vector<LevelContent::Level>& levels,
                                 const Rules& rules) {
    std::vector<std::string> faults;
    std::map<std::string, std::size_t> answers, pictures;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const LevelContent::Level& level = levels[i];
      std::string where = file + ": record " + std::to_string(i) + " (level " + std::to_string(i + 1) + "): ";
      auto fault = [&](const std::string& what) { faults.push_back(where + what); };
      std::string joined;
      std::u16string letters;
      for (const std::u16string& word : level.answer) {
        std::string text = platform::ToUtf8(word);
        joined += (joined.empty() ? "" : " ") + text;
        letters += word;
        for (char16_t c : word)
          if (!IsPersianLetter(c))
            fault("the answer word \"" + text + "\" holds " + CodeName(c) + ", which is no Persian letter");
        if (!dictionary_.has(text) && !allowed_.count(text)) {
          fault("the answer word \"" + text + "\" is not in the Persian dictionary nor in the allow-list");
        } else {
          used_.insert(text);
        }
      }
      for (char16_t c : level.keys)
        if (!IsPersianLetter(c)) {
          fault("the keys hold " + CodeName(c) + ", which is no Persian letter");
          break;
        }
      if (Squeezed(platform::ToUtf16(level.display)) != letters)
        fault("the display \"" + level.display + "\" is not the answer's words \"" + joined + "\"");
      for (char c : level.gloss)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) {
          fault("the gloss \"" + level.gloss + "\" is not plain English text");
          break;
        }
      if (level.picture.kind() == platform::Picture::Kind::Emoji) {
        std::vector<char32_t> missing = font_.missing(level.picture.name());
        for (char32_t c : missing)
          fault("the emoji font cannot draw " + CodeName(c) + " of the picture \"" + level.picture.name() + "\"");
        std::size_t count = EmojiCount(level.picture.name());
        if (std::size_t drawn = font_.drawnGlyphs(level.picture.name()); missing.empty() && drawn != count)
          fault("the emoji font draws the picture \"" + level.picture.name() + "\" as " + std::to_string(drawn) +
                " glyphs, not as its " + std::to_string(count) + " emoji: it has no glyph for a joined sequence");
        if (!level.parts.empty() && level.parts.size() != count)
          fault("gives " + std::to_string(level.parts.size()) + " parts for the " + std::to_string(count) +
                " emoji of the picture \"" + level.picture.name() + "\"");
        if (count < rules.fewestEmoji || count > rules.mostEmoji)
          fault("the picture \"" + level.picture.name() + "\" shows " + std::to_string(count) + " emoji, not " +
                std::to_string(rules.fewestEmoji) +
                (rules.mostEmoji == rules.fewestEmoji ? "" : " to " + std::to_string(rules.mostEmoji)));
      }
      if (!level.parts.empty())
        for (const std::string& f : PartFaults(level.parts, letters)) fault(f);
      if (auto [it, fresh] = answers.emplace(joined, i); !fresh)
        fault("repeats the answer \"" + joined + "\" of record " + std::to_string(it->second));
      if (auto [it, fresh] = pictures.emplace(level.picture.name(), i); !fresh)
        fault("repeats the picture \"" + level.picture.name() + "\" of record " + std::to_string(it->second));
    }
    if (rules.gradeBlock)
      for (const std::string& f : RampFaults(file, levels, rules.gradeBlock)) faults.push_back(f);
    return faults;
  }

  // A graded table climbs: every record has a grade, and the mean grade of each block of
  // `block` levels (the last one as long as it is) is no lower than the block's before it.
  static std::vector<std::string> RampFaults(const std::string& file, const std::vector<LevelContent::Level>& levels,
                                             std::size_t block) {
    std::vector<std::string> faults;
    std::int64_t previousSum = 0, previousSize = 0;
    for (std::size_t from = 0; from < levels.size(); from += block) {
      std::int64_t sum = 0, size = 0;
      for (std::size_t i = from; i < levels.size() && i < from + block; ++i, ++size) {
        if (levels[i].grade < 1 || levels[i].grade > 3) faults.push_back(Where(file, i) + "has no grade of 1 to 3");
        sum += levels[i].grade;
      }
      // sum / size < previousSum / previousSize, in whole numbers
      if (previousSize && sum * previousSize < previousSum * size)
        faults.push_back(file + ": levels " + std::to_string(from + 1) + " to " + std::to_string(from + size) +
                         " grade " + Mean(sum, size) + " on average, less than the " + Mean(previousSum, previousSize) +
                         " of the block before: the table must not get easier");
      previousSum = sum;
      previousSize = size;
    }
    return faults;
  }

  // Allow-list entries that no audited answer needed: unused, or known to the dictionary.
  std::vector<std::string> staleAllowed() const {
    std::vector<std::string> stale;
    for (const auto& [word, reason] : allowed_)
      if (dictionary_.has(word) || !used_.count(word))
        stale.push_back("allow-list: \"" + word + "\" is " +
                        (dictionary_.has(word) ? "in the dictionary already" : "used by no answer"));
    return stale;
  }

  // The 32 letters of the Persian alphabet, and alef with madda and the hamza forms
  // that Persian spelling writes (آتش, پنگوئن).
  static bool IsPersianLetter(char16_t c) {
    static const std::u16string letters = u"ابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی" u"آءأؤئ";
    return letters.find(c) != std::u16string::npos;
  }

  // The faults of a combined picture's parts against its answer's letters. The player
  // reads the picture from its first emoji, drawn at the right; the parts name each
  // emoji's word in that order. Every part the answer spells must come after the one
  // before it, or the picture reads as another phrase (🍊💧 reads «پرتقال آب», not
  // «آب پرتقال»). A part the answer does not spell (the 🔑 of «صاحبخانه») is a clue
  // only; parts that the answer spells none of belong to no literal picture.
  static std::vector<std::string> PartFaults(const std::vector<std::string>& parts, const std::u16string& letters) {
    std::vector<std::string> faults;
    const std::u16string answer = Matchable(letters);
    std::size_t from = 0, spelt = 0;
    std::string previous;
    for (const std::string& part : parts) {
      std::u16string word = Matchable(Squeezed(platform::ToUtf16(part)));
      for (char16_t c : word)
        if (!IsPersianLetter(c)) {
          faults.push_back("the part \"" + part + "\" holds " + CodeName(c) + ", which is no Persian letter");
          break;
        }
      if (word.empty()) continue;
      if (std::size_t at = answer.find(word, from); at != std::u16string::npos) {
        from = at + word.size();
        previous = part;
        ++spelt;
      } else if (answer.find(word) != std::u16string::npos) {
        faults.push_back("the picture reads \"" + part + "\" after \"" + previous +
                         "\", but the answer has it before: its emoji are in the wrong order");
        ++spelt;
      }
    }
    if (spelt == 0) faults.push_back("the answer spells none of its parts: a picture that is no literal combination has no parts");
    return faults;
  }

  // How many emoji a sequence shows: joiners, selectors, skin tones, keycaps and tag
  // letters belong to the emoji before them, and two regional indicators make one flag.
  static std::size_t EmojiCount(const std::string& sequence) {
    std::size_t count = 0;
    bool joined = false, openFlag = false;
    for (char32_t c : EmojiFont::CodePoints(sequence)) {
      bool regional = c >= 0x1F1E6 && c <= 0x1F1FF;
      bool extends = EmojiFont::IsGlue(c) || (c >= 0x1F3FB && c <= 0x1F3FF) || c == 0x20E3 ||
                     (c >= 0xE0020 && c <= 0xE007F) || (regional && openFlag);
      if (!extends && !joined) ++count;
      openFlag = regional && !openFlag;
      joined = c == 0x200D;
    }
    return count;
  }

 private:
  static std::string Where(const std::string& file, std::size_t i) {
    return file + ": record " + std::to_string(i) + " (level " + std::to_string(i + 1) + "): ";
  }

  static std::string Mean(std::int64_t sum, std::int64_t size) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(sum) / static_cast<double>(size));
    return buffer;
  }

  static std::pair<std::string, std::string> Ordered(std::string a, std::string b) {
    if (b < a) std::swap(a, b);
    return {a, b};
  }

  static std::string Joined(const std::vector<std::u16string>& words) {
    std::string text;
    for (const std::u16string& word : words) text += (text.empty() ? "" : " ") + platform::ToUtf8(word);
    return text;
  }

  static std::u16string Letters(const std::vector<std::u16string>& words) {
    std::u16string letters;
    for (const std::u16string& word : words) letters += word;
    return letters;
  }

  // Whether the words of `part` stand, whole and in a row, among the words of `whole`.
  static bool WordRunOf(const std::vector<std::u16string>& part, const std::vector<std::u16string>& whole) {
    if (part.empty() || part.size() > whole.size()) return false;
    for (std::size_t at = 0; at + part.size() <= whole.size(); ++at)
      if (std::equal(part.begin(), part.end(), whole.begin() + static_cast<std::ptrdiff_t>(at))) return true;
    return false;
  }

  static std::u16string Squeezed(const std::u16string& display) {
    std::u16string out;
    for (char16_t c : display)
      if (c != u' ' && c != u'\u200C') out += c;
    return out;
  }

  // Alef with madda is plain alef where two words join: «گل» + «آب» is «گلاب».
  static std::u16string Matchable(std::u16string text) {
    for (char16_t& c : text)
      if (c == u'آ') c = u'ا';
    return text;
  }

  static std::string CodeName(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
  }

  const PersianDictionary& dictionary_;
  const EmojiFont& font_;
  const AllowList& allowed_;
  std::set<std::string> used_;
  std::set<std::pair<std::string, std::string>> usedSets_;
};

}  // namespace kalameh::test
