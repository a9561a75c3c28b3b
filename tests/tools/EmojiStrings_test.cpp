/*
 * Tests how emoji pictures are told from other text and collected from C++ sources and JSON
 * tables. Both collectors add to a set the caller passes in, so repeats merge.
 */
#include "EmojiStrings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kalameh::tools {
namespace {

TEST(EmojiStrings, OnlyStringsMadeOfEmojiArePictures) {
  struct Case {
    const char* text;
    bool picture;
  };
  // Joiners, variation selectors, skin tones and keycaps count as part of an emoji, yet a bare
  // digit or # does not.
  const Case cases[] = {
      {"🍎", true},           {"🌹🏠", true},         {"👨‍👩‍👧", true},  // a joined family
      {"❤️", true},            {"👍🏽", true},          {"🇮🇷", true},   // a flag
      {"#️⃣", true},            {"⚙️", true},            {"", false},
      {"سیب", false},          {"🍎 سیب", false},       {"15 سکه", false},
      {"1", false},            {"#", false},            {"abc", false},
      {"\xF0\x9F\x8D", false},  // cut inside its last byte
  };
  for (const Case& c : cases) EXPECT_EQ(EmojiStrings::IsEmojiOnly(c.text), c.picture) << c.text;
}

TEST(EmojiStrings, SourcesGiveTheirEmojiLiteralsButNotCommentsOrText) {
  std::set<std::string> found;
  // The '"' character must not open a string, or the literals after it would be misread. Escaped
  // quotes and the x make their strings mixed text.
  EmojiStrings::FromSource(R"(
    // a comment with "🍕" is not a picture
    auto a = Picture::Emoji("🎵"); char q = '"'; auto b = Emoji("🔒");
    const char* text = "مرحله"; const char* escaped = "\"🎁\"";
    f("🟦", "x🟦");
  )",
                           found);
  EXPECT_EQ(found, (std::set<std::string>{"🎵", "🔒", "🟦"}));
}

TEST(EmojiStrings, TablesGiveTheirEmojiValuesAtAnyDepth) {
  std::set<std::string> found;
  EmojiStrings::FromJson(R"({"levels": [{"picture": "🍎", "answer": ["سیب"]}, {"picture": "📚🏠", "gloss": "🙂 a smile"}]})",
                         found);
  EXPECT_EQ(found, (std::set<std::string>{"🍎", "📚🏠"}));
  // JSON that is cut short throws instead of giving a partial result silently.
  EXPECT_THROW(EmojiStrings::FromJson("{\"levels\": [", found), std::exception);
}

}  // namespace
}  // namespace kalameh::tools
