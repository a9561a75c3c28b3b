// Persian text on glyphs: FriBidi's levels, the runs in visual order, each face piece
// shaped by HarfBuzz — letters join, words run right to left, numbers keep their order.

#include <gtest/gtest.h>

#include <algorithm>

#include "backends/sdl/SdlFonts.h"
#include "HarfBuzzLine.h"

namespace kalameh::test {

using platform::sdl::BaseDirection;
using platform::sdl::Face;

namespace {

// The on-screen x of the glyph made from a character of the line (the first such glyph).
int XOf(const std::vector<PlacedGlyph>& glyphs, std::size_t logical) {
  for (const PlacedGlyph& g : glyphs)
    if (g.logical == logical) return g.x;
  ADD_FAILURE() << "no glyph for character " << logical;
  return -1;
}

const PlacedGlyph& GlyphOf(const std::vector<PlacedGlyph>& glyphs, std::size_t logical) {
  static const PlacedGlyph none{};
  for (const PlacedGlyph& g : glyphs)
    if (g.logical == logical) return g;
  ADD_FAILURE() << "no glyph for character " << logical;
  return none;
}

// Every glyph of characters [first, last] lies left of every glyph of [first2, last2].
bool AllLeftOf(const std::vector<PlacedGlyph>& glyphs, std::size_t first, std::size_t last, std::size_t first2,
               std::size_t last2) {
  int rightmost = -1 << 30, leftmost = 1 << 30;
  for (const PlacedGlyph& g : glyphs) {
    if (g.logical >= first && g.logical <= last) rightmost = std::max(rightmost, g.x);
    if (g.logical >= first2 && g.logical <= last2) leftmost = std::min(leftmost, g.x);
  }
  return rightmost < leftmost;
}

}  // namespace

class TextShapingTest : public ::testing::Test {
 protected:
  HarfBuzzLine line;
};

TEST_F(TextShapingTest, LevelTwelveShowsTheWordAtTheRightAndTwelveReadingLeftToRight) {
  // م ر ح ل ه (0..4), space (5), ۱ (6), ۲ (7)
  auto glyphs = line.Shape("مرحله ۱۲", BaseDirection::RightToLeft);
  ASSERT_EQ(glyphs.size(), 8u);
  EXPECT_LT(XOf(glyphs, 6), XOf(glyphs, 7));   // ۱ before ۲: twelve, not twenty-one
  EXPECT_TRUE(AllLeftOf(glyphs, 6, 7, 0, 4));  // the number at the left of the word
  // Inside the word the first letter is rightmost and the last leftmost.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_GT(XOf(glyphs, i), XOf(glyphs, i + 1)) << i;
  EXPECT_EQ(GlyphOf(glyphs, 6).glyph, line.NominalGlyph(Face::Arabic, U'۱'));
  EXPECT_EQ(GlyphOf(glyphs, 6).face, Face::Arabic);
  // Letters join: the first and last letters take their joined forms, not the lone ones.
  EXPECT_NE(GlyphOf(glyphs, 0).glyph, line.NominalGlyph(Face::Arabic, U'م'));
  EXPECT_NE(GlyphOf(glyphs, 4).glyph, line.NominalGlyph(Face::Arabic, U'ه'));
}

TEST_F(TextShapingTest, FifteenCoinsPutsFifteenAtTheRightInOrder) {
  // 1 (0), 5 (1), space (2), س ک ه (3..5)
  for (BaseDirection base : {BaseDirection::RightToLeft, BaseDirection::FromText}) {
    auto glyphs = line.Shape("15 سکه", base);
    ASSERT_EQ(glyphs.size(), 6u);
    EXPECT_LT(XOf(glyphs, 0), XOf(glyphs, 1));
    EXPECT_TRUE(AllLeftOf(glyphs, 3, 5, 0, 1));
    EXPECT_GT(XOf(glyphs, 3), XOf(glyphs, 5));
    EXPECT_EQ(GlyphOf(glyphs, 0).glyph, line.NominalGlyph(GlyphOf(glyphs, 0).face, U'1'));
  }
}

TEST_F(TextShapingTest, AZeroWidthNonJoinerEndsTheJoiningWithoutBreakingTheWord) {
  // می‌خواهم: the ye before the non-joiner takes its final form; without the non-joiner
  // it joins on to the next letter (medial form).
  auto apart = line.Shape("می\u200Cخواهم", BaseDirection::RightToLeft);
  auto joined = line.Shape("میخواهم", BaseDirection::RightToLeft);
  EXPECT_NE(GlyphOf(apart, 1).glyph, GlyphOf(joined, 1).glyph);
  EXPECT_GT(XOf(apart, 0), XOf(apart, 3));  // still one word running right to left
}

TEST_F(TextShapingTest, LatinLettersTakeTheLatinFaceAndPersianTheArabicFace) {
  auto glyphs = line.Shape("Level ۳", BaseDirection::FromText);
  EXPECT_EQ(GlyphOf(glyphs, 0).face, Face::Latin);
  EXPECT_NE(GlyphOf(glyphs, 0).glyph, 0u);  // covered: not the missing-glyph box
  EXPECT_EQ(GlyphOf(glyphs, 6).face, Face::Arabic);
  EXPECT_LT(XOf(glyphs, 0), XOf(glyphs, 6));
  for (const PlacedGlyph& g : glyphs) EXPECT_NE(g.glyph, 0u) << "character " << g.logical;
}

}  // namespace kalameh::test
