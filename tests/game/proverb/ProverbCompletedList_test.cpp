// The completed-proverbs text: exact decimal pieces, damaged stores, appending.

#include <gtest/gtest.h>

#include "game/proverb/ProverbCompletedList.h"

namespace kalameh::test {

// Pieces are compared as text, not parsed. "01", "+2", " 3" and "4 " would all parse to numbers
// but differ from "1", "2", "3" and "4", and a piece too long for an int cannot throw.
TEST(ProverbCompletedListTest, APieceMatchesOnlyTheExactDecimalTextOfALevel) {
  struct Case {
    const char* list;
    int level;
    bool contains;
  };
  const Case cases[] = {
      {"", 0, false},
      {"3,10", 0, false},
      {"3,10", 1, false},  // 10 never matches 1
      {"3,10", 10, true},
      {"3,10", 3, true},
      {"0", 0, true},
      {"0,1,4", 4, true},
      // A damaged store: nothing throws, odd pieces never match.
      {"x,,7", 7, true},
      {"abc", 0, false},
      {"01,+2, 3,4 ", 1, false},
      {"01,+2, 3,4 ", 2, false},
      {"01,+2, 3,4 ", 3, false},
      {"01,+2, 3,4 ", 4, false},
      {",", 0, false},
      {"99999999999999999999,2", 2, true},
      {"-1", -1, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProverbCompletedList::Contains(c.list, c.level), c.contains) << c.list << " / " << c.level;
}

// Appending skips a level already present and sets a comma only when the list has text. Damaged
// pieces are kept as stored: "x,,7" with 2 becomes "x,,7,2", its empty piece included.
TEST(ProverbCompletedListTest, AppendingKeepsTheOrderOfFirstSolutionAndEveryStoredPiece) {
  std::string list;
  for (int level : {0, 1, 4, 1, 0}) list = ProverbCompletedList::Appended(list, level);
  EXPECT_EQ(list, "0,1,4");
  EXPECT_EQ(ProverbCompletedList::Appended("x,,7", 2), "x,,7,2");
  EXPECT_EQ(ProverbCompletedList::Appended("x,,7", 7), "x,,7");
}

}  // namespace kalameh::test
