#pragma once
// PageComparison: how a committed copy of a generated page differs from the page as the
// generator writes it now, said row by row of its table so that a stale page names what it
// lacks. A row is a line that starts "| `", keyed by the name in its first cell.

#include <string>
#include <string_view>
#include <vector>

namespace kalameh::tools {

class PageComparison {
 public:
  // One sentence per difference; none when the two are the same text.
  static std::vector<std::string> Differences(std::string_view committed, std::string_view generated);

 private:
  struct Line {
    std::string key;  // the row's name; empty for a line outside the table's rows
    std::string text;
  };
  static std::vector<Line> Lines(std::string_view page);
  static std::vector<std::string> RowDifferences(const std::vector<Line>& committed,
                                                 const std::vector<Line>& generated);
  // The first line outside the rows where the two differ, as a sentence; empty when none.
  static std::string TextDifference(const std::vector<Line>& committed, const std::vector<Line>& generated);
};

}  // namespace kalameh::tools
