#include "game/proverb/gamemaneger3.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/state/SaturatingAdd.h"
#include "game/menu/levelBtns.h"
#include "game/missions/DailyMissionManager.h"
#include "platform/object/Engine.h"
#include "platform/object/TypeInfo.h"
#include "platform/services/Services.h"
#include "game/play/AnswerBoard.h"
#include "game/play/HintPurchase.h"
#include "game/play/LevelTable.h"
#include "game/play/PlayScreen.h"
#include "game/play/animBaranda.h"
#include "game/proverb/ProverbKeyLetters.h"
#include "game/proverb/ProverbProgress.h"
#include "game/proverb/ProverbTexts.h"
#include "game/proverb/btns3.h"
#include "game/state/emtiyazmanager.h"

namespace kalameh {

namespace {

using platform::GameObject;
using platform::Ref;

// After a win the filled count stands at this, whatever the answer's length.
constexpr int kFilledAfterWin = 30;
// The transition counter offers an interstitial when it reaches this.
constexpr int kInterstitialMark = 6;
constexpr double kPromotionDelay = 2.0;

// The proverb grid: the picture grid's row rule, with a fourth row raised by 110; a row
// without a usable anchor stops it where that row is needed.
const AnswerBoard::GridRule& ProverbGrid() {
  static const AnswerBoard::GridRule rule{{76, 25, 720, {0, 40, 80, 110}}, true};
  return rule;
}

// Entrance timings, seconds of game time and layout units.
constexpr AnswerBoard::RiseStyle kCellRise{0.16f, 55, false};
constexpr double kCellWait = 0.055;
constexpr AnswerBoard::RiseStyle kKeyRise{0.16f, 55, false};
constexpr double kKeyWait = 0.035;
constexpr double kGroupWait = 0.08;
constexpr AnswerBoard::RiseStyle kButtonRise{0.22f, 70, false};
constexpr double kButtonWait = 0.06;

}  // namespace

platform::Prefs& gamemaneger3::prefs() const { return *engine().services().prefs; }

platform::Random& gamemaneger3::random() const { return *engine().services().random; }

// ---------------------------------------------------------------- lifecycle

void gamemaneger3::Start() {
  initialPosition = transform().position();
  AudioSource_ = GetComponent<platform::AudioSource>();
  levelbtns = levelBtns::levelbtn;
  Level = prefs().GetInt(LevelKey, 0);
  GetState(GameState3::Redy);
  // The scene entry counts toward the interstitial but never shows one itself.
  screen().countSceneEntry();
}

void gamemaneger3::Update() { emtiyaz = emtiyazmanager::emtiyaz; }

// ---------------------------------------------------------------- states

void gamemaneger3::GetState(int Get) {
  const int last = static_cast<int>(GameState3::WinGame);
  if (screen().namesState(Get, last, "gamemaneger3.GetState: no state ", " (0 Redy, 1 InGame, 2 WinGame)"))
    GetState(static_cast<GameState3>(Get));
}

void gamemaneger3::GetState(GameState3 Get) {
  switch (Get) {
    case GameState3::Redy: StartLevel(); return;
    case GameState3::InGame: CurrenState = GameState3::InGame; return;
    case GameState3::WinGame: EnterWinState(); return;
  }
}

void gamemaneger3::StartLevel() {
  AnswerBoard::Settle(*this, entranceAnimation, entranceMoves_, btnChar);
  CurrenState = GameState3::Redy;
  currentLevelFinished = false;
  if (levelbtns != 0) {
    Level = SaturatingAdd(levelBtns::levelbtn, -1);
    levelBtns::levelbtn = 0;
    levelbtns = 0;
  }
  ApplyLevelCap();
  UpdateLevelText();
  board().resetCounts();
  GetDataFromDataBase();
  if (DB.empty()) return;  // nothing to build; the controller stays Redy
  BuildAnswerGrid();
  setDataForBtns();
  screen().hideKeys();
  GetState(GameState3::InGame);
  StartEntranceAnimation();
}

void gamemaneger3::ApplyLevelCap() {
  screen().holdAtCap(Level, kLastLevelIndex, LevelKey);  // saved by the level start's last step
}

void gamemaneger3::UpdateLevelText() { screen().showCaption(ProverbTexts::kLevelCaption, Level); }

// ---------------------------------------------------------------- level data and grid

void gamemaneger3::GetDataFromDataBase() {
  if (DB.empty()) {
    engine().log().error(ProverbTexts::kDbEmpty);
    return;
  }
  if (Level < 0) Level = 0;
  const int last = static_cast<int>(DB.size()) - 1;
  if (Level > last) {
    Level = last;
    prefs().SetInt(LevelKey, Level);
    prefs().Save();
  }
  const DataBase3& record = DB[static_cast<std::size_t>(Level)];
  if (platform::Image* picture = ImgSoal.get()) picture->setPicture(record.ImgLevel);
  Answer = record.Answer;
  AnswerBarandastring = record.AnswerBaranda;
}

void gamemaneger3::BuildAnswerGrid() {
  const AnswerBoard::GridCut cut = board().build(ProverbGrid());
  // Content that needs more rows than the scene has anchors: the cells laid so far
  // stay, the rest get none, and no anchor past the last is ever touched.
  if (cut.cut)
    engine().log().error("gamemaneger3: level " + std::to_string(Level) + " needs row " +
                         std::to_string(cut.wantedRow + 1) + " but the scene has " + std::to_string(Rows.size()) +
                         " usable row anchors; the grid stops here");
}

void gamemaneger3::CreatGameObject(int Get_i) { board().layWord(Get_i, ProverbGrid()); }

std::vector<char16_t> gamemaneger3::GenerateBtnCharactersFromAnswer(const std::vector<std::u16string>& answers,
                                                                    int buttonCount) {
  return ProverbKeyLetters::Generate(answers, buttonCount, random());
}

void gamemaneger3::setDataForBtns() {
  const PlayScreen s = screen();
  if (s.findKeys() == 0) {
    engine().log().warning(ProverbTexts::kNoKeys);
    return;
  }
  BtnCharacter = GenerateBtnCharactersFromAnswer(Answer, static_cast<int>(btnChar.size()));
  s.giveLetters<btns3>(BtnCharacter);
}

// ---------------------------------------------------------------- typing

void gamemaneger3::GetChar(char16_t get, GameObject& gm) {
  if (GetAnswer.empty()) return;
  // After a win the cells are destroyed (or about to be): a key press must never reach
  // them, however long the answer.
  if (currentLevelFinished) return;
  if (num < NumChar) {
    PlaySound(btnclickaudio);
    if (board().typeLetter(get, &gm)) ++num;
  }
  if (num == NumChar) checkAnswer();
}

void gamemaneger3::cleanchar(int GetId) {
  AnswerBoard b = board();
  if (!b.clearable(GetId)) return;
  PlaySound(btncleneaudio);
  b.clearCell(GetId);
}

// ---------------------------------------------------------------- checking and winning

void gamemaneger3::checkAnswer() {
  if (GetAnswer.empty() || Answer.empty() || currentLevelFinished) return;
  if (!board().matches()) {
    screen().tellMiss(wrongaudio);
    return;
  }
  RecordWin(Level);
  screen().setHelp(false);
}

void gamemaneger3::RecordWin(int level) {
  const bool first = !IsProverbLevelCompleted(level);
  if (!first) engine().log().info(std::string(ProverbTexts::kAlreadySolved) + std::to_string(level));
  WinLevel(level, first);
}

void gamemaneger3::WinLevel(int level, bool firstSolution) {
  if (firstSolution) RecordFirstSolution(level);
  GetState(GameState3::WinGame);  // the overlay shows the level just solved
  Level = SaturatingAdd(level, 1);
}

void gamemaneger3::RecordFirstSolution(int level) {
  // The list, the progress, the coins and the mission count go to the store in one
  // commit: a crash between two would keep the level solved but lose its coins for good.
  progress().recordFirstSolution(level, kWinReward);
  // The mission's own save, when it counts, is that commit.
  screen().reportMission(&DailyMissionManager::CompleteProverb, level, ProverbTexts::kNoMissionManager);
  prefs().Save();
}

void gamemaneger3::EnterWinState() {
  CurrenState = GameState3::WinGame;
  if (currentLevelFinished) return;  // a level shows its win only once
  currentLevelFinished = true;
  num = kFilledAfterWin;
  PlaySound(winaudio);
  const PlayScreen s = screen();
  s.showHammers();
  branda();
  if (animBaranda* overlay = engine().FindObjectOfType<animBaranda>()) overlay->baranda();
  s.setHelp(false);
  s.clearBoardForWin(board(), true, initialPosition);
}

void gamemaneger3::branda() {
  const DataBase3* solved = LevelTable::At(DB, Level);
  screen().fillOverlay(solved ? &solved->ImgLevel : nullptr);
}

// ---------------------------------------------------------------- moving on

void gamemaneger3::nextMarhala() {
  if (!AnswerBoard::CloseWinPanelThenGoOn(*this, winPanelAnimation.get())) GoToNextLevel();
}

void gamemaneger3::GoToNextLevel() {
  screen().setHelp(true);
  ClearLevel();
  board().resetCounts();
  currentLevelFinished = false;
  board().putGridBack(initialPosition);
  GetState(GameState3::Redy);
  screen().countTransition(kInterstitialMark);
}

void gamemaneger3::ClearLevel() {
  AnswerBoard b = board();
  b.destroyCells();
  b.showTypedKeys(true);
  // Keys an interrupted entrance never showed must be found by the next level start,
  // which gives letters only to shown keys.
  for (const Ref<GameObject>& key : btnChar)
    if (GameObject* object = key.get()) object->SetActive(true);
}

void gamemaneger3::GoOnAfterOverlay() { nextMarhala(); }

void gamemaneger3::shafhaStart() { screen().backToMenu(btnsClickPlay); }

void gamemaneger3::PlaySound(const platform::AudioClip& clip) { screen().play(clip); }

bool gamemaneger3::IsProverbLevelCompleted(int level) { return progress().completed(level); }

void gamemaneger3::SaveProverbLevelCompleted(int level) { progress().markCompleted(level); }

ProverbProgress gamemaneger3::progress() const { return {prefs(), LevelKey, CompletedLevelsKey}; }

PlayScreen gamemaneger3::screen() { return PlayScreen::Over(*this); }

AnswerBoard gamemaneger3::board() { return AnswerBoard::Over(*this, helpLocked); }

// ---------------------------------------------------------------- hints and reveal

void gamemaneger3::adpelorinShow() { screen().showPromotion(); }

void gamemaneger3::GetHelp() {
  if (GetAnswer.empty() || Answer.empty() || AllText.empty()) return;
  if (!HintPurchase::Buy(screen(), board(), emtiyaz, {kHintPrice, kPromotionDelay}, helpaudio, random())) return;
  if (num == NumChar) checkAnswer();
}

char16_t gamemaneger3::GetCorrectCharAtIndex(int globalIndex) const {
  return AnswerBoard::CorrectLetter(Answer, globalIndex);
}

void gamemaneger3::helpjavab() {
  if (!HintPurchase::Affords(screen(), emtiyaz, {kRevealPrice, kPromotionDelay})) return;
  const int level = Level;
  const bool first = !IsProverbLevelCompleted(level);
  if (first)
    emtiyazmanager::AddCoins(-kRevealPrice, false);  // the price joins the win's commit
  else
    engine().log().info(ProverbTexts::kRevealAlreadySolved);
  WinLevel(level, first);
  screen().setHelp(false);
}

void gamemaneger3::sedaChakosh() { PlaySound(chakoshaudio); }

void gamemaneger3::tabligh() { PlaySound(btnsClickPlay); }

void gamemaneger3::playHelpSound() { PlaySound(helpaudio); }

// ---------------------------------------------------------------- entrance

void gamemaneger3::StartEntranceAnimation() {
  AnswerBoard::Restart(*this, entranceAnimation, entranceMoves_, btnChar, EntranceAnimation());
}

platform::Routine gamemaneger3::EntranceAnimation() {
  platform::RoutineHandle step =
      StartCoroutine(AnswerBoard::RiseInTurn(*this, entranceMoves_, AllText, {kCellRise, kCellWait, kGroupWait}));
  co_await step;
  step = StartCoroutine(
      AnswerBoard::RiseInTurn(*this, entranceMoves_, btnChar, {kKeyRise, kKeyWait, kGroupWait, true}));
  co_await step;
  step = StartCoroutine(AnswerBoard::RiseInTurn(*this, entranceMoves_, bottomButtons, {kButtonRise, kButtonWait}));
  co_await step;
  entranceAnimation = platform::RoutineHandle{};
}

platform::Routine gamemaneger3::AnimateSingleObject(Ref<platform::Transform> target, float distance,
                                                    float duration) {
  return AnswerBoard::Rise(*this, entranceMoves_, std::move(target), {duration, distance, false});
}

}  // namespace kalameh
