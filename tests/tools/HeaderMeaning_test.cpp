/*
 * Feeds small header texts, held as string literals, to HeaderMeaning::Of and checks the sentence
 * it returns, or that it returns none.
 */
#include "HeaderMeaning.h"

#include <gtest/gtest.h>

namespace kalameh::tools {
namespace {

// The wrapped lines come back joined by one space, "picture to" and "word)", and the meaning stops
// at the full stop before the capital of "It", which is dropped.
TEST(HeaderMeaning, IsTheFirstSentenceOverItsWrappedLines) {
  const char* header =
      "#pragma once\n"
      "// gamemaneger: the play controller of the picture scenes \"game\" (category 1, picture to\n"
      "// word) and \"game2\". It owns the level table.\n"
      "//\n"
      "// More about it.\n"
      "\n"
      "#include <string>\n";
  EXPECT_EQ(HeaderMeaning::Of(header, "gamemaneger"),
            "the play controller of the picture scenes \"game\" (category 1, picture to word) and \"game2\"");
}

// No full stop here is followed by a space and a capital within the paragraph, so the bare `//`
// line ends the meaning and its closing full stop is cut off.
TEST(HeaderMeaning, EndsWithTheParagraphWhenTheSentenceDoes) {
  const char* header =
      "#pragma once\n"
      "// banner: the standard 320 x 50 banner at the bottom of the screen.\n"
      "//\n"
      "// Before its first frame it initialises the ad network.\n";
  EXPECT_EQ(HeaderMeaning::Of(header, "banner"), "the standard 320 x 50 banner at the bottom of the screen");
}

TEST(HeaderMeaning, NoneWhenTheHeaderDoesNotOpenWithItsOwnName) {
  // No comment at all; a comment only after the includes; another type's name, even one
  // that starts with this one; the name with nothing said after it.
  const char* headers[] = {
      "#pragma once\n#include <string>\nclass btns {};\n",
      "#pragma once\n#include <string>\n// btns: a letter key.\nclass btns {};\n",
      "#pragma once\n// btns3: a letter key of the proverb scene.\n",
      "#pragma once\n// The letter keys: btns: a letter key.\n",
      "#pragma once\n// btns:\n//\n// A letter key.\n",
  };
  // For "btns3:" the character after the four letters of the name is '3', not ':', so a matching
  // prefix alone gives nothing.
  for (const char* header : headers) EXPECT_EQ(HeaderMeaning::Of(header, "btns"), std::nullopt) << header;
}

}  // namespace
}  // namespace kalameh::tools
