// The proverb keys' letters: every answer letter, padded from the Persian alphabet, shuffled.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/services/MersenneRandom.h"
#include "game/proverb/ProverbKeyLetters.h"

namespace kalameh::test {

namespace {

// Turns a letter list into letter-to-count pairs, so that results can be compared whatever order
// the shuffle left them in.
std::map<char16_t, int> Counts(const std::vector<char16_t>& letters) {
  std::map<char16_t, int> out;
  for (char16_t c : letters) ++out[c];
  return out;
}

// Flattens the words first, so a letter that occurs in two words is counted once for each
// occurrence.
std::map<char16_t, int> Counts(const std::vector<std::u16string>& words) {
  std::vector<char16_t> letters;
  for (const auto& w : words) letters.insert(letters.end(), w.begin(), w.end());
  return Counts(letters);
}

bool InAlphabet(char16_t c) {
  const auto& a = ProverbKeyLetters::FillerAlphabet;
  return std::find(a.begin(), a.end(), c) != a.end();
}

}  // namespace

// The result's length is the larger of the answer's letter count and the key count. "abc" and "de"
// have 5 letters, so 12 keys need 7 fillers; twelve letters on 10 keys stay twelve, because
// dropping one would make the answer impossible to type.
TEST(ProverbKeyLettersTest, HoldsEveryAnswerLetterAndPadsOnlyFromTheAlphabetUpToTheKeyCount) {
  struct Case {
    std::vector<std::u16string> answer;
    int keys;
    std::size_t length;
  };
  // Latin letters lie outside the alphabet, so every letter beyond the answer's is a filler.
  const Case cases[] = {
      {{u"abc", u"de"}, 12, 12},   // padded
      {{u"abcdef", u"ghij"}, 10, 10},  // the answer fills the keys: no filler
      {{u"abcdefghijkl"}, 10, 12},  // more letters than keys: all are kept
      {{u"ab"}, 0, 2},
      {{}, 4, 4},
      {{u"a b", u"c\u200Cd"}, 5, 6},  // a space and a zero-width non-joiner are letters too
  };
  platform::MersenneRandom random(5);
  for (const Case& c : cases) {
    std::vector<char16_t> letters = ProverbKeyLetters::Generate(c.answer, c.keys, random);
    ASSERT_EQ(letters.size(), c.length) << c.keys;
    std::map<char16_t, int> got = Counts(letters);
    // Starts at the full length and loses each answer letter's count, while got loses the letter
    // itself. What remains in got must be fillers, and their sum must equal the number left here.
    std::size_t fillers = letters.size();
    for (const auto& [letter, n] : Counts(c.answer)) {
      EXPECT_EQ(got[letter], n) << "answer letter U+" << std::hex << static_cast<int>(letter);
      fillers -= static_cast<std::size_t>(n);
      got.erase(letter);
    }
    std::size_t alphabetLetters = 0;
    for (const auto& [letter, n] : got) {
      EXPECT_TRUE(InAlphabet(letter)) << "U+" << std::hex << static_cast<int>(letter);
      alphabetLetters += static_cast<std::size_t>(n);
    }
    EXPECT_EQ(alphabetLetters, fillers);
  }
}

TEST(ProverbKeyLettersTest, TheAlphabetIsThePersianOneWithPersianKafAndYeh) {
  const auto& a = ProverbKeyLetters::FillerAlphabet;
  EXPECT_EQ(a.size(), 32u);
  EXPECT_EQ(a.front(), u'\u0627');
  EXPECT_EQ(a[2], u'\u067E');
  EXPECT_EQ(a[24], u'\u06A9');
  EXPECT_EQ(a.back(), u'\u06CC');
  EXPECT_EQ(std::count(a.begin(), a.end(), u'\u0643'), 0);  // no Arabic kaf
  EXPECT_EQ(std::count(a.begin(), a.end(), u'\u064A'), 0);  // no Arabic yeh
  std::vector<char16_t> sorted(a.begin(), a.end());
  std::sort(sorted.begin(), sorted.end());
  // Sorting puts equal letters side by side, so finding no equal neighbours proves that the 32
  // letters are distinct.
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

// Each build draws from the generator and moves it on, so a second build with the same object
// differs. A new generator with seed 11 repeats the first one. The seven answer letters leave 17
// fillers on 24 keys.
TEST(ProverbKeyLettersTest, TwoBuildsDifferInOrderAndFillersWhileTheSameSeedRepeatsALayout) {
  const std::vector<std::u16string> answer{u"\u0628\u0627\u062F", u"\u0633\u0644\u0627\u0645"};
  platform::MersenneRandom random(11);
  std::vector<char16_t> first = ProverbKeyLetters::Generate(answer, 24, random);
  std::vector<char16_t> second = ProverbKeyLetters::Generate(answer, 24, random);
  EXPECT_NE(first, second);
  platform::MersenneRandom again(11);
  EXPECT_EQ(ProverbKeyLetters::Generate(answer, 24, again), first);
}

TEST(ProverbKeyLettersTest, AFullAnswerIsOnlyShuffled) {
  const std::vector<std::u16string> answer{u"abcdefgh", u"ijklmnop"};
  platform::MersenneRandom random(3);
  std::vector<char16_t> letters = ProverbKeyLetters::Generate(answer, 16, random);
  std::u16string joined(letters.begin(), letters.end());
  EXPECT_NE(joined, u"abcdefghijklmnop");
  // The answer's letters are distinct and already in order, so sorting the shuffled text must give
  // it back exactly. A lost, doubled or foreign letter would show here.
  std::sort(joined.begin(), joined.end());
  EXPECT_EQ(joined, u"abcdefghijklmnop");
}

}  // namespace kalameh::test
