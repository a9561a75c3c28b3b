#pragma once
// PersianDictionary: the words of a Hunspell dictionary (a .dic file), for checking that
// answers are real Persian words.
//
// A .dic file starts with its word count; each following line is one stem, with its affix
// flags after a '/'. Debian's myspell-fa ships its forms as whole words (its .aff defines
// no affix classes), so a word counts as known when it is one of the stems.

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>

namespace kalameh::test {

class PersianDictionary {
 public:
  static constexpr const char* kDebianFile = "/usr/share/hunspell/fa_IR.dic";

  // Throws std::runtime_error when the file cannot be read, naming the package to install.
  static PersianDictionary Load(const std::string& file = kDebianFile) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file + " cannot be read: install myspell-fa (scripts/packages.list)");
    PersianDictionary dictionary;
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
      if (first) {  // the word count
        first = false;
        continue;
      }
      std::string_view word(line);
      if (auto slash = word.find('/'); slash != std::string_view::npos) word = word.substr(0, slash);
      while (!word.empty() && (word.back() == '\r' || word.back() == ' ' || word.back() == '\t')) word.remove_suffix(1);
      if (!word.empty()) dictionary.words_.emplace(word);
    }
    return dictionary;
  }

  // A dictionary of the given words, for tests of the checks built on it.
  static PersianDictionary Of(std::initializer_list<const char*> words) {
    PersianDictionary dictionary;
    for (const char* w : words) dictionary.words_.emplace(w);
    return dictionary;
  }

  bool has(const std::string& word) const { return words_.count(word) != 0; }
  std::size_t size() const { return words_.size(); }

 private:
  std::unordered_set<std::string> words_;
};

}  // namespace kalameh::test
