/*
 * Runs a picture level from its start to its win and on to the next, with GetState as the hinge.
 * Redy builds the level through startLevel, which itself moves the state to InGame and starts the
 * entrance; a right answer found by checkAnswer sets WinGame, and nextMarhala leads back to Redy.
 * Key taps and hints both end in checkAnswer once num reaches the cell count. Grid and scene work
 * goes through board() and screen(), made afresh at each call over this controller's fields, so
 * the level's state stays here.
 */
#include "game/play/gamemaneger.h"

#include <algorithm>

#include "game/ads/banner.h"
#include "game/menu/animemtiyazStart.h"
#include "game/menu/levelBtns.h"
#include "platform/object/Engine.h"
#include "platform/services/Services.h"
#include "game/play/AnswerBoard.h"
#include "game/play/HintPurchase.h"
#include "game/play/LevelTable.h"
#include "game/play/PictureCategory.h"
#include "game/play/PlayScreen.h"
#include "game/play/PlayTexts.h"
#include "game/play/TxtBtn.h"
#include "game/play/btns.h"
#include "game/state/PrefKeys.h"
#include "game/state/emtiyazmanager.h"
#include "game/play/ToPersianNumber.h"

namespace kalameh {

namespace {
// The transition counter shows an interstitial once it reaches this mark...
constexpr int kInterstitialMark = 6;
// ...and the sibling-game promotion when a transition brings it exactly here.
constexpr int kPromotionMark = 4;
constexpr double kPromotionDelay = 1.0;
// The picture grid: the layout's own metrics; it stops before a row past the last anchor.
const AnswerBoard::GridRule& PictureGrid() {
  // One rule serves buildGrid and CreatGameObject, so a word laid alone follows the same metrics
  // as the whole grid.
  static const AnswerBoard::GridRule rule{};
  return rule;
}

// The last flag is set for cells alone: they also grow while rising, whereas keys and bottom
// buttons only move.
constexpr AnswerBoard::RiseStyle kCellRiseStyle{gamemaneger::kCellRise, gamemaneger::kCellDrop, true};
constexpr AnswerBoard::RiseStyle kLetterRiseStyle{gamemaneger::kLetterRise, gamemaneger::kLetterDrop, false};
constexpr AnswerBoard::RiseStyle kBottomRiseStyle{gamemaneger::kBottomRise, gamemaneger::kBottomDrop, false};

platform::Prefs& PrefsOf(const platform::Component& c) { return *c.engine().services().prefs; }
}  // namespace

// ---------------------------------------------------------------- lifecycle

void gamemaneger::Awake() { screen().countSceneEntry(); }

void gamemaneger::Start() {
  // Read before the first level start; the win steps and the transition are later handed this
  // position for the grid.
  initialPosition = transform().position();
  if (banner* placement = engine().FindObjectOfType<banner>()) placement->showbanner();
  dastaBandy = levelBtns::dastabandy;
  if (const auto category = PictureCategory::Of(*this)) category->begin();
  if (dastaBandy == 2) engine().log().info(std::to_string(levelbtns2));
  AudioSource_ = GetComponent<platform::AudioSource>();
  GetState(GameState::Redy);
}

void gamemaneger::Update() { emtiyaz = emtiyazmanager::emtiyaz; }

// ---------------------------------------------------------------- states

void gamemaneger::GetState(GameState Get) {
  CurrenState = Get;
  // The tests read Get, not CurrenState, because startLevel calls GetState again: when
  // GetState(Redy) returns, CurrenState is already InGame.
  if (Get == GameState::Redy) startLevel();
  if (Get == GameState::WinGame) enterWin();
}

void gamemaneger::GetStateByNumber(int Get) {
  if (screen().namesState(Get, static_cast<int>(GameState::WinGame), "gamemaneger.GetState: no state numbered "))
    GetState(static_cast<GameState>(Get));
}

void gamemaneger::startLevel() {
  // Comes first because settling works on the old level's keys and moves, and setDataForBtns below
  // looks the keys up anew.
  settleEntrance();
  answerChecked = false;
  isStageAnimating = false;
  if (const auto category = PictureCategory::Of(*this)) {
    // The level is picked, then held at the cap, and shown last, so the caption names the level
    // that gets built.
    category->takeChosenLevel();
    if (screen().holdAtCap(category->level(), category->lastLevel(), category->frontierKey()))
      PrefsOf(*this).Save();
    UpdateLevelText();
  }
  emtiyazmanager::chakoshTedad = 5;
  board().resetCounts();
  GetDataFromDataBase();
  setDataForBtns();
  // Hiding has to follow setDataForBtns, which finds shown keys only; AnimateLetterButtons brings
  // them back in turn.
  screen().hideKeys();
  buildGrid();
  GetState(GameState::InGame);
  StartStageEnterAnimation();
}

void gamemaneger::enterWin() {
  // Key taps and hints cannot win during the entrance, but a win set directly through GetState
  // can, so the flag is cleared here too.
  isStageAnimating = false;
  const PlayScreen s = screen();
  s.showHammers();
  branda();
  s.clearBoardForWin(board(), false, initialPosition);
}

// ---------------------------------------------------------------- typing

void gamemaneger::GetChar(char16_t get, platform::GameObject* gm) {
  if (isStageAnimating || CurrenState == GameState::WinGame) return;
  // With 4 cells and num at 3, this tap places the last letter, num becomes 4 and the answer is
  // checked below. A tap on a full grid places nothing, yet has a wrong answer checked and told
  // again.
  if (num < cellCount()) {
    screen().play(btnclickaudio);
    board().typeLetter(get, gm);
    num = std::min(num + 1, cellCount());
  }
  if (num == cellCount()) checkAnswer();
}

void gamemaneger::cleanchar(int GetId) {
  AnswerBoard b = board();
  // Tested before the sound, so a tap on a revealed or out-of-range cell stays silent.
  if (!b.clearable(GetId)) return;
  if (btncleneaudio) screen().play(btncleneaudio);
  b.clearCell(GetId);
}

// ---------------------------------------------------------------- the answer

void gamemaneger::checkAnswer() {
  // answerChecked keeps an accepted answer from being credited and reported twice. An empty grid
  // is no win, although num then equals the cell count of 0.
  if (answerChecked || cellCount() == 0 || num < cellCount()) return;
  if (!answerMatches()) return;
  answerChecked = true;
  screen().play(winaudio);
  GetState(GameState::WinGame);
  // Must run before creditWin, which advances the saved frontier: after that the level would no
  // longer pass as a first solution, and the missions would not be told.
  reportToMissions();
  if (const auto category = PictureCategory::Of(*this)) category->creditWin(kFirstWinCoins);
  screen().setHelp(false);
}

bool gamemaneger::answerMatches() {
  // Only the first wrong word is examined; its every wrong letter is told.
  const int misses = board().missesInFirstWrongWord();
  // Two wrong letters in the first wrong word tell two misses; mistakes in later words stay untold
  // until that word is right.
  for (int k = 0; k < misses; ++k) screen().tellMiss(wrongaudio);
  return misses == 0;
}

bool gamemaneger::IsFirstTimeCompletingLevel() const { return PictureCategory::AtFrontier(*this); }

void gamemaneger::reportToMissions() {
  if (!IsFirstTimeCompletingLevel()) {
    engine().log().info(PlayTexts::kReplayedLevel);
    return;
  }
  const auto category = PictureCategory::Of(*this);  // a first solution has a category
  screen().reportMission(category->mission(), category->level(), PlayTexts::kNoMissionManager);
}

// ---------------------------------------------------------------- the overlay and caption

void gamemaneger::branda() {
  const auto category = PictureCategory::Of(*this);
  // Without a category or a record the overlay is still filled, with a null picture.
  const DataBase* solved = category ? LevelTable::At(DB, category->level()) : nullptr;
  screen().fillOverlay(solved ? &category->picture(*solved) : nullptr);
}

// The index passed on is 0-based and the caption shows one more: Level2 at 3 reads as level 4.
void gamemaneger::UpdateLevelText() {
  // A scene of neither category shows level 0.
  screen().showCaption(PlayTexts::kLevelCaption, dastaBandy == 2 ? Level2 : dastaBandy == 1 ? Level : -1);
}

std::string gamemaneger::ToPersianNumber(int number) { return kalameh::ToPersianNumber(number); }

// ---------------------------------------------------------------- going on

void gamemaneger::nextMarhala() {
  // A false result means the closing panel will not carry play on, so the transition runs here at
  // once.
  if (!AnswerBoard::CloseWinPanelThenGoOn(*this, winPanelAnimation.get())) transitionAtOnce();
}

void gamemaneger::transitionAtOnce() {
  screen().setHelp(true);
  AnswerBoard b = board();
  b.destroyCells();
  // The typed keys were hidden one by one; they must show again before the next level start, whose
  // key search would otherwise miss them.
  b.showTypedKeys(true);
  b.putGridBack(initialPosition);
  answerChecked = false;
  isStageAnimating = false;
  b.resetCounts();
  GoToNextLevel();
}

void gamemaneger::GoToNextLevel() {
  const PlayScreen s = screen();
  s.setHelp(true);
  // Counting comes before the promotion test, which needs the new shemareshClick: a transition
  // from 3 to 4 can schedule the promotion, one from 4 to 5 cannot.
  s.countTransition(kInterstitialMark);
  adrewardpelorin = PrefsOf(*this).GetInt(PrefKeys::kAdpelorin);
  // The delayed call finds its method by this text, so renaming adpelorinShow means changing the
  // string as well.
  if (adrewardpelorin == 0 && shemareshClick == kPromotionMark) Invoke("adpelorinShow", kPromotionDelay);
  if (const auto category = PictureCategory::Of(*this); category && category->milestoneAhead()) {
    if (animemtiyazStart* notice = engine().FindObjectOfType<animemtiyazStart>()) notice->playStartEmtiyaz();
  }
  GetState(GameState::Redy);
}

void gamemaneger::GoOnAfterOverlay() { GetState(GameState::Redy); }

void gamemaneger::shafhaStart() { screen().backToMenu(btnsClickPlay); }

// ---------------------------------------------------------------- level data and grid

void gamemaneger::GetDataFromDataBase() {
  const auto category = PictureCategory::Of(*this);
  if (!category) return;
  if (const DataBase* level = LevelTable::At(DB, category->level()))
    category->load(*level);
  else
    engine().log().error("the level table has no record at index " + std::to_string(category->level()));
}

void gamemaneger::setDataForBtns() {
  const PlayScreen s = screen();
  s.findKeys();
  s.giveLetters<btns>(BtnCharacter);
}

void gamemaneger::buildGrid() {
  AnswerBoard b = board();
  // Runs even when the scene has no row anchors, so the per-cell arrays still match NumChar and
  // the cell slots are simply none.
  b.allocate();
  if (Rows.empty()) {
    if (NumChar > 0) engine().log().error("the answer grid has no row anchors; no cell is laid out");
    return;
  }
  const AnswerBoard::GridCut cut = b.layOut(PictureGrid());
  if (cut.cut)
    engine().log().error("the answer needs more rows than the " + std::to_string(Rows.size()) +
                         " row anchors of the scene; the grid stops before word " + std::to_string(cut.word));
}

void gamemaneger::CreatGameObject(int Get_i) { board().layWord(Get_i, PictureGrid()); }

// ---------------------------------------------------------------- collaborators

void gamemaneger::adpelorinShow() { screen().showPromotion(); }

void gamemaneger::sedaChakosh() { screen().play(chakoshaudio); }

void gamemaneger::tabligh() { screen().play(btnsClickPlay); }

// ---------------------------------------------------------------- hints

void gamemaneger::GetHelp() {
  if (CurrenState == GameState::WinGame || isStageAnimating) return;
  const HintPurchase::Price price{kHintPrice, kPromotionAfterRefusedHint};
  if (!HintPurchase::Buy(screen(), board(), emtiyaz, price, helpaudio, *engine().services().random)) return;
  // Prices are tested against this copy. With 15 coins a hint leaves 5, so a second one in the
  // same frame is refused; the old 15 would let it through.
  emtiyaz = emtiyazmanager::emtiyaz;  // the frame's copy follows the balance at once
  // A hint can fill the last open cell, and no key tap would follow to start the check.
  if (num >= cellCount()) {
    num = cellCount();
    checkAnswer();
  }
}

// For the words "ab" and "cde", index 3 gives 'd': the count runs on from one word into the next.
char16_t gamemaneger::GetCorrectCharAtIndex(int globalIndex) const {
  return AnswerBoard::CorrectLetter(Answer, globalIndex);
}

// ---------------------------------------------------------------- the entrance

void gamemaneger::StartStageEnterAnimation() {
  // A level start has already settled the old entrance before coming here, but scene bindings and
  // scripted calls have not, so Restart gets everything that settling needs.
  AnswerBoard::Restart(*this, entrance_, entranceMoves_, btnChar, PlayStageEnterAnimation());
}

void gamemaneger::settleEntrance() { AnswerBoard::Settle(*this, entrance_, entranceMoves_, btnChar); }

platform::Routine gamemaneger::PlayStageEnterAnimation() {
  // Taps and hints are refused until the last line clears this flag, so an added early exit would
  // have to clear it too. Each group is awaited before the next one starts.
  isStageAnimating = true;
  platform::RoutineHandle step = StartCoroutine(AnimateQuestionImage());
  co_await step;
  step = StartCoroutine(AnimateAnswerCells());
  co_await step;
  step = StartCoroutine(AnimateLetterButtons());
  co_await step;
  step = StartCoroutine(AnimateBottomButtons());
  co_await step;
  isStageAnimating = false;
}

platform::Routine gamemaneger::AnimateQuestionImage() {
  // Stays empty when the scene has no question picture; Pop still supplies a routine for the
  // sequence to await.
  platform::Ref<platform::Transform> picture;
  if (ImgSoal) picture = ImgSoal->transform();
  return AnswerBoard::Pop(*this, entranceMoves_, std::move(picture), {kQuestionPop, kPopStartScale});
}

platform::Routine gamemaneger::AnimateAnswerCells() {
  return AnswerBoard::RiseInTurn(*this, entranceMoves_, AllText,
                                 {kCellRiseStyle, answerCellDelay, kCellsPause, false, true});
}

platform::Routine gamemaneger::AnimateLetterButtons() {
  return AnswerBoard::RiseInTurn(*this, entranceMoves_, btnChar,
                                 {kLetterRiseStyle, letterButtonDelay, kLettersPause, true, false});
}

platform::Routine gamemaneger::AnimateBottomButtons() {
  return AnswerBoard::RiseInTurn(*this, entranceMoves_, BottomButtons,
                                 {kBottomRiseStyle, bottomButtonDelay, kBottomPause, false, false});
}

// A single rise shares its group's style and is given entranceMoves_, the same record that
// settling uses to bring moving objects to rest.
platform::Routine gamemaneger::AnimateSingleCell(platform::Ref<platform::Transform> target) {
  return AnswerBoard::Rise(*this, entranceMoves_, std::move(target), kCellRiseStyle);
}

platform::Routine gamemaneger::AnimateSingleLetter(platform::Ref<platform::Transform> target) {
  return AnswerBoard::Rise(*this, entranceMoves_, std::move(target), kLetterRiseStyle);
}

platform::Routine gamemaneger::AnimateSingleBottomButton(platform::Ref<platform::Transform> target) {
  return AnswerBoard::Rise(*this, entranceMoves_, std::move(target), kBottomRiseStyle);
}

// ---------------------------------------------------------------- helpers

int gamemaneger::lastLevel(int fullCap) const { return LevelTable::LastIndex(DB, fullCap); }

PlayScreen gamemaneger::screen() { return PlayScreen::Over(*this); }

AnswerBoard gamemaneger::board() { return AnswerBoard::Over(*this, isRevealedByHelp); }

}  // namespace kalameh
