#pragma once
// AnswerGridLayout: where the answer cells of a level go, as numbers only (no engine
// objects), so that both play controllers lay their grids out by the same row rule.
//
// The rule. Cells run right to left in reading order: within a row each cell stands
// `cellStep` layout units left of the one before (its offset `move` is 0, -76, ...),
// and every word is followed by a further gap of `wordGap`. A row takes words while
// they fit into `rowWidth` units from its start: before a word is placed, when
// length x cellStep > move + rowWidth, the current row is closed and the word starts the
// next row with move = 0. A word is always placed whole in the row it starts, even when
// it overflows that row (a first word longer than a row leaves row 0 empty). Closing a
// row shifts its anchor's local x by -((move + rowWidth) / 2), the quotient truncated
// toward zero (so a row that ends at move -785 moves right by 32, not 33). After the
// last word the last row is closed the same way. Finally the grid itself is raised by
// raiseByLastRow[r], r being the index of the last row (the number of row breaks); an r
// outside the table raises nothing (the picture grid uses {0, 40, 80}).
//
// Rows beyond the scene's anchors: when a row break would open row `rowCount` (there
// is no such anchor), the current row is closed as usual and the layout stops there:
// `fits` is false, the cells placed so far stand, the rest get no place, and no anchor
// past the last is ever named. The caller logs the error.
//
// All arithmetic is on 64-bit integers, so no word length can overflow it.

#include <cstdint>
#include <vector>

namespace kalameh {

// The pitch of the cells in a row, in layout units; both grids keep it.
inline constexpr std::int64_t kAnswerCellStep = 76;

// The spacing of a grid, in layout units; the defaults are the picture grid's.
struct AnswerGridMetrics {
  std::int64_t cellStep = kAnswerCellStep;
  std::int64_t wordGap = 25;
  std::int64_t rowWidth = 720;
  // The grid's rise by the index of its last row (the proverb grid adds a fourth step).
  std::vector<std::int64_t> raiseByLastRow{0, 40, 80};
};

class AnswerGridLayout {
 public:
  using Metrics = AnswerGridMetrics;

  // One answer cell, by global letter index: the row anchor it hangs from and the
  // offset added to the template's local x.
  struct Cell {
    int row = 0;
    std::int64_t x = 0;
  };

  struct Result {
    std::vector<Cell> cells;             // one per placed cell, in global letter order
    std::vector<std::int64_t> rowShift;  // per row index 0..lastRow: added to the anchor's local x
    int lastRow = 0;                     // index of the last row used (the final RowsConter)
    std::int64_t raise = 0;              // added to the grid's local y
    bool fits = true;                    // false: the answer needs more rows than rowCount
  };

  // The whole layout of an answer whose words have these lengths, for a scene with
  // rowCount row anchors (0 anchors: nothing can be placed and fits is false, unless
  // the answer has no letters at all).
  static Result Lay(const std::vector<std::int64_t>& wordLengths, int rowCount, const Metrics& metrics = {});

  // The single steps, for a controller that walks the rule with its own fields.
  // Whether a word of this length, met with the row at offset move, opens a new row.
  static bool OpensNewRow(std::int64_t wordLength, std::int64_t move, const Metrics& metrics = {});
  // The anchor's shift when its row is closed at offset move.
  static std::int64_t RowShift(std::int64_t move, const Metrics& metrics = {});
  // The grid's rise for this last row index.
  static std::int64_t Raise(int lastRow, const Metrics& metrics = {});
};

}  // namespace kalameh
