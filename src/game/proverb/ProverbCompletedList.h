#pragma once
// ProverbCompletedList: the text stored under "Proverb_Completed_Levels" — the decimal
// indices (from 0) of the proverbs solved at least once, joined by single commas, in
// the order of first solution, each at most once; "" when none is recorded.
//
// A piece matches a level only when it is exactly the level's decimal text, so "10"
// never matches 1. The store may be damaged: pieces that are no number at all, empty
// pieces, signs or leading zeros simply never match, and nothing here throws. Appending
// keeps the stored text as it is, damaged pieces included, so nothing is lost. Pure.

#include <string>
#include <string_view>

namespace kalameh {

class ProverbCompletedList {
 public:
  static bool Contains(std::string_view list, int level);
  // The list with level added at its end; the list unchanged when it already holds it.
  static std::string Appended(std::string_view list, int level);
};

}  // namespace kalameh
