/*
 * Runs the answer grid of a play scene: it lays the answer's letters out as cells in rows, takes
 * typed letters and hints, compares the result with the answer, and animates the entrance and the
 * win. Letters, cells, typed keys and revealed flags are parallel lists in f_, indexed by one
 * global cell number that runs through all words. build() sizes these lists before laying out the
 * words. Entrance routines note each target's resting place in a shared Moves list, from which
 * Settle can finish them early.
 */
#include "game/play/AnswerBoard.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "game/state/SaturatingAdd.h"
#include "platform/object/Engine.h"
#include "platform/services/Random.h"
#include "game/play/TxtBtn.h"

namespace kalameh {

namespace {
// The burst: copies spaced leftward, raised above the template.
constexpr int kBurstCount = 11;
constexpr float kBurstStep = 76;
constexpr float kBurstRise = 150;

// The two overloads let RiseEach take lists of objects or of transforms; both give null for an
// unset reference.
platform::Transform* TransformOf(const platform::Ref<platform::GameObject>& object) {
  platform::GameObject* o = object.get();
  return o ? &o->transform() : nullptr;
}

platform::Transform* TransformOf(const platform::Ref<platform::Transform>& t) { return t.get(); }

void ShowIfKey(const platform::Ref<platform::GameObject>& object, bool show) {
  if (platform::GameObject* o = object.get(); o && show) o->SetActive(true);
}

// Transforms are moved only, so the show flag has no effect on them.
void ShowIfKey(const platform::Ref<platform::Transform>&, bool) {}

// Owner, moves and objects are held by reference across every wait, so they must outlive the
// routine; a temporary list would dangle. Turn is copied.
template <class Element>
platform::Routine RiseEach(platform::Behaviour& owner, AnswerBoard::Moves& moves, const std::vector<Element>& objects,
                           AnswerBoard::Turn turn) {
  // An empty list ends at once unless pauseWhenEmpty asks for the closing pause all the same.
  if (objects.empty() && !turn.pauseWhenEmpty) co_return;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    platform::Transform* t = TransformOf(objects[i]);
    // A missing object is skipped without using up a delay.
    if (!t) continue;
    ShowIfKey(objects[i], turn.show);
    // Each rise runs as its own routine, so the moves overlap when the delay is shorter than a
    // rise. With three objects, a delay of 0.1 and a pause of 0.5, this sequence ends after about
    // 0.8 seconds, whether or not the last rise is done.
    owner.StartCoroutine(AnswerBoard::Rise(owner, moves, *t, turn.rise));
    co_await platform::WaitForSeconds{turn.delay};
  }
  if (turn.pause > 0) co_await platform::WaitForSeconds{turn.pause};
}
}  // namespace

// ---------------------------------------------------------------- cells and letters

int AnswerBoard::firstOpenCell() const {
  // The search starts from cell 0 each time, so a gap left by clearCell is filled before any later
  // cell. Returns -1 when no cell is open.
  for (int i = 0; i < cellCount(); ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (f_.letters[at] == 0 && !f_.revealed[at]) return i;
  }
  return -1;
}

// The cell must be in range. The key is remembered and hidden so that clearing or revealing the
// cell can show it again; a null key is accepted. f_.filled is not changed here.
void AnswerBoard::placeLetter(int cell, char16_t letter, platform::GameObject* key) {
  const auto i = static_cast<std::size_t>(cell);
  f_.letters[i] = letter;
  if (TxtBtn* box = cellAt(i)) box->getChar(letter);
  f_.keyOfCell[i] = key;
  if (key) key->SetActive(false);
}

// Tells whether the cell exists and was not given as a hint. An empty cell also passes; clearCell
// is what reports that there was nothing to clear.
bool AnswerBoard::clearable(int cell) const {
  if (cell < 0 || cell >= cellCount()) return false;
  return !f_.revealed[static_cast<std::size_t>(cell)];
}

// Does not check the range or the revealed flag, so ask clearable first. Returns false for an
// empty cell, leaving the count and key as they were.
bool AnswerBoard::clearCell(int cell) {
  const auto i = static_cast<std::size_t>(cell);
  if (f_.letters[i] == 0) return false;
  f_.letters[i] = 0;
  if (TxtBtn* box = cellAt(i)) box->ClearChar();
  if (platform::GameObject* key = f_.keyOfCell[i].get()) key->SetActive(true);
  f_.keyOfCell[i] = nullptr;
  f_.filled = std::max(f_.filled - 1, 0);
  return true;
}

