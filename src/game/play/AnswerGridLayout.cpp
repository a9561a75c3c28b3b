/*
 * Turns word lengths into cell offsets, row shifts and a grid raise, using integers alone. Lay
 * walks the words once, carrying the row index and the offset, and leaves each decision to the
 * single-step functions.
 */
#include "game/play/AnswerGridLayout.h"

namespace kalameh {

bool AnswerGridLayout::OpensNewRow(std::int64_t wordLength, std::int64_t move, const Metrics& metrics) {
  return wordLength * metrics.cellStep > move + metrics.rowWidth;
}

std::int64_t AnswerGridLayout::RowShift(std::int64_t move, const Metrics& metrics) {
  // Integer division in C++ truncates toward zero, which is the rule's rounding.
  return -((move + metrics.rowWidth) / 2);
}

std::int64_t AnswerGridLayout::Raise(int lastRow, const Metrics& metrics) {
  if (lastRow < 0 || static_cast<std::size_t>(lastRow) >= metrics.raiseByLastRow.size()) return 0;
  return metrics.raiseByLastRow[static_cast<std::size_t>(lastRow)];
}

AnswerGridLayout::Result AnswerGridLayout::Lay(const std::vector<std::int64_t>& wordLengths, int rowCount,
                                               const Metrics& metrics) {
  Result result;
  if (rowCount <= 0) {
    // Not even a first row: only an answer without letters fits.
    for (std::int64_t length : wordLengths)
      if (length > 0) result.fits = false;
    return result;
  }
  std::int64_t move = 0;
  int row = 0;
  for (std::int64_t length : wordLengths) {
    // With the default metrics, words of 5 and 4 letters share a row, since 304 is not above -405
    // + 720 = 315. They leave move at -734, so even a one-letter word then breaks, and the closed
    // row shifts by 7.
    if (OpensNewRow(length, move, metrics)) {
      result.rowShift.push_back(RowShift(move, metrics));
      if (row + 1 >= rowCount) {
        result.fits = false;
        break;
      }
      move = 0;
      ++row;
    }
    for (std::int64_t i = 0; i < length; ++i) {
      result.cells.push_back({row, move});
      move -= metrics.cellStep;
    }
    move -= metrics.wordGap;
  }
  // A layout cut short has already pushed this row's shift before leaving the loop; a second push
  // would give the row two entries.
  if (result.fits) result.rowShift.push_back(RowShift(move, metrics));
  result.lastRow = row;
  result.raise = Raise(row, metrics);
  return result;
}

}  // namespace kalameh
