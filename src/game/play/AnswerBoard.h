#pragma once
// AnswerBoard: the answer grid that both play controllers share — its cells and the
// keys that filled them, placing and clearing letters, the hint's reveal, matching the
// grid against the answer, laying the grid out, the burst over a solved answer, the
// entrance's rises and the settling of an interrupted entrance.
//
// The board keeps no state of its own. The fields it works on stay on the controller
// (the dump, scripted `call`s and the scenes name them there), and a controller hands
// them over as `Fields` each time it asks for a board; a board is a short-lived view,
// valid while that controller lives, and never stored. What the controllers do
// differently — prices, counting filled cells after a win, what a win saves, the
// caption, the interstitial rule — stays with them; the board takes what it needs of
// that as parameters.
//
// Index rule: after `allocate`, letters, cells, keyOfCell and revealed have one element
// per letter of the answer, element i belonging to the cell of global letter index i
// (letters counted word by word from the first), whose TxtBtn.Id is i. A slot of cells
// is none when the layout could not place that cell.
//
// Routines (Rise, RiseInTurn) run on the owner: they hold references to the owner's
// vectors, which is safe because the owner's routines end with it. Main thread only.

#include <cstddef>
#include <string>
#include <vector>

#include "game/effects/WinPanelAnimation.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/Vec.h"
#include "platform/routine/Behaviour.h"
#include "game/play/AnswerGridLayout.h"

namespace platform {
class Random;
}  // namespace platform

namespace kalameh {

class TxtBtn;

class AnswerBoard {
 public:
  // Something an entrance is moving, and where it comes to rest.
  struct Move {
    platform::Ref<platform::Transform> target;
    platform::Vec3 restPosition;
    platform::Vec3 restScale;
  };
  // What an entrance is moving now; the controller keeps it between frames.
  using Moves = std::vector<Move>;

  // The controller's fields the board reads and writes.
  struct Fields {
    const std::vector<std::u16string>& answer;                        // the answer's words
    std::vector<char16_t>& letters;                                   // per cell: its letter, 0 empty
    std::vector<platform::Ref<platform::GameObject>>& cells;          // per cell: its object
    std::vector<platform::Ref<platform::GameObject>>& keyOfCell;      // per cell: the key it took
    std::vector<bool>& revealed;                                      // per cell: revealed by a hint
    int& filled;                                                      // cells holding a letter
    int& counter;                                                     // next cell to create
    int& move;                                                        // offset in the current row
    int& numChar;                                                     // cells of the answer
    int& row;                                                         // row being filled
    const std::vector<platform::Ref<platform::Transform>>& rows;      // row anchors, first row first
    const platform::Ref<platform::GameObject>& cellTemplate;          // carries a TxtBtn
  };

  // How a grid is laid out.
  struct GridRule {
    AnswerGridLayout::Metrics metrics;
    // True: a word steps into the row it needs, and a row without a usable anchor
    // stops the layout there, unraised (a none anchor included). False: the layout
    // stops before a row past the last anchor, after raising the grid, and a word in a
    // row whose anchor is none counts its letters but gets no cells.
    bool stopAtMissingAnchor = false;
  };

  // Where a layout stopped short, if it did.
  struct GridCut {
    bool cut = false;
    std::size_t word = 0;  // the first word left without cells
    int wantedRow = 0;     // the row index it needed
  };

  // One rise: seconds, layout units of drop, and whether a cell also grows into place.
  struct RiseStyle {
    double duration = 0;
    float drop = 0;
    bool grow = false;
  };

  // One group of an entrance: the objects rise one after the other, `delay` apart,
  // then `pause` passes (not at all when it is 0, nor for an empty group unless
  // pauseWhenEmpty); keys are shown as their rise begins when `show`.
  struct Turn {
    RiseStyle rise;
    double delay = 0;
    double pause = 0;
    bool show = false;
    bool pauseWhenEmpty = true;
  };

  // A pop: seconds, and the scale it starts at.
  struct PopStyle {
    double duration = 0;
    float from = 0;
  };

  // The start scale of a growing cell and of the question picture's pop.
  static constexpr float kGrowFrom = 0.75f;

  AnswerBoard(platform::Behaviour& owner, Fields fields) : owner_(owner), f_(fields) {}
  // The board over a controller's fields of these names, which both play controllers
  // share, and its own per-cell `revealed` flags.
  template <class Controller>
  static AnswerBoard Over(Controller& c, std::vector<bool>& revealed) {
    return AnswerBoard(c, {c.Answer, c.GetAnswer, c.AllText, c.EnterBtns, revealed, c.num, c.counter, c.move, c.NumChar,
                           c.RowsConter, c.Rows, c.pref_btn});
  }