// A cell holding a typed letter still counts as a candidate, even if that letter is right.
bool AnswerBoard::hasHintCandidate() const {
  return std::find(f_.revealed.begin(), f_.revealed.end(), false) != f_.revealed.end();
}

void AnswerBoard::revealRandomCell(platform::Random& random) {
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < f_.revealed.size(); ++i)
    if (!f_.revealed[i]) candidates.push_back(i);
  if (candidates.empty()) return;
  const int last = static_cast<int>(candidates.size()) - 1;
  // The clamp keeps the pick inside the list whatever Range returns: with four candidates the
  // index stays within 0 to 3.
  revealCell(candidates[static_cast<std::size_t>(std::clamp(random.Range(0, last + 1), 0, last))]);
  // The player's letters in unrevealed cells stay, and their keys show again.
  for (std::size_t i = 0; i < f_.keyOfCell.size(); ++i)
    if (platform::GameObject* key = f_.keyOfCell[i].get(); key && !f_.revealed[i]) key->SetActive(true);
}

void AnswerBoard::revealCell(std::size_t cell) {
  // Only an empty cell raises the count. Replacing a typed letter leaves it alone, since that cell
  // was already counted.
  if (f_.letters[cell] == 0) {
    ++f_.filled;
  } else if (platform::GameObject* key = f_.keyOfCell[cell].get()) {
    key->SetActive(true);  // the player's letter is replaced
    f_.keyOfCell[cell] = nullptr;
  }
  const char16_t ch = CorrectLetter(f_.answer, static_cast<int>(cell));
  f_.letters[cell] = ch;
  f_.revealed[cell] = true;
  if (TxtBtn* box = cellAt(cell)) box->getCharHelp(ch);
}

char16_t AnswerBoard::CorrectLetter(const std::vector<std::u16string>& answer, int globalIndex) {
  // A negative index names no letter, like one past the end.
  if (globalIndex < 0) return u' ';
  // Walks the words, keeping the number of letters before each. For "ab", "cde" and index 3, the
  // first word ends at 2, so the result is letter 3 - 2 = 1 of the second word, 'd'.
  std::size_t before = 0;
  const auto wanted = static_cast<std::size_t>(globalIndex);
  for (const std::u16string& word : answer) {
    if (before + word.size() > wanted) return word[wanted - before];
    before += word.size();
  }
  return u' ';
}

// Counts the wrong or empty cells of the first word that is not fully right, and returns 0 when
// all words are right. For "ab", "cde" with a, b, c, x and an empty cell, the result is 2. Cells
// beyond the grid count as misses.
int AnswerBoard::missesInFirstWrongWord() const {
  std::size_t cell = 0;
  for (const std::u16string& word : f_.answer) {
    int misses = 0;
    for (char16_t letter : word) {
      if (cell >= f_.letters.size() || f_.letters[cell] != letter) ++misses;
      ++cell;
    }
    if (misses > 0) return misses;
  }
  return 0;
}

bool AnswerBoard::matches() const {
  std::u16string letters;
  for (const std::u16string& word : f_.answer) letters += word;
  // A grid sized for another answer never matches, and this check also keeps the indexing below in
  // range.
  if (letters.size() != f_.letters.size()) return false;
  for (std::size_t k = 0; k < letters.size(); ++k)
    if (f_.letters[k] == 0 || f_.letters[k] != letters[k]) return false;
  return true;
}

// ---------------------------------------------------------------- the grid

void AnswerBoard::resetCounts() { f_.filled = f_.counter = f_.move = f_.numChar = f_.row = 0; }

// Gives all four lists one entry per letter, so a global cell number fits each of them. The row,
// offset and cell counters are not touched; a fresh grid needs resetCounts first, because layOut
// continues from their current values.
void AnswerBoard::allocate() {
  std::size_t letters = 0;
  for (const std::u16string& word : f_.answer) letters += word.size();
  f_.numChar = static_cast<int>(letters);
  f_.letters.assign(letters, 0);
  f_.cells.assign(letters, nullptr);
  f_.keyOfCell.assign(letters, nullptr);
  f_.revealed.assign(letters, false);
}

