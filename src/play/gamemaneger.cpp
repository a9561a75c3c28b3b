#include "play/gamemaneger.h"

#include <algorithm>
#include <array>

#include "ads/banner.h"
#include "menu/animemtiyazStart.h"
#include "menu/levelBtns.h"
#include "missions/DailyMissionManager.h"
#include "platform/object/Engine.h"
#include "platform/services/Services.h"
#include "play/AnswerBoard.h"
#include "play/HintPurchase.h"
#include "play/PlayScreen.h"
#include "play/PlayTexts.h"
#include "play/ToPersianNumber.h"
#include "play/TxtBtn.h"
#include "play/btns.h"
#include "state/PrefKeys.h"
#include "state/SaturatingAdd.h"
#include "state/emtiyazmanager.h"

namespace kalameh {

namespace {
// The transition counter shows an interstitial once it reaches this mark...
constexpr int kInterstitialMark = 6;
// ...and the sibling-game promotion when a transition brings it exactly here.
constexpr int kPromotionMark = 4;
constexpr double kPromotionDelay = 1.0;
// Level indices at which the coin-notice panel opens as the level is about to start.
constexpr std::array kMilestones1{7, 20, 40, 60, 80, 97, 130, 151, 175};
constexpr std::array kMilestones2{3, 15, 38};
// The picture grid: the layout's own metrics; it stops before a row past the last anchor.
const AnswerBoard::GridRule& PictureGrid() {
  static const AnswerBoard::GridRule rule{};
  return rule;
}

constexpr AnswerBoard::RiseStyle kCellRiseStyle{gamemaneger::kCellRise, gamemaneger::kCellDrop, true};
constexpr AnswerBoard::RiseStyle kLetterRiseStyle{gamemaneger::kLetterRise, gamemaneger::kLetterDrop, false};
constexpr AnswerBoard::RiseStyle kBottomRiseStyle{gamemaneger::kBottomRise, gamemaneger::kBottomDrop, false};

platform::Prefs& PrefsOf(const platform::Component& c) { return *c.engine().services().prefs; }
}  // namespace

// ---------------------------------------------------------------- lifecycle

void gamemaneger::Awake() { screen().countSceneEntry(); }

void gamemaneger::Start() {
  initialPosition = transform().position();
  if (banner* placement = engine().FindObjectOfType<banner>()) placement->showbanner();
  dastaBandy = levelBtns::dastabandy;
  if (dastaBandy == 1) {
    levelbtns = levelBtns::levelbtn;
    Level = savedFrontier(PrefKeys::kLevel);
    warnIfTableShort(kLastLevel1);
  } else if (dastaBandy == 2) {
    levelbtns2 = levelBtns::levelbtn2;
    Level2 = savedFrontier(PrefKeys::kLevel2);
    warnIfTableShort(kLastLevel2);
    engine().log().info(std::to_string(levelbtns2));
  }
  AudioSource_ = GetComponent<platform::AudioSource>();
  GetState(GameState::Redy);
}

void gamemaneger::Update() { emtiyaz = emtiyazmanager::emtiyaz; }

// ---------------------------------------------------------------- states

void gamemaneger::GetState(GameState Get) {
  CurrenState = Get;
  if (Get == GameState::Redy) startLevel();
  if (Get == GameState::WinGame) enterWin();
}

void gamemaneger::GetStateByNumber(int Get) {
  if (Get < 0 || Get > static_cast<int>(GameState::WinGame)) {
    engine().log().error("gamemaneger.GetState: no state numbered " + std::to_string(Get));
    return;
  }
  GetState(static_cast<GameState>(Get));
}

void gamemaneger::startLevel() {
  settleEntrance();
  answerChecked = false;
  isStageAnimating = false;
  if (dastaBandy == 1) {
    takeChosenLevel(levelBtns::levelbtn, levelbtns, Level);
    capLevel(Level, kLastLevel1, PrefKeys::kLevel);
    UpdateLevelText();
  } else if (dastaBandy == 2) {
    takeChosenLevel(levelBtns::levelbtn2, levelbtns2, Level2);
    capLevel(Level2, kLastLevel2, PrefKeys::kLevel2);
    UpdateLevelText();
  }
  emtiyazmanager::chakoshTedad = 5;
  resetCounters();
  GetDataFromDataBase();
  setDataForBtns();
  screen().hideKeys();
  buildGrid();
  GetState(GameState::InGame);
  StartStageEnterAnimation();
}

void gamemaneger::takeChosenLevel(std::int32_t& chosen, int& copy, int& level) {
  if (chosen == 0) return;
  // A chosen number is 1-based; one below 1 cannot name a level and plays the first.
  level = chosen > 0 ? chosen - 1 : 0;
  chosen = 0;
  copy = 0;
}

void gamemaneger::capLevel(int& level, int fullCap, const char* key) {
  if (screen().holdAtCap(level, lastLevel(fullCap), key)) PrefsOf(*this).Save();
}

void gamemaneger::enterWin() {
  isStageAnimating = false;
  const PlayScreen s = screen();
  s.showHammers();
  branda();
  s.clearBoardForWin(board(), false, initialPosition);
}

// ---------------------------------------------------------------- typing

void gamemaneger::GetChar(char16_t get, platform::GameObject* gm) {
  if (isStageAnimating || CurrenState == GameState::WinGame) return;
  if (num < cellCount()) {
    screen().play(btnclickaudio);
    board().typeLetter(get, gm);
    num = std::min(num + 1, cellCount());
  }
  if (num == cellCount()) checkAnswer();
}

void gamemaneger::cleanchar(int GetId) {
  AnswerBoard b = board();
  if (!b.clearable(GetId)) return;
  if (btncleneaudio) screen().play(btncleneaudio);
  b.clearCell(GetId);
}

// ---------------------------------------------------------------- the answer

void gamemaneger::checkAnswer() {
  if (answerChecked || cellCount() == 0 || num < cellCount()) return;
  if (!answerMatches()) return;
  answerChecked = true;
  screen().play(winaudio);
  GetState(GameState::WinGame);
  reportToMissions();
  if (dastaBandy == 1) creditFirstWin(Level, kLastLevel1, PrefKeys::kLevel);
  if (dastaBandy == 2) creditFirstWin(Level2, kLastLevel2, PrefKeys::kLevel2);
  screen().setHelp(false);
}

bool gamemaneger::answerMatches() {
  // Only the first wrong word is examined; its every wrong letter is told.
  const int misses = board().missesInFirstWrongWord();
  for (int k = 0; k < misses; ++k) screen().tellMiss(wrongaudio);
  return misses == 0;
}

bool gamemaneger::IsFirstTimeCompletingLevel() const {
  if (dastaBandy == 1) return savedFrontier(PrefKeys::kLevel) == Level;
  if (dastaBandy == 2) return savedFrontier(PrefKeys::kLevel2) == Level2;
  return false;
}

void gamemaneger::reportToMissions() {
  if (!IsFirstTimeCompletingLevel()) {
    engine().log().info(PlayTexts::kReplayedLevel);
    return;
  }
  const bool first = dastaBandy == 1;  // a first solution is of category 1 or 2
  screen().reportMission(first ? &DailyMissionManager::CompleteImageToImage : &DailyMissionManager::CompleteCombinedImage,
                         first ? Level : Level2, PlayTexts::kNoMissionManager);
}

void gamemaneger::creditFirstWin(int& level, int fullCap, const char* key) {
  // The last record of a short table is the cap: a re-solve there pays nothing, as
  // index 512 does with a full table.
  if (savedFrontier(key) == level && level < lastLevel(fullCap)) {
    PrefsOf(*this).SetInt(key, level + 1);
    emtiyazmanager::AddCoins(kFirstWinCoins);  // writes "myEmtiyaz" and saves both keys
  }
  level = SaturatingAdd(level, 1);
}

// ---------------------------------------------------------------- the overlay and caption

void gamemaneger::branda() {
  const DataBase* solved = record(dastaBandy == 2 ? Level2 : Level);
  const bool shown = solved && (dastaBandy == 1 || dastaBandy == 2);
  screen().fillOverlay(shown ? &(dastaBandy == 1 ? solved->ImgLevel : solved->ImgLevel2) : nullptr);
}

void gamemaneger::UpdateLevelText() {
  // A scene of neither category shows level 0.
  screen().showCaption(PlayTexts::kLevelCaption, dastaBandy == 2 ? Level2 : dastaBandy == 1 ? Level : -1);
}

std::string gamemaneger::ToPersianNumber(int number) { return kalameh::ToPersianNumber(number); }

// ---------------------------------------------------------------- going on

void gamemaneger::nextMarhala() {
  if (!AnswerBoard::CloseWinPanelThenGoOn(*this, winPanelAnimation.get())) transitionAtOnce();
}

void gamemaneger::transitionAtOnce() {
  screen().setHelp(true);
  AnswerBoard b = board();
  b.destroyCells();
  b.showTypedKeys(true);
  b.putGridBack(initialPosition);
  answerChecked = false;
  isStageAnimating = false;
  resetCounters();
  GoToNextLevel();
}

void gamemaneger::GoToNextLevel() {
  const PlayScreen s = screen();
  s.setHelp(true);
  s.countTransition(kInterstitialMark);
  adrewardpelorin = PrefsOf(*this).GetInt(PrefKeys::kAdpelorin);
  if (adrewardpelorin == 0 && shemareshClick == kPromotionMark) Invoke("adpelorinShow", kPromotionDelay);
  if (milestoneAhead()) {
    if (animemtiyazStart* notice = engine().FindObjectOfType<animemtiyazStart>()) notice->playStartEmtiyaz();
  }
  GetState(GameState::Redy);
}

bool gamemaneger::milestoneAhead() const {
  // Each list is tested in its own category only: a category-1 scene keeps Level2 at
  // whatever the scene gave it (3 by default, itself a category-2 milestone).
  if (dastaBandy == 1) return std::find(kMilestones1.begin(), kMilestones1.end(), Level) != kMilestones1.end();
  if (dastaBandy == 2) return std::find(kMilestones2.begin(), kMilestones2.end(), Level2) != kMilestones2.end();
  return false;
}

void gamemaneger::GoOnAfterOverlay() { GetState(GameState::Redy); }

void gamemaneger::shafhaStart() { screen().backToMenu(btnsClickPlay); }

// ---------------------------------------------------------------- level data and grid

void gamemaneger::GetDataFromDataBase() {
  if (dastaBandy != 1 && dastaBandy != 2) return;
  const int index = dastaBandy == 1 ? Level : Level2;
  const DataBase* level = record(index);
  if (!level) {
    engine().log().error("the level table has no record at index " + std::to_string(index));
    return;
  }
  const bool first = dastaBandy == 1;
  if (platform::Image* picture = ImgSoal.get()) picture->setPicture(first ? level->ImgLevel : level->ImgLevel2);
  Answer = first ? level->Answer : level->Answer2;
  AnswerBarandastring = first ? level->AnswerBaranda : level->AnswerBaranda2;
  BtnCharacter = first ? level->BtnChar : level->BtnChar2;
}

void gamemaneger::setDataForBtns() {
  const PlayScreen s = screen();
  s.findKeys();
  s.giveLetters<btns>(BtnCharacter);
}

void gamemaneger::buildGrid() {
  AnswerBoard b = board();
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
  emtiyaz = emtiyazmanager::emtiyaz;  // the frame's copy follows the balance at once
  if (num >= cellCount()) {
    num = cellCount();
    checkAnswer();
  }
}

char16_t gamemaneger::GetCorrectCharAtIndex(int globalIndex) const {
  return AnswerBoard::CorrectLetter(Answer, globalIndex);
}

// ---------------------------------------------------------------- the entrance

void gamemaneger::StartStageEnterAnimation() {
  settleEntrance();
  entrance_ = StartCoroutine(PlayStageEnterAnimation());
}

void gamemaneger::settleEntrance() { AnswerBoard::Settle(*this, entrance_, entranceMoves_, btnChar); }

platform::Routine gamemaneger::PlayStageEnterAnimation() {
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

void gamemaneger::resetCounters() {
  num = 0;
  counter = 0;
  move = 0;
  NumChar = 0;
  RowsConter = 0;
}

int gamemaneger::savedFrontier(const char* key) const {
  // A damaged store may hold a negative frontier; it reads as the first level, so the
  // first win there writes a sound value back.
  return std::max(PrefsOf(*this).GetInt(key), 0);
}

int gamemaneger::lastLevel(int fullCap) const {
  if (DB.empty()) return 0;
  return static_cast<int>(std::min(DB.size() - 1, static_cast<std::size_t>(fullCap)));
}

void gamemaneger::warnIfTableShort(int fullCap) {
  const int last = lastLevel(fullCap);
  if (last >= fullCap) return;
  engine().log().warning("the level table ends at index " + std::to_string(last) + " before the last level " +
                         std::to_string(fullCap) + "; index " + std::to_string(last) + " is played as the last level");
}

const DataBase* gamemaneger::record(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= DB.size()) return nullptr;
  return &DB[static_cast<std::size_t>(index)];
}

PlayScreen gamemaneger::screen() {
  return PlayScreen(*this, {AudioSource_, btnhelp, levelText, Imgjavab, AnswerBaranda, AnswerBarandastring,
                            chakoshTedadText, pref_enfegar, winPanelAnimation, btnChar, adrewardpelorin,
                            shemareshClick});
}

AnswerBoard gamemaneger::board() {
  return AnswerBoard(*this, {Answer, GetAnswer, AllText, EnterBtns, isRevealedByHelp, num, counter, move, NumChar,
                             RowsConter, Rows, pref_btn});
}

}  // namespace kalameh