  // --- cells and letters ---
  int cellCount() const { return static_cast<int>(f_.letters.size()); }
  // The first cell that is empty and not revealed; -1 when there is none.
  int firstOpenCell() const;
  // Puts a typed letter into the cell and hides the key that gave it (when any).
  void placeLetter(int cell, char16_t letter, platform::GameObject* key);
  // Whether a tap may empty this cell: it exists and was not revealed.
  bool clearable(int cell) const;
  // Empties a clearable cell holding a letter: the key shows again and `filled` drops
  // by one (never below 0). False when the cell held no letter.
  bool clearCell(int cell);
  // Whether a hint has a cell left to reveal.
  bool hasHintCandidate() const;
  // Reveals one unrevealed cell, chosen uniformly: it takes its right letter in green
  // and is locked; a letter the player had there gives its key back, and the keys of
  // the player's letters in other cells show again while those letters stay.
  void revealRandomCell(platform::Random& random);
  // The right letter of the cell with this global letter index; a space (code 32) for
  // an index outside the answer.
  static char16_t CorrectLetter(const std::vector<std::u16string>& answer, int globalIndex);
  // Word by word: the number of wrong letters of the first word with any (0: every
  // word is right as far as the cells go).
  int missesInFirstWrongWord() const;
  // Whether the cells spell the answer exactly, every cell filled.
  bool matches() const;

  // --- the grid ---
  // Every count goes back to 0: filled, counter, move, numChar and row.
  void resetCounts();
  // Sizes the per-cell fields for the answer and counts its letters into numChar.
  void allocate();
  // Lays the answer's words out under the row anchors, creating the cells, closing each
  // row (centring it), then raising the grid (the owner's object).
  GridCut layOut(const GridRule& rule);
  // allocate, then layOut.
  GridCut build(const GridRule& rule);
  // Types a letter into the first open cell (placeLetter); false when none is open.
  bool typeLetter(char16_t letter, platform::GameObject* key);
  // Creates the cells of one word in the current row (`CreatGameObject`).
  void layWord(int word, const GridRule& rule);
  // Destroys the cells (at the end of the frame).
  void destroyCells();
  // Shows every key that filled a cell; `forget` also drops the records.
  void showTypedKeys(bool forget);
  // Puts the grid back where the scene started it, every row anchor at local x 0.
  void putGridBack(platform::Vec3 initialPosition);

  // --- the win ---
  // Eleven sparks copied from the hidden burst template, spaced leftward above it,
  // under the owner's object; nothing without a template.
  static void Burst(platform::Behaviour& owner, platform::GameObject* spark);
  // Shows the win panel and plays its opening; nothing without a panel.
  static void OpenWinPanel(WinPanelAnimation* panel);
  // The next level is built once the panel has shrunk away and hidden; an owner gone by
  // then (the scene left) builds nothing. False, and nothing done, without a panel.
  template <class Owner>
  static bool CloseWinPanelThenGoOn(Owner& owner, WinPanelAnimation* panel) {
    if (!panel) return false;
    platform::Ref<Owner> self = owner;
    panel->CloseAnimation([self] {
      if (Owner* controller = self.get()) controller->GoToNextLevel();
    });
    return true;
  }

  // --- the entrance ---
  // The rise of one object from `drop` below its resting place, eased out; a growing
  // cell also grows from kGrowFrom to scale 1 with a little overshoot. It ends exactly
  // at rest; a destroyed target ends it at once. Recorded in `moves` while it runs.
  static platform::Routine Rise(platform::Behaviour& owner, Moves& moves, platform::Ref<platform::Transform> target,
                                RiseStyle style);
  // A pop of one object in place: it starts at scale `from`, then grows, eased out with a
  // little overshoot, as a share of its resting scale, and ends exactly at rest; a
  // destroyed (or no) target ends it at once.
  // Recorded in `moves` while it runs.
  static platform::Routine Pop(platform::Behaviour& owner, Moves& moves, platform::Ref<platform::Transform> target,
                               PopStyle style);
  // One group of the entrance, started one by one as routines of the owner. Indices,
  // not iterators: the objects may be replaced while the group waits.
  static platform::Routine RiseInTurn(platform::Behaviour& owner, Moves& moves,
                                      const std::vector<platform::Ref<platform::GameObject>>& objects, Turn turn);
  static platform::Routine RiseInTurn(platform::Behaviour& owner, Moves& moves,
                                      const std::vector<platform::Ref<platform::Transform>>& objects, Turn turn);
  // A level started again while its entrance runs would find only the keys shown so far
  // and take a key caught half way for its resting place: the running entrance (and
  // every routine of the owner, which runs none but the entrance's) is stopped at once,
  // every key it was to show is shown and everything it was moving is put at rest.
  static void Settle(platform::Behaviour& owner, platform::RoutineHandle& entrance, Moves& moves,
                     const std::vector<platform::Ref<platform::GameObject>>& keys);
  // Settles the running entrance, then starts `sequence` as the new one.
  static void Restart(platform::Behaviour& owner, platform::RoutineHandle& entrance, Moves& moves,
                      const std::vector<platform::Ref<platform::GameObject>>& keys, platform::Routine sequence);
  static void BeginMove(Moves& moves, platform::Transform& target, platform::Vec3 restPosition,
                        platform::Vec3 restScale);
  static void EndMove(Moves& moves, const platform::Transform& target);

 private:
  void closeRow(const GridRule& rule);
  void raiseGrid(const GridRule& rule);
  bool anchorUsable() const;
  void placeCell();
  void revealCell(std::size_t cell);
  TxtBtn* cellAt(std::size_t cell) const;

  platform::Behaviour& owner_;
  Fields f_;
};

}  // namespace kalameh
