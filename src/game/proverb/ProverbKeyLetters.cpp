/*
 * Builds a key layout in one vector: answer letters go in first, padding second, and the shuffle
 * runs last so that fillers end up mixed among them.
 */
#include "game/proverb/ProverbKeyLetters.h"

#include <utility>

namespace kalameh {

std::vector<char16_t> ProverbKeyLetters::Generate(const std::vector<std::u16string>& answers, int buttonCount,
                                                  platform::Random& random) {
  std::vector<char16_t> letters;
  for (const std::u16string& word : answers) letters.insert(letters.end(), word.begin(), word.end());
  const int alphabetSize = static_cast<int>(FillerAlphabet.size());
  // The sign test guards the cast: a negative buttonCount would become a huge size_t. With 5
  // answer letters and 8 keys, 3 fillers are drawn.
  while (buttonCount > 0 && letters.size() < static_cast<std::size_t>(buttonCount))
    letters.push_back(FillerAlphabet[static_cast<std::size_t>(random.Range(0, alphabetSize))]);
  const int length = static_cast<int>(letters.size());
  for (int i = 0; i < length; ++i) {
    const int j = random.Range(i, length);
    std::swap(letters[static_cast<std::size_t>(i)], letters[static_cast<std::size_t>(j)]);
  }
  return letters;
}

}  // namespace kalameh
