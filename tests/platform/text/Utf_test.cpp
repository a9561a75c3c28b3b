/*
 * Checks the conversions between UTF-8 and UTF-16 in both directions. Well-formed texts must
 * survive the trip unchanged, including those that need surrogate pairs. Broken input must neither
 * fail nor swallow its neighbours: the bad part turns into U+FFFD and conversion goes on after it.
 */
#include "platform/text/Utf.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Both {
  const char* name;
  std::string utf8;
  std::u16string utf16;
};

// Texts that convert both ways unchanged.
const Both kBoth[] = {
    {"empty", "", u""},
    {"ascii", "level 7", u"level 7"},
    {"persian with a half-space", "\xD9\x85\xDB\x8C\xE2\x80\x8C\xD8\xB1\xD9\x88\xD9\x85", u"\u0645\u06CC\u200C\u0631\u0648\u0645"},
    {"emoji beyond the basic plane", "\xF0\x9F\x8E\x89!", u"\U0001F389!"},
    {"the last code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
};

TEST(UtfTest, TextsConvertBothWaysUnchanged) {
  for (const Both& c : kBoth) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToUtf16(c.utf8), c.utf16);
    EXPECT_EQ(ToUtf8(c.utf16), c.utf8);
  }
}

TEST(UtfTest, MalformedUtf8BecomesReplacementCharactersAndTheRestIsKept) {
  struct Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
  };
  // Literals are split before "b" and "a" because a hex escape would take those letters as further
  // digits. A four-byte sequence beyond the limit gives one replacement, not four.
  const Case cases[] = {
      {"a stray continuation byte", "a\x80" "b", u"a\uFFFDb"},
      {"a lead byte that names no length", "a\xFF" "b", u"a\uFFFDb"},
      {"a sequence cut short at the end", "a\xD9", u"a\uFFFD"},
      {"a lead followed by a non-continuation", "\xD9" "a", u"\uFFFDa"},
      {"a code point beyond U+10FFFF", "\xF7\xBF\xBF\xBF" "a", u"\uFFFDa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToUtf16(c.utf8), c.utf16);
  }
}

TEST(UtfTest, ALoneSurrogateBecomesAReplacementCharacter) {
  // A high half without its low half, then a low half alone; EF BF BD is U+FFFD in UTF-8.
  EXPECT_EQ(ToUtf8(std::u16string{u'a', char16_t(0xD83C), u'b'}), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(ToUtf8(std::u16string{char16_t(0xDF89)}), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace platform
