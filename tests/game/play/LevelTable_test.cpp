/*
 * Checks the two bounds rules of a level table: looking up a record by index, and finding the last
 * index that can be played under a cap.
 */
#include "game/play/LevelTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace kalameh::test {
namespace {

TEST(LevelTableTest, ARecordIsFoundOnlyInsideTheTable) {
  const std::vector<int> table{10, 11, 12};
  struct Case {
    int index;
    const int* found;
  };
  // Pointers are compared, not values, so a hit has to be the table's own element and not a copy.
  for (const Case& c : {Case{-1, nullptr}, Case{0, &table[0]}, Case{2, &table[2]}, Case{3, nullptr},
                        Case{INT_MIN, nullptr}, Case{INT_MAX, nullptr}}) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(LevelTable::At(table, c.index), c.found);
  }
  EXPECT_EQ(LevelTable::At(std::vector<int>{}, 0), nullptr);
}

TEST(LevelTableTest, TheLastIndexIsTheCapOrTheTablesEndWhicheverComesFirst) {
  struct Case {
    std::size_t records;
    int cap;
    int last;
  };
  // An empty table plays index 0 (which then loads nothing); a negative cap is no level beyond the first.
  for (const Case& c : {Case{0, 512, 0}, Case{1, 512, 0}, Case{513, 512, 512}, Case{600, 512, 512},
                        Case{100, 512, 99}, Case{100, INT_MAX, 99}, Case{100, -1, 0}}) {
    SCOPED_TRACE(testing::Message() << c.records << " records, cap " << c.cap);
    // Only the number of records matters here: 513 with cap 512 gives 512, while 100 gives 99.
    EXPECT_EQ(LevelTable::LastIndex(std::vector<char>(c.records), c.cap), c.last);
  }
}

}  // namespace
}  // namespace kalameh::test
