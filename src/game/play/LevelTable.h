#pragma once
// LevelTable: reading a play controller's level table (a vector of records, one per
// level index) without ever indexing past it, whatever the record type.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace kalameh {

class LevelTable {
 public:
  // The record at this level index; none outside the table.
  template <class Record>
  static const Record* At(const std::vector<Record>& table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return nullptr;
    return &table[static_cast<std::size_t>(index)];
  }
  // The last level index play may reach: `cap` (at least 0), or the table's last index
  // when it holds fewer records; 0 for an empty table.
  template <class Record>
  static int LastIndex(const std::vector<Record>& table, int cap) {
    if (table.empty()) return 0;
    return static_cast<int>(std::min(table.size() - 1, static_cast<std::size_t>(std::max(cap, 0))));
  }
};

}  // namespace kalameh
