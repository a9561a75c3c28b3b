/*
 * Runs the proverb levels: builds a level, takes letters and paid hints, and records and shows the
 * win. StartLevel loads the record, lays the cells through AnswerBoard, hands generated letters to
 * the keys and enters InGame. Both a correct answer and a bought reveal end in WinLevel, which
 * stores a first solution, enters WinGame and then moves Level on for the next Redy. Two stored
 * values decide what a win is worth: a list of solved levels tells a first solution from a repeat,
 * and the progress number decides whether coins are paid.
 */
#include "proverb/gamemaneger3.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ads/AdOrvel.h"
#include "math/SaturatingAdd.h"
#include "menu/alarmAnim.h"
#include "menu/levelBtns.h"
#include "menu/update.h"
#include "missions/DailyMissionManager.h"
#include "platform/anim/Animator.h"
#include "platform/object/Engine.h"
#include "platform/object/TypeInfo.h"
#include "platform/services/Services.h"
#include "play/AnswerBoard.h"
#include "play/adpelorin.h"
#include "play/animBaranda.h"
#include "proverb/ProverbCompletedList.h"
#include "proverb/ProverbKeyLetters.h"
#include "proverb/ProverbTexts.h"
#include "proverb/btns3.h"
#include "state/PrefKeys.h"
#include "state/emtiyazmanager.h"
#include "text/ToPersianNumber.h"