AnswerBoard::GridCut AnswerBoard::layOut(const GridRule& rule) {
  for (std::size_t word = 0; word < f_.answer.size(); ++word) {
    if (AnswerGridLayout::OpensNewRow(static_cast<std::int64_t>(f_.answer[word].size()), f_.move, rule.metrics)) {
      // The finished row is shifted before f_.move returns to 0, because the shift is worked out
      // from that offset.
      closeRow(rule);
      // Without stopAtMissingAnchor, running out of rows still raises the grid, then reports the
      // word that did not fit and the row it needed. With two rows, a word that would open a third
      // is reported with row 2.
      if (!rule.stopAtMissingAnchor && static_cast<std::size_t>(f_.row) + 1 >= f_.rows.size()) {
        raiseGrid(rule);
        return {true, word, f_.row + 1};
      }
      f_.move = 0;
      ++f_.row;
    }
    // In this mode a missing anchor ends the layout at once, without the final shift and raise.
    if (rule.stopAtMissingAnchor && !anchorUsable()) return {true, word, f_.row};
    layWord(static_cast<int>(word), rule);
  }
  closeRow(rule);
  raiseGrid(rule);
  return {};
}

AnswerBoard::GridCut AnswerBoard::build(const GridRule& rule) {
  allocate();
  return layOut(rule);
}

bool AnswerBoard::typeLetter(char16_t letter, platform::GameObject* key) {
  const int cell = firstOpenCell();
  if (cell < 0) return false;
  placeLetter(cell, letter, key);
  return true;
}

void AnswerBoard::layWord(int word, const GridRule& rule) {
  if (word < 0 || static_cast<std::size_t>(word) >= f_.answer.size()) return;
  if (rule.stopAtMissingAnchor && !anchorUsable()) return;
  const std::size_t letters = f_.answer[static_cast<std::size_t>(word)].size();
  for (std::size_t letter = 0; letter < letters; ++letter) {
    const bool room = f_.counter >= 0 && static_cast<std::size_t>(f_.counter) < f_.cells.size();
    // The other mode keeps counting and moving past the last slot, but places nothing there.
    if (!room && rule.stopAtMissingAnchor) return;  // the grid is full
    if (room) placeCell();
    ++f_.counter;
    // Cells run leftward. If cellStep were 100 and wordGap 50, a three-letter word would sit at
    // offsets 0, -100 and -200, and the next word would start at -350. Fractions of a step are cut
    // off by the cast.
    f_.move = SaturatingAdd(f_.move, -static_cast<std::int32_t>(rule.metrics.cellStep));
  }
  f_.move = SaturatingAdd(f_.move, -static_cast<std::int32_t>(rule.metrics.wordGap));
}

void AnswerBoard::placeCell() {
  platform::GameObject* cellTemplate = f_.cellTemplate.get();
  // The slot stays null in this case, while layWord still advances, so later cells keep their
  // numbers.
  if (!cellTemplate || !anchorUsable()) return;
  platform::Transform& anchor = *f_.rows[static_cast<std::size_t>(f_.row)];
  // The copy keeps the template's world coordinates as its local ones under the row,
  // unrotated, then moves by the row offset onto the row's line.
  const platform::Vec3 at = cellTemplate->transform().position();
  platform::GameObject& cell = owner_.engine().Instantiate(*cellTemplate, &anchor.gameObject());
  cell.transform().setLocalRotationZ(0);
  cell.transform().setLocalPosition({at.x + static_cast<float>(f_.move), 0, 0});
  cell.SetActive(true);  // the scene keeps its template hidden
  f_.cells[static_cast<std::size_t>(f_.counter)] = cell;
  // The Id is the global cell number, the same index used by the lists in f_.
  if (TxtBtn* box = cell.GetComponent<TxtBtn>()) box->Id = f_.counter;
}

bool AnswerBoard::anchorUsable() const {
  return f_.row >= 0 && static_cast<std::size_t>(f_.row) < f_.rows.size() &&
         f_.rows[static_cast<std::size_t>(f_.row)];
}

// Adds to the anchor's present x, so shifts would pile up from one grid to the next unless
// putGridBack sets x to 0 in between.
void AnswerBoard::closeRow(const GridRule& rule) {
  if (!anchorUsable()) return;
  platform::Transform& anchor = *f_.rows[static_cast<std::size_t>(f_.row)];
  platform::Vec3 p = anchor.localPosition();
  p.x += static_cast<float>(AnswerGridLayout::RowShift(f_.move, rule.metrics));
  anchor.setLocalPosition(p);
}

