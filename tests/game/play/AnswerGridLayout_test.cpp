/*
 * Checks the arithmetic that turns word lengths and a number of row anchors into cell positions, a
 * sideways shift for each row and a raise for the whole grid. No engine or scene is involved. The
 * expected shifts follow from 76 units a letter, 25 after each word and a row width of 720.
 */
#include "game/play/AnswerGridLayout.h"

#include <gtest/gtest.h>

namespace kalameh {
namespace {

using Layout = AnswerGridLayout;

TEST(AnswerGridLayoutTest, PlacesRowsByTheRowRule) {
  struct Case {
    const char* name;
    std::vector<std::int64_t> words;
    std::vector<std::int64_t> rowShift;
    int lastRow;
    std::int64_t raise;
    std::vector<int> cellRows;  // row of the first cell of each word
  };
  // A row's shift is (used width - 720) / 2, cut toward zero. Nine letters use 9 * 76 + 25 = 709,
  // giving -5; five and four use 734, giving 7; an empty row gives -360.
  const Case cases[] = {
      {"a 9-letter word fits an empty row", {9}, {-5}, 0, 0, {0}},
      {"a 10-letter word leaves row 0 empty and moves its row right by 32", {10}, {-360, 32}, 1, 40, {1}},
      {"5 and 4 letters share a row", {5, 4}, {7}, 0, 0, {0, 0}},
      {"5 and 5 letters take two rows", {5, 5}, {-157, -157}, 1, 40, {0, 1}},
      {"3 letters", {3}, {-233}, 0, 0, {0}},
      {"4, 4 and 1 letters", {4, 4, 1}, {-31, -309}, 1, 40, {0, 0, 1}},
      {"three rows raise by 80", {9, 9, 9}, {-5, -5, -5}, 2, 80, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    Layout::Result r = Layout::Lay(c.words, 3);
    EXPECT_TRUE(r.fits) << c.name;
    EXPECT_EQ(r.rowShift, c.rowShift) << c.name;
    EXPECT_EQ(r.lastRow, c.lastRow) << c.name;
    EXPECT_EQ(r.raise, c.raise) << c.name;
    std::size_t first = 0;
    for (std::size_t w = 0; w < c.words.size(); ++w) {
      // at() throws when a layout has too few cells, where [] would read past the end.
      EXPECT_EQ(r.cells.at(first).row, c.cellRows[w]) << c.name << " word " << w;
      first += static_cast<std::size_t>(c.words[w]);
    }
    EXPECT_EQ(r.cells.size(), first) << c.name;
  }
}

TEST(AnswerGridLayoutTest, CellsRunLeftwardWithAGapAfterEveryWord) {
  Layout::Result r = Layout::Lay({2, 3}, 1);
  ASSERT_EQ(r.cells.size(), 5u);
  // The third cell opens the second word: -76 - 76 - 25 = -177.
  const std::int64_t xs[] = {0, -76, -177, -253, -329};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(r.cells[i].x, xs[i]) << i;
}

TEST(AnswerGridLayoutTest, StopsAtTheLastAnchorInsteadOfNamingOnePastIt) {
  // Three 9-letter words need three rows; a scene with two anchors gets two.
  Layout::Result r = Layout::Lay({9, 9, 9}, 2);
  EXPECT_FALSE(r.fits);
  EXPECT_EQ(r.cells.size(), 18u);
  // The row that was full when the anchors ran out still gets its shift, as does the row before
  // it.
  EXPECT_EQ(r.rowShift, (std::vector<std::int64_t>{-5, -5}));
  EXPECT_EQ(r.lastRow, 1);
  for (const auto& cell : r.cells) EXPECT_LT(cell.row, 2);

  // A first word longer than a row needs the second anchor before any cell exists.
  Layout::Result lone = Layout::Lay({10}, 1);
  EXPECT_FALSE(lone.fits);
  EXPECT_TRUE(lone.cells.empty());
  EXPECT_EQ(lone.rowShift, (std::vector<std::int64_t>{-360}));
}

TEST(AnswerGridLayoutTest, WithoutAnchorsOnlyAnAnswerWithoutLettersFits) {
  EXPECT_FALSE(Layout::Lay({3}, 0).fits);
  EXPECT_TRUE(Layout::Lay({3}, 0).cells.empty());
  EXPECT_TRUE(Layout::Lay({}, 0).fits);
}

TEST(AnswerGridLayoutTest, TheProverbGridsFourthStepComesFromItsMetrics) {
  AnswerGridMetrics proverb;
  proverb.raiseByLastRow = {0, 40, 80, 110};
  EXPECT_EQ(Layout::Lay({9, 9, 9, 9}, 4, proverb).raise, 110);
  EXPECT_EQ(Layout::Lay({9, 9, 9, 9}, 4).raise, 0);  // the picture grid has no fourth step
  // Five rows end on row 4, past the four steps of the table, and the raise falls back to 0.
  EXPECT_EQ(Layout::Lay({9, 9, 9, 9, 9}, 5, proverb).raise, 0);
}

TEST(AnswerGridLayoutTest, AWordTooLongForAnIntStaysExact) {
  // The low 32 bits of 2^40 are all zero, so a length narrowed to an int would look like an empty
  // word and open no row.
  const std::int64_t huge = std::int64_t{1} << 40;
  EXPECT_TRUE(Layout::OpensNewRow(huge, 0));
  EXPECT_EQ(Layout::RowShift(-huge * 76), (huge * 76 - 720) / 2);
}

}  // namespace
}  // namespace kalameh