namespace kalameh {

namespace {

using platform::GameObject;
using platform::Ref;

constexpr char kKeyTag[] = "btnCharacter";
constexpr char kMissTrigger[] = "miss";
constexpr char kMenuScene[] = "start";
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
  shemareshClick = SaturatingAdd(prefs().GetInt(PrefKeys::kShemareshClick, 0), 1);
  // A stored 5 becomes 6 without an ad, and the next GoToNextLevel makes it 7 and shows one.
  prefs().SetInt(PrefKeys::kShemareshClick, shemareshClick);
  prefs().Save();
}

void gamemaneger3::Update() { emtiyaz = emtiyazmanager::emtiyaz; }

// ---------------------------------------------------------------- states

void gamemaneger3::GetState(int Get) {
  if (Get < 0 || Get > static_cast<int>(GameState3::WinGame)) {
    engine().log().error("gamemaneger3.GetState: no state " + std::to_string(Get) +
                         " (0 Redy, 1 InGame, 2 WinGame)");
    return;
  }
  // The cast picks the overload below; passing the number on would call this one again.
  GetState(static_cast<GameState3>(Get));
}

void gamemaneger3::GetState(GameState3 Get) {
  // Each branch sets CurrenState itself. Redy does not last: StartLevel goes on to InGame in the
  // same call, unless the table is empty.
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
  // levelbtns is the copy Start took, so a menu choice is used for one start and then cleared
  // along with its source. A choice of 5 gives index 4; later starts keep the Level that WinLevel
  // advanced.
  if (levelbtns != 0) {
    Level = SaturatingAdd(levelBtns::levelbtn, -1);
    levelBtns::levelbtn = 0;
    levelbtns = 0;
  }
  ApplyLevelCap();
  UpdateLevelText();
  num = counter = move = NumChar = RowsConter = 0;
  GetDataFromDataBase();
  if (DB.empty()) return;  // nothing to build; the controller stays Redy
  BuildAnswerGrid();
  setDataForBtns();
  // Hidden after setDataForBtns has listed them in btnChar; the entrance walks that list to bring
  // them in.
  for (GameObject* key : engine().FindGameObjectsWithTag(kKeyTag)) key->SetActive(false);
  // Play is open from here: GetChar and GetHelp do not wait for the entrance to end.
  GetState(GameState3::InGame);
  StartEntranceAnimation();
}

void gamemaneger3::ApplyLevelCap() {
  // This bound is fixed in the class; GetDataFromDataBase applies a second one from the table's
  // actual size.
  if (Level <= kLastLevelIndex) return;
  if (update* prompt = engine().FindObjectOfType<update>()) prompt->playAnimupdate();
  Level = kLastLevelIndex;
  prefs().SetInt(LevelKey, kLastLevelIndex);  // saved by the level start's last step
  SetHelpButton(false);
}

void gamemaneger3::UpdateLevelText() {
  if (platform::RtlText* caption = levelText.get())
    caption->setText(std::string(ProverbTexts::kLevelCaption) + ToPersianNumber(SaturatingAdd(Level, 1)));
}

// ---------------------------------------------------------------- level data and grid

void gamemaneger3::GetDataFromDataBase() {
  if (DB.empty()) {
    engine().log().error(ProverbTexts::kDbEmpty);
    return;
  }
  // Pulls Level into the table before indexing. With 50 records, 50 becomes 49 and is saved, so
  // the stored progress fits the table too; a negative level plays the first and is not stored.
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
  AnswerBoard b = board();
  b.allocate();
  // NumChar is left out of this reset because allocate has just set it; GetChar and GetHelp
  // compare num with it.
  counter = move = RowsConter = 0;
  const AnswerBoard::GridCut cut = b.layOut(ProverbGrid());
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
  btnChar.clear();
  for (GameObject* key : engine().FindGameObjectsWithTag(kKeyTag)) btnChar.emplace_back(key);
  if (btnChar.empty()) {
    engine().log().warning(ProverbTexts::kNoKeys);
    return;
  }
  // As many letters are asked for as keys were found, so the search has to come first. The loop
  // stops at the shorter list in case the generator returns fewer.
  BtnCharacter = GenerateBtnCharactersFromAnswer(Answer, static_cast<int>(btnChar.size()));
  for (std::size_t i = 0; i < btnChar.size() && i < BtnCharacter.size(); ++i)
    if (GameObject* key = btnChar[i].get())
      if (btns3* letterKey = key->GetComponent<btns3>()) letterKey->SetCharacter(BtnCharacter[i]);
}

// ---------------------------------------------------------------- typing

void gamemaneger3::GetChar(char16_t get, GameObject& gm) {
  // Without a built answer num and NumChar are both 0, which would look like a full board below.
  if (GetAnswer.empty()) return;
  // After a win the cells are destroyed (or about to be): a key press must never reach
  // them, however long the answer.
  if (currentLevelFinished) return;
  if (num < NumChar) {
    PlaySound(btnclickaudio);
    AnswerBoard b = board();
    if (int cell = b.firstOpenCell(); cell >= 0) {
      b.placeLetter(cell, get, &gm);
      // Rises here only if a letter was placed, so a press that finds no open cell does not count.
      ++num;
    }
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
  // The whole board is judged at once, and a wrong one gives a single miss however many letters
  // are off.
  if (!board().matches()) {
    PlaySound(wrongaudio);
    if (platform::Animator* animator = GetComponent<platform::Animator>()) animator->SetTrigger(kMissTrigger);
    return;
  }
  RecordWin(Level);
  SetHelpButton(false);
}

void gamemaneger3::RecordWin(int level) {
  // Asked before WinLevel, which adds a first solution to the list and would turn a later answer
  // around.
  const bool first = !IsProverbLevelCompleted(level);
  if (!first) engine().log().info(std::string(ProverbTexts::kAlreadySolved) + std::to_string(level));
  WinLevel(level, first);
}

// Shared by a typed solution and a bought reveal. Level must move last: solving 7 for the first
// time stores 7, shows the picture of 7 and leaves Level at 8 for the next Redy.
void gamemaneger3::WinLevel(int level, bool firstSolution) {
  if (firstSolution) RecordFirstSolution(level);
  GetState(GameState3::WinGame);  // the overlay shows the level just solved
  Level = SaturatingAdd(level, 1);
}

void gamemaneger3::RecordFirstSolution(int level) {
  // The list, the progress, the coins and the mission count go to the store in one
  // commit: a crash between two would keep the level solved but lose its coins for good.
  SaveProverbLevelCompleted(level);
  // Coins go with progress, not with the list. At progress 7, solving 7 stores 8 and pays; an
  // unlisted 3 is added to the list but pays nothing.
  if (level >= prefs().GetInt(LevelKey, 0)) {
    prefs().SetInt(LevelKey, SaturatingAdd(level, 1));
    emtiyazmanager::AddCoins(kWinReward, false);
  }
  ReportMission(level);  // the mission's own save, when it counts, is that commit
  // Needed even though a mission may save, because one that does not count, or a missing manager,
  // leaves the win uncommitted.
  prefs().Save();
}

void gamemaneger3::ReportMission(int level) {
  if (DailyMissionManager::Instance.get())
    DailyMissionManager::CompleteProverb(level);
  else
    engine().log().warning(ProverbTexts::kNoMissionManager);
}

void gamemaneger3::EnterWinState() {
  CurrenState = GameState3::WinGame;
  if (currentLevelFinished) return;  // a level shows its win only once
  currentLevelFinished = true;
  num = kFilledAfterWin;
  PlaySound(winaudio);
  if (platform::Label* hammers = chakoshTedadText.get()) hammers->setText(std::to_string(emtiyazmanager::chakoshTedad));
  branda();
  if (animBaranda* overlay = engine().FindObjectOfType<animBaranda>()) overlay->baranda();
  AnswerBoard::OpenWinPanel(winPanelAnimation.get());
  AnswerBoard b = board();
  b.destroyCells();
  b.showTypedKeys(true);
  SetHelpButton(false);
  b.putGridBack(initialPosition);
}

void gamemaneger3::SetHelpButton(bool interactable) {
  if (platform::Button* button = btnhelp.get()) button->setInteractable(interactable);
}

void gamemaneger3::branda() {
  if (platform::Image* picture = Imgjavab.get(); picture && Level >= 0 && static_cast<std::size_t>(Level) < DB.size())
    picture->setPicture(DB[static_cast<std::size_t>(Level)].ImgLevel);
  if (platform::Label* text = AnswerBaranda.get(); text && !AnswerBarandastring.empty())
    text->setText(AnswerBarandastring.front());
  AnswerBoard::Burst(*this, pref_enfegar.get());
}

// ---------------------------------------------------------------- moving on

void gamemaneger3::nextMarhala() {
  if (winPanelAnimation) {
    AnswerBoard::CloseWinPanelThenGoOn(*this, *winPanelAnimation);
    return;
  }
  GoToNextLevel();
}

void gamemaneger3::GoToNextLevel() {
  // Enabled before Redy, so ApplyLevelCap can switch it off again at the last level.
  SetHelpButton(true);
  // The old cells go before Redy lays the next grid; after it, the same call would remove the new
  // ones.
  ClearLevel();
  num = counter = move = NumChar = RowsConter = 0;
  currentLevelFinished = false;
  board().putGridBack(initialPosition);
  GetState(GameState3::Redy);
  shemareshClick = SaturatingAdd(shemareshClick, 1);
  // A count of 5 is kept; 6 shows the ad and restarts at 0, even if the scene has no AdOrvel.
  if (shemareshClick >= kInterstitialMark) {
    if (AdOrvel* ad = engine().FindObjectOfType<AdOrvel>()) ad->Show();
    shemareshClick = 0;
  }
  prefs().SetInt(PrefKeys::kShemareshClick, shemareshClick);
  prefs().Save();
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

void gamemaneger3::shafhaStart() {
  if (AudioSource_) PlaySound(btnsClickPlay);
  engine().scenes().LoadScene(kMenuScene);
  levelBtns::levelbtn = 0;
}

void gamemaneger3::PlaySound(const platform::AudioClip& clip) {
  if (platform::AudioSource* source = AudioSource_.get(); source && clip) source->PlayOneShot(clip);
}

bool gamemaneger3::IsProverbLevelCompleted(int level) {
  return ProverbCompletedList::Contains(prefs().GetString(CompletedLevelsKey, ""), level);
}

void gamemaneger3::SaveProverbLevelCompleted(int level) {
  const std::string list = prefs().GetString(CompletedLevelsKey, "");
  // Keeps a level from being listed twice. The change below is set but not saved;
  // RecordFirstSolution commits it.
  if (ProverbCompletedList::Contains(list, level)) return;
  prefs().SetString(CompletedLevelsKey, ProverbCompletedList::Appended(list, level));
}

AnswerBoard gamemaneger3::board() {
  // The board works on these fields themselves: the NumChar that allocate sets is read back by
  // GetChar. The list is positional, with helpLocked in the place isRevealedByHelp has in the
  // picture controller.
  return AnswerBoard(*this, {Answer, GetAnswer, AllText, EnterBtns, helpLocked, num, counter, move, NumChar,
                             RowsConter, Rows, pref_btn});
}

// ---------------------------------------------------------------- hints and reveal

void gamemaneger3::LowBalance() {
  if (alarmAnim* alarm = engine().FindObjectOfType<alarmAnim>()) alarm->alarmAnimation();
  adrewardpelorin = prefs().GetInt(PrefKeys::kAdpelorin, 0);
  // Invoke finds adpelorinShow by name, so renaming the method means changing this string. A
  // stored value other than 0 keeps the promotion away.
  if (adrewardpelorin == 0) Invoke("adpelorinShow", kPromotionDelay);
}

void gamemaneger3::adpelorinShow() {
  if (adpelorin* promotion = engine().FindObjectOfType<adpelorin>()) promotion->adin();
}

void gamemaneger3::GetHelp() {
  if (GetAnswer.empty() || Answer.empty() || AllText.empty()) return;
  if (emtiyaz < kHintPrice) {
    LowBalance();
    return;
  }
  AnswerBoard b = board();
  if (!b.hasHintCandidate()) return;  // every cell already revealed: nothing is charged
  PlaySound(helpaudio);
  emtiyazmanager::AddCoins(-kHintPrice);
  b.revealRandomCell(random());
  // A revealed letter may be the last one missing, so a hint can win the level.
  if (num == NumChar) checkAnswer();
}

char16_t gamemaneger3::GetCorrectCharAtIndex(int globalIndex) const {
  return AnswerBoard::CorrectLetter(Answer, globalIndex);
}

// Buys the whole solution. A first solution costs kRevealPrice and, if it moves the progress,
// earns the win's reward in the same commit. A level already in the list is shown without charge
// or reward, though the balance must still reach the price.
void gamemaneger3::helpjavab() {
  if (emtiyaz < kRevealPrice) {
    LowBalance();
    return;
  }
  const int level = Level;
  const bool first = !IsProverbLevelCompleted(level);
  if (first)
    emtiyazmanager::AddCoins(-kRevealPrice, false);  // the price joins the win's commit
  else
    engine().log().info(ProverbTexts::kRevealAlreadySolved);
  WinLevel(level, first);
  SetHelpButton(false);
}

void gamemaneger3::sedaChakosh() { PlaySound(chakoshaudio); }

void gamemaneger3::tabligh() { PlaySound(btnsClickPlay); }

void gamemaneger3::playHelpSound() { PlaySound(helpaudio); }

// ---------------------------------------------------------------- entrance

void gamemaneger3::StartEntranceAnimation() {
  AnswerBoard::Settle(*this, entranceAnimation, entranceMoves_, btnChar);
  entranceAnimation = StartCoroutine(EntranceAnimation());
}

platform::Routine gamemaneger3::EntranceAnimation() {
  // The groups follow one another, as each step is awaited before the next starts. The fourth
  // value is set for the keys alone, the group StartLevel hid.
  platform::RoutineHandle step =
      StartCoroutine(AnswerBoard::RiseInTurn(*this, entranceMoves_, AllText, {kCellRise, kCellWait, kGroupWait}));
  co_await step;
  step = StartCoroutine(
      AnswerBoard::RiseInTurn(*this, entranceMoves_, btnChar, {kKeyRise, kKeyWait, kGroupWait, true}));
  co_await step;
  step = StartCoroutine(AnswerBoard::RiseInTurn(*this, entranceMoves_, bottomButtons, {kButtonRise, kButtonWait}));
  co_await step;
  // Dropped at the natural end, so a later Settle is not handed a finished routine.
  entranceAnimation = platform::RoutineHandle{};
}

platform::Routine gamemaneger3::AnimateSingleObject(Ref<platform::Transform> target, float distance,
                                                    float duration) {
  // RiseStyle takes the duration before the distance, the reverse of this method's parameters. The
  // move shares entranceMoves_ with the entrance, so Settle covers it too.
  return AnswerBoard::Rise(*this, entranceMoves_, std::move(target), {duration, distance, false});
}

}  // namespace kalameh
