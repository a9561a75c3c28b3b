/*
 * Keeps completed levels as comma-separated decimal text; Appended asks Contains first, so a level
 * already listed leaves the text unchanged.
 */
#include "game/proverb/ProverbCompletedList.h"

namespace kalameh {

bool ProverbCompletedList::Contains(std::string_view list, int level) {
  if (list.empty()) return false;
  const std::string wanted = std::to_string(level);
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = list.find(',', start);
    const std::string_view piece =
        list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    // Whole pieces are compared, so level 1 is not found in "12,3". The last piece has no comma
    // after it and ends the search.
    if (piece == wanted) return true;
    if (comma == std::string_view::npos) return false;
    start = comma + 1;
  }
}

std::string ProverbCompletedList::Appended(std::string_view list, int level) {
  if (Contains(list, level)) return std::string(list);
  if (list.empty()) return std::to_string(level);
  return std::string(list) + "," + std::to_string(level);
}

}  // namespace kalameh