// Moves the owner itself, by an amount that depends on the last row reached. This too adds up
// until putGridBack restores the position.
void AnswerBoard::raiseGrid(const GridRule& rule) {
  platform::Transform& grid = owner_.transform();
  platform::Vec3 p = grid.localPosition();
  p.y += static_cast<float>(AnswerGridLayout::Raise(f_.row, rule.metrics));
  grid.setLocalPosition(p);
}

// Leaves the entries in f_.cells; allocate replaces them for the next grid.
void AnswerBoard::destroyCells() {
  for (const auto& cell : f_.cells)
    if (platform::GameObject* object = cell.get()) owner_.engine().Destroy(*object);
}

// Shows the keys of all typed letters. With forget set, the links from cells to keys are dropped
// as well; the letters stay either way.
void AnswerBoard::showTypedKeys(bool forget) {
  for (auto& key : f_.keyOfCell) {
    if (platform::GameObject* object = key.get()) object->SetActive(true);
    if (forget) key = nullptr;
  }
}

// Takes a world position for the grid, while the rows get back only their local x and keep their y
// and z.
void AnswerBoard::putGridBack(platform::Vec3 initialPosition) {
  owner_.transform().setPosition(initialPosition);
  for (const auto& row : f_.rows) {
    if (platform::Transform* anchor = row.get()) {
      const platform::Vec3 p = anchor->localPosition();
      anchor->setLocalPosition({0, p.y, p.z});
    }
  }
}

TxtBtn* AnswerBoard::cellAt(std::size_t cell) const {
  if (cell >= f_.cells.size()) return nullptr;
  platform::GameObject* object = f_.cells[cell].get();
  return object ? object->GetComponent<TxtBtn>() : nullptr;
}

// ---------------------------------------------------------------- the win

void AnswerBoard::Burst(platform::Behaviour& owner, platform::GameObject* spark) {
  if (!spark) return;
  const platform::Vec3 at = spark->transform().position();
  for (int k = 0; k < kBurstCount; ++k) {
    platform::GameObject& copy = owner.engine().Instantiate(*spark, &owner.gameObject());
    copy.transform().setLocalRotationZ(0);
    // The template's world position serves as the local one under the owner. The first copy sits
    // at its x and the eleventh 760 units to the left, all raised by 150.
    copy.transform().setLocalPosition({at.x - kBurstStep * static_cast<float>(k), at.y + kBurstRise, 0});
    copy.SetActive(true);
  }
}

void AnswerBoard::OpenWinPanel(WinPanelAnimation* panel) {
  if (!panel) return;
  panel->gameObject().SetActive(true);
  panel->PlayAnimation();
}

// ---------------------------------------------------------------- the entrance

platform::Routine AnswerBoard::Rise(platform::Behaviour& owner, Moves& moves, platform::Ref<platform::Transform> target,
                                    RiseStyle style) {
  if (!target) co_return;
  const platform::Vec3 rest = target->localPosition();
  const platform::Vec3 from{rest.x, rest.y - style.drop, rest.z};
  // The rest pose is noted before the target is displaced, so Settle can restore it at any moment.
  // A growing target is always recorded with, and ends at, scale 1.
  BeginMove(moves, *target, rest, style.grow ? platform::Vec3{1, 1, 1} : target->localScale());
  target->setLocalPosition(from);
  if (style.grow) target->setLocalScale({kGrowFrom, kGrowFrom, kGrowFrom});
  double t = 0;
  // The target may be destroyed during a wait, so it is tested again each frame. Its leftover
  // entry is removed by a later EndMove or by Settle.
  while (target) {
    // Checked before the division by the duration, so a duration of 0 goes straight to the rest
    // pose.
    if (t >= style.duration) {
      target->setLocalPosition(rest);
      if (style.grow) target->setLocalScale({1, 1, 1});
      EndMove(moves, *target);
      co_return;
    }
    t += owner.engine().time().deltaTime;
    const double u = std::clamp(t / style.duration, 0.0, 1.0);
    // Cubic ease-out: halfway through the time, e is 1 - 0.125 = 0.875, so most of the way is
    // already covered.
    const double e = std::clamp(1 - std::pow(1 - u, 3), 0.0, 1.0);
    target->setLocalPosition(from + (rest - from) * static_cast<float>(e));
    if (style.grow) {
      // The sine term is 0 at both ends and adds up to 0.12 in the middle, giving a swell on top
      // of the steady growth of 0.25.
      const auto s = static_cast<float>(kGrowFrom + 0.25 * u + 0.12 * std::sin(std::numbers::pi * u));
      target->setLocalScale({s, s, s});
    }
    co_await platform::NextFrame{};
  }
}

