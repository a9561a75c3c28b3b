#pragma once
// ProverbKeyLetters: the letters of a proverb level's keys, generated from the answer.
//
// Every code unit of every answer word, word by word, nothing filtered out; then filler
// letters drawn from the 32-letter Persian alphabet (FillerAlphabet) until there are
// buttonCount letters; then the whole list shuffled (for each i in order, a draw j in
// [i, length) and a swap of i and j). The result holds max(answer length, buttonCount)
// letters. Fillers may repeat and may equal answer letters. The draws come from the
// given generator, so a seeded one repeats a layout and the game's unseeded one gives a
// new layout at every build. Pure apart from the draws.

#include <array>
#include <string>
#include <vector>

#include "platform/services/Random.h"

namespace kalameh {

class ProverbKeyLetters {
 public:
  // The Persian alphabet in its usual order, with the Persian kaf (U+06A9) and yeh (U+06CC).
  static constexpr std::array<char16_t, 32> FillerAlphabet{
      u'\u0627', u'\u0628', u'\u067E', u'\u062A', u'\u062B', u'\u062C', u'\u0686', u'\u062D',
      u'\u062E', u'\u062F', u'\u0630', u'\u0631', u'\u0632', u'\u0698', u'\u0633', u'\u0634',
      u'\u0635', u'\u0636', u'\u0637', u'\u0638', u'\u0639', u'\u063A', u'\u0641', u'\u0642',
      u'\u06A9', u'\u06AF', u'\u0644', u'\u0645', u'\u0646', u'\u0648', u'\u0647', u'\u06CC'};

  static std::vector<char16_t> Generate(const std::vector<std::u16string>& answers, int buttonCount,
                                        platform::Random& random);
};

}  // namespace kalameh
