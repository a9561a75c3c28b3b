/*
 * Checks the conversions between UTF-8 and UTF-16 and the two functions that make text printable.
 * Tables of named cases drive most tests, and the name goes into the trace so that a failure tells
 * its row. The conversions put U+FFFD in place of what is malformed and carry on, while the
 * escapers write bad bytes out as \xNN. Quoted escapes controls as EscapeControls does, and adds
 * the enclosing quotes and the escapes they call for.
 */
#include "platform/text/Utf.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// One text in both encodings, checked in each direction. U+1F389, for one, is four bytes in UTF-8
// (F0 9F 8E 89) and a surrogate pair, two units, in UTF-16.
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
  // A whole bad sequence gives one replacement: F7 BF BF BF becomes a single U+FFFD. A byte that
  // breaks a sequence is not swallowed, so the "a" after D9 survives. The literals are split
  // because a hex escape would take a following "a" or "b" as another digit.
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
  // D83C is a high half and needs a low half next; the "b" found there is kept. EF BF BD is U+FFFD
  // in UTF-8.
  EXPECT_EQ(ToUtf8(std::u16string{u'a', char16_t(0xD83C), u'b'}), "a\xEF\xBF\xBD" "b");
  // DF89 is a low half with no high half before it.
  EXPECT_EQ(ToUtf8(std::u16string{char16_t(0xDF89)}), "\xEF\xBF\xBD");
}

TEST(UtfTest, EscapingKeepsTextAndEscapesEveryControlAndEveryBadByte) {
  struct Case {
    const char* name;
    std::string text;
    std::string escaped;
  };
  const Case cases[] = {
      {"empty", "", ""},
      {"persian with a half-space and an emoji", "\xD9\x85\xDB\x8C\xE2\x80\x8C\xF0\x9F\x8E\x89",
       "\xD9\x85\xDB\x8C\xE2\x80\x8C\xF0\x9F\x8E\x89"},
      {"a NUL and what follows it", std::string("a\0b", 3), R"(a\u0000b)"},
      {"newline, return and tab by their short names", "a\nb\rc\td", R"(a\nb\rc\td)"},
      {"the other C0 controls", "\x01\x1B[2J\x1F", R"(\u0001\u001B[2J\u001F)"},
      {"DEL", "a\x7F", R"(a\u007F)"},
      {"C1 controls", "\xC2\x80\xC2\x85\xC2\x9F", R"(\u0080\u0085\u009F)"},
      {"the first code point after C1 is kept", "\xC2\xA0", "\xC2\xA0"},
      {"line and paragraph separators", "\xE2\x80\xA8\xE2\x80\xA9", R"(\u2028\u2029)"},
      {"a NUL in an overlong form",
       "a\xC0\x80"
       "b",
       R"(a\xC0\x80b)"},
      {"a stray continuation byte", "a\x80", R"(a\x80)"},
      {"a byte that leads nothing", "\xFF", R"(\xFF)"},
      {"a sequence cut short", "a\xD9", R"(a\xD9)"},
      {"a surrogate written as UTF-8", "\xED\xA0\x80", R"(\xED\xA0\x80)"},
      {"quotes and backslashes are left as they are", R"(a"b\c)", R"(a"b\c)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EscapeControls(c.text), c.escaped);
  }
}

TEST(UtfTest, QuotingEscapesQuotesAndBackslashesTooSoTheQuoteEndsWhereTheTextDoes) {
  struct Case {
    const char* name;
    std::string text;
    std::string quoted;
  };
  // A backslash followed by the letter n gets its backslash doubled, while a real newline becomes
  // \n, so the two stay apart.
  const Case cases[] = {
      {"empty", "", R"("")"},
      {"persian", "\xD8\xB3\xDB\x8C\xD8\xA8", "\"\xD8\xB3\xDB\x8C\xD8\xA8\""},
      {"a quote and a backslash", R"(a"b\c)", R"("a\"b\\c")"},
      {"a backslash before an n is no newline", "a\\n", R"("a\\n")"},
      {"controls as in a message", std::string("a\0\n", 3), R"("a\u0000\n")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Quoted(c.text), c.quoted);
  }
}

}  // namespace
}  // namespace platform