platform::Routine AnswerBoard::Pop(platform::Behaviour& owner, Moves& moves, platform::Ref<platform::Transform> target,
                                   PopStyle style) {
  if (!target) co_return;
  const platform::Vec3 rest = target->localScale();
  // Only the scale changes here, but the position is noted too because Settle restores both.
  BeginMove(moves, *target, target->localPosition(), rest);
  target->setLocalScale({style.from, style.from, style.from});
  double t = 0;
  while (target) {
    if (t >= style.duration) {
      // Sets the exact original scale, since the curve ends at from + 0.25 of it, which is 1 only
      // for a from of 0.75.
      target->setLocalScale(rest);
      EndMove(moves, *target);
      co_return;
    }
    t += owner.engine().time().deltaTime;
    const double u = std::clamp(t / style.duration, 0.0, 1.0);
    // With from at 0.75, the halfway factor is 0.75 + 0.219 + 0.04, about 1.009, so the target
    // swells just past its rest size before settling.
    const double s = style.from + 0.25 * (1 - std::pow(1 - u, 3)) + 0.04 * std::sin(std::numbers::pi * u);
    target->setLocalScale(rest * static_cast<float>(s));
    co_await platform::NextFrame{};
  }
}

// Hands the list on by reference, so the caller must keep it alive until the sequence ends.
platform::Routine AnswerBoard::RiseInTurn(platform::Behaviour& owner, Moves& moves,
                                          const std::vector<platform::Ref<platform::GameObject>>& objects, Turn turn) {
  return RiseEach(owner, moves, objects, turn);
}

platform::Routine AnswerBoard::RiseInTurn(platform::Behaviour& owner, Moves& moves,
                                          const std::vector<platform::Ref<platform::Transform>>& objects, Turn turn) {
  return RiseEach(owner, moves, objects, turn);
}

// Ends the entrance at once and leaves everything in its rest pose. Single moves can outlast the
// sequence that started them, so both the handle and the list are checked.
void AnswerBoard::Settle(platform::Behaviour& owner, platform::RoutineHandle& entrance, Moves& moves,
                         const std::vector<platform::Ref<platform::GameObject>>& keys) {
  const bool sequenceRunning = owner.IsCoroutineRunning(entrance);
  if (!sequenceRunning && moves.empty()) return;
  // This stops every routine of the owner, not just the entrance, which is why the method returns
  // early when nothing is moving.
  owner.StopAllCoroutines();
  entrance = {};
  // A sequence cut short may not have reached all keys, so they are shown here. After a finished
  // one they are left alone, as some may be hidden for typed letters.
  if (sequenceRunning)
    for (const auto& key : keys)
      if (platform::GameObject* shown = key.get()) shown->SetActive(true);
  for (const Move& m : moves) {
    if (platform::Transform* t = m.target.get()) {
      t->setLocalPosition(m.restPosition);
      t->setLocalScale(m.restScale);
    }
  }
  moves.clear();
}

void AnswerBoard::Restart(platform::Behaviour& owner, platform::RoutineHandle& entrance, Moves& moves,
                          const std::vector<platform::Ref<platform::GameObject>>& keys, platform::Routine sequence) {
  // Settling must come first: it stops all routines of the owner, and would stop the new sequence
  // too if that were already started.
  Settle(owner, entrance, moves, keys);
  entrance = owner.StartCoroutine(std::move(sequence));
}

void AnswerBoard::BeginMove(Moves& moves, platform::Transform& target, platform::Vec3 restPosition,
                            platform::Vec3 restScale) {
  moves.push_back({target, restPosition, restScale});
}

void AnswerBoard::EndMove(Moves& moves, const platform::Transform& target) {
  // Removes every entry of this target, along with entries whose target no longer exists.
  std::erase_if(moves, [&](const Move& m) { return m.target.get() == &target || !m.target; });
}

}  // namespace kalameh
