/*
 * Runs an answer board on fields kept by a small owner component and reads the results back from
 * those same fields. The layout test allocates, lays out and destroys the cells of three words
 * under row anchors of which the middle one is null, once for each rule about a missing anchor.
 * The matching test needs no cells: it only sets the answer and the typed letters.
 */
#include "game/play/AnswerBoard.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace kalameh::test {
namespace {

// A controller stand-in that keeps the fields a board works on.
class BoardOwner : public platform::Behaviour {
 public:
  std::vector<std::u16string> answer;
  std::vector<char16_t> letters;
  std::vector<platform::Ref<platform::GameObject>> cells, keys;
  std::vector<bool> revealed;
  int filled = 0, counter = 0, move = 0, numChar = 0, row = 0;
  std::vector<platform::Ref<platform::Transform>> rows;
  platform::Ref<platform::GameObject> cellTemplate;

  // The board works on the owner's own fields, so what it lays out appears in owner.cells, and a
  // new board picks up whatever a test has just assigned.
  AnswerBoard board() {
    return AnswerBoard(*this, {answer, letters, cells, keys, revealed, filled, counter, move, numChar, row, rows,
                               cellTemplate});
  }
};

class AnswerBoardTest : public EngineFixture {
 protected:
  BoardOwner& owner = engine.CreateObject("Grid").AddComponent<BoardOwner>();

  // Three row anchors under the grid, the middle one gone from the scene.
  void RowsWithAGap() {
    // Appends to owner.rows, so a test that calls this again has to clear the list first.
    for (int i = 0; i < 3; ++i) owner.rows.emplace_back(engine.CreateObject("Row", &owner.gameObject()).transform());
    owner.rows[1] = nullptr;
    platform::GameObject& cell = engine.CreateObject("Cell");
    cell.SetActive(false);
    owner.cellTemplate = cell;
  }
};

TEST_F(AnswerBoardTest, ARowWithoutAnAnchorStopsTheProverbLayoutButOnlyLosesItsOwnCellsInThePictureLayout) {
  // Three words of nine letters: one a row.
  struct Case {
    bool stopAtMissingAnchor;
    bool cut;
    std::vector<bool> wordHasCells;
    float raise;
  };
  // With the stop, the second word finds no anchor, the third is never reached and the grid is not
  // raised. Without it, only cells 9 to 17 stay null and the grid still rises by 80 for three
  // rows.
  const Case cases[] = {{true, true, {true, false, false}, 0}, {false, false, {true, false, true}, 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stopAtMissingAnchor);
    owner.answer = {u"aaaaaaaaa", u"bbbbbbbbb", u"ccccccccc"};
    owner.counter = owner.move = owner.row = 0;
    // Both cases share one owner, so the raise of one must not carry into the next.
    owner.transform().setLocalPosition({0, 0, 0});
    owner.rows.clear();
    RowsWithAGap();
    AnswerBoard board = owner.board();
    board.allocate();
    AnswerBoard::GridRule rule;
    rule.stopAtMissingAnchor = c.stopAtMissingAnchor;
    const AnswerBoard::GridCut cut = board.layOut(rule);
    EXPECT_EQ(cut.cut, c.cut);
    if (c.cut) {
      EXPECT_EQ(cut.word, 1u);
      EXPECT_EQ(cut.wantedRow, 1);
    }
    ASSERT_EQ(owner.cells.size(), 27u);
    // Nine cells a word: i / 9 turns cell 17 into word 1 and cell 18 into word 2.
    for (std::size_t i = 0; i < 27; ++i) EXPECT_EQ(static_cast<bool>(owner.cells[i]), c.wordHasCells[i / 9]) << i;
    if (owner.cells[18]) {
      // The third word keeps its own row and does not move up into the gap.
      EXPECT_EQ(owner.cells[18]->parent(), &owner.rows[2]->gameObject());
    }
    EXPECT_FLOAT_EQ(owner.transform().localPosition().y, c.raise);
    board.destroyCells();
    engine.FlushDestroys();
  }
}

TEST_F(AnswerBoardTest, MatchingCountsTheFirstWrongWordsMissesAndAFullMatchNeedsEveryCell) {
  struct Case {
    const char* name;
    // The letters of all words in one run: with the answer "ab", "cde", index 2 is the first
    // letter of the second word.
    std::u16string letters;  // 0 for an empty cell
    int misses;
    bool matches;
  };
  const Case cases[] = {
      {"right", u"abcde", 0, true},
      {"two wrong in the first word", u"xycde", 2, false},
      {"the second word is told only when the first is right", u"abxyz", 3, false},
      {"both words wrong: only the first is counted", u"xbcyz", 1, false},
      {"an empty cell is a miss", std::u16string{u'a', u'b', u'c', u'd', 0}, 1, false},
  };
  owner.answer = {u"ab", u"cde"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    owner.letters.assign(c.letters.begin(), c.letters.end());
    EXPECT_EQ(owner.board().missesInFirstWrongWord(), c.misses);
    EXPECT_EQ(owner.board().matches(), c.matches);
  }
  // Cells beyond the answer never make a match.
  owner.letters = {u'a', u'b', u'c', u'd', u'e', u'f'};
  EXPECT_FALSE(owner.board().matches());
}

}  // namespace
}  // namespace kalameh::test
