// Bidirectional layout: the runs of a line, left to right on screen, each in logical order.

#include <gtest/gtest.h>

#include "backends/sdl/BidiLayout.h"

namespace kalameh::test {

using platform::sdl::BaseDirection;
using platform::sdl::BidiLayout;
using platform::sdl::BidiRun;

namespace {
struct Expected {
  std::string text;
  bool rightToLeft;
};

std::vector<Expected> Runs(const std::string& line, BaseDirection base) {
  std::vector<Expected> out;
  for (const BidiRun& r : BidiLayout::VisualRuns(line, base))
    out.push_back({BidiLayout::ToUtf8(r.text), r.rightToLeft});
  return out;
}
}  // namespace

TEST(BidiLayoutTest, RunsComeLeftToRightWithNumbersKeepingTheirOrder) {
  struct Case {
    std::string line;
    BaseDirection base;
    std::vector<Expected> runs;
  };
  const Case cases[] = {
      // The word at the right, twelve at the left and read as twelve.
      {"مرحله ۱۲", BaseDirection::RightToLeft, {{"۱۲", false}, {"مرحله ", true}}},
      // 15 at the right, where a Persian reader starts.
      {"15 سکه", BaseDirection::RightToLeft, {{" سکه", true}, {"15", false}}},
      {"مرحله ۱۲۳ از ۵۱۳",
       BaseDirection::RightToLeft,
       {{"۵۱۳", false}, {" از ", true}, {"۱۲۳", false}, {"مرحله ", true}}},
      // A plain label takes its direction from the first letter.
      {"15 سکه", BaseDirection::FromText, {{" سکه", true}, {"15", false}}},
      {"Level 3 سلام", BaseDirection::FromText, {{"Level 3 ", false}, {"سلام", true}}},
      {"Level 3", BaseDirection::RightToLeft, {{"Level 3", false}}},
  };
  for (const Case& c : cases) {
    auto runs = Runs(c.line, c.base);
    ASSERT_EQ(runs.size(), c.runs.size()) << c.line;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text) << c.line << " run " << i;
      EXPECT_EQ(runs[i].rightToLeft, c.runs[i].rightToLeft) << c.line << " run " << i;
    }
  }
}

TEST(BidiLayoutTest, AWordWithAZeroWidthNonJoinerStaysOneRunAndKeepsWhereItStarts) {
  const std::string word = "می\u200Cخواهم";
  auto runs = BidiLayout::VisualRuns("۳ " + word, BaseDirection::RightToLeft);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(BidiLayout::ToUtf8(runs[0].text), " " + word);
  EXPECT_EQ(runs[0].logicalStart, 1u);
  EXPECT_EQ(BidiLayout::ToUtf8(runs[1].text), "۳");
  EXPECT_EQ(runs[1].logicalStart, 0u);
}

TEST(BidiLayoutTest, Utf8RoundTripsThroughCodePointsAndEmptyTextHasNoRuns) {
  const std::string text = "a\u00e9\u06cc\U0001FA99";
  EXPECT_EQ(BidiLayout::ToUtf32(text), U"a\u00e9\u06cc\U0001FA99");
  EXPECT_EQ(BidiLayout::ToUtf8(BidiLayout::ToUtf32(text)), text);
  EXPECT_TRUE(BidiLayout::VisualRuns("", BaseDirection::RightToLeft).empty());
}

}  // namespace kalameh::test
