/*
 * Runs a level of the two picture categories, from loading its record to paying for its solution.
 * dastaBandy, copied in Start, picks the category: 1 works on Level, 2 on Level2. GetState drives
 * the flow: Redy loads the record, lays the cells and moves on to InGame by itself, and WinGame
 * shows the overlay and clears the board. Typed letters and hints lead to checkAnswer once the
 * board is full; a right answer enters the win, reports it to the missions and then advances the
 * level for the next Redy.
 */
#include "play/gamemaneger.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "ads/AdOrvel.h"
#include "ads/banner.h"
#include "math/SaturatingAdd.h"
#include "menu/alarmAnim.h"
#include "menu/animemtiyazStart.h"
#include "menu/levelBtns.h"
#include "menu/update.h"
#include "missions/DailyMissionManager.h"
#include "platform/anim/Animator.h"
#include "platform/object/Engine.h"
#include "platform/services/Services.h"
#include "play/AnswerBoard.h"
#include "play/PlayTexts.h"
#include "play/TxtBtn.h"
#include "play/adpelorin.h"
#include "play/btns.h"
#include "state/PrefKeys.h"
#include "state/emtiyazmanager.h"
#include "text/ToPersianNumber.h"

namespace kalameh {

namespace {
constexpr char kKeyTag[] = "btnCharacter";
constexpr char kMissTrigger[] = "miss";
// The transition counter shows an interstitial once it passes this mark...
constexpr int kInterstitialMark = 5;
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

void gamemaneger::Awake() {
  platform::Prefs& prefs = PrefsOf(*this);
  // Entering the scene counts as a transition but shows no interstitial. A stored 5 becomes 6
  // here; the next GoToNextLevel makes it 7, which passes the mark, shows the ad and starts again
  // from 0.
  shemareshClick = SaturatingAdd(prefs.GetInt(PrefKeys::kShemareshClick), 1);
  prefs.SetInt(PrefKeys::kShemareshClick, shemareshClick);
  prefs.Save();
}

void gamemaneger::Start() {
  // Recorded before Redy lays the first grid, because resetGridPlacement later hands this position
  // to the board as the place to return to.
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
  // Comes first because an entrance still running walks the cells and keys that the steps below
  // replace.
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
  // The order matters: the record supplies Answer and BtnCharacter, setDataForBtns hands the
  // letters out while the tag search still finds the keys, and only then may they be hidden.
  // Hiding them first would leave btnChar empty, with no key for the entrance to bring back.
  GetDataFromDataBase();
  setDataForBtns();
  hideTaggedKeys();
  buildGrid();
  GetState(GameState::InGame);
  StartStageEnterAnimation();
}

// Takes the menu's choice once: both numbers are zeroed, so the Redy after a win finds 0 and keeps
// the level that creditFirstWin advanced. A choice of 5 gives index 4.
void gamemaneger::takeChosenLevel(std::int32_t& chosen, int& copy, int& level) {
  if (chosen == 0) return;
  // A chosen number is 1-based; one below 1 cannot name a level and plays the first.
  level = chosen > 0 ? chosen - 1 : 0;
  chosen = 0;
  copy = 0;
}

// Brings a level past the end back to the last one, with the update prompt. With 100 records and a
// larger fullCap the cap is 99: solving 99 moves the level to 100, and the next start returns it
// to 99, saves 99 and turns the help button off.
void gamemaneger::capLevel(int& level, int fullCap, const char* key) {
  const int cap = lastLevel(fullCap);
  if (level <= cap) return;
  if (update* prompt = engine().FindObjectOfType<update>()) prompt->playAnimupdate();
  level = cap;
  platform::Prefs& prefs = PrefsOf(*this);
  prefs.SetInt(key, cap);
  prefs.Save();
  setHelpInteractable(false);
}

void gamemaneger::enterWin() {
  isStageAnimating = false;
  if (platform::Label* hammers = chakoshTedadText.get())
    hammers->setText(std::to_string(emtiyazmanager::chakoshTedad));
  branda();
  openWinPanel();
  destroyCells();
  showRecordedKeys(false);
  resetGridPlacement();
}

// ---------------------------------------------------------------- typing

void gamemaneger::GetChar(char16_t get, platform::GameObject* gm) {
  if (isStageAnimating || CurrenState == GameState::WinGame) return;
  if (num < cellCount()) {
    play(btnclickaudio);
    AnswerBoard b = board();
    if (int cell = b.firstOpenCell(); cell >= 0) b.placeLetter(cell, get, gm);
    num = std::min(num + 1, cellCount());
  }
  // A press on a full board places nothing but still gets here, so a wrong answer left standing is
  // judged, and told, again.
  if (num == cellCount()) checkAnswer();
}

void gamemaneger::cleanchar(int GetId) {
  AnswerBoard b = board();
  if (!b.clearable(GetId)) return;
  if (btncleneaudio) play(btncleneaudio);
  b.clearCell(GetId);
}

// ---------------------------------------------------------------- the answer

void gamemaneger::checkAnswer() {
  // With no cells, num and the count are both 0 and would pass for a full board; the test for 0
  // keeps an empty answer from winning.
  if (answerChecked || cellCount() == 0 || num < cellCount()) return;
  if (!answerMatches()) return;
  // Set before the win is entered, so a second check cannot pay the same level again until
  // startLevel or transitionAtOnce clears it.
  answerChecked = true;
  play(winaudio);
  GetState(GameState::WinGame);
  // Must stand between the win and the credit. The mission test compares the saved frontier with
  // the level, and creditFirstWin changes the level: with the frontier at 7, a replay of 6 would
  // have moved on to 7 and look like a first win.
  reportToMissions();
  if (dastaBandy == 1) creditFirstWin(Level, kLastLevel1, PrefKeys::kLevel);
  if (dastaBandy == 2) creditFirstWin(Level2, kLastLevel2, PrefKeys::kLevel2);
  setHelpInteractable(false);
}

// Judging also tells the player: three wrong letters in the first wrong word fire the miss trigger
// and sound three times, while later words go unmentioned.
bool gamemaneger::answerMatches() {
  // Only the first wrong word is examined; its every wrong letter is told.
  const int misses = board().missesInFirstWrongWord();
  for (int k = 0; k < misses; ++k) missFeedback();
  return misses == 0;
}

void gamemaneger::missFeedback() {
  if (platform::Animator* animator = GetComponent<platform::Animator>()) animator->SetTrigger(kMissTrigger);
  play(wrongaudio);
}

// The saved number is the index of the first unsolved level, so equality means a first solution
// and a lower level is a replay. The answer holds only until creditFirstWin moves on.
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
  if (!DailyMissionManager::Instance.get()) {
    engine().log().warning(PlayTexts::kNoMissionManager);
    return;
  }
  if (dastaBandy == 1) DailyMissionManager::CompleteImageToImage(Level);
  if (dastaBandy == 2) DailyMissionManager::CompleteCombinedImage(Level2);
}

// Moves the frontier and pays for a level solved at the frontier. Frontier 7 and level 7 save 8
// and add the coins; a replay of 3 saves nothing. In both cases the level goes up by one, and past
// the last record capLevel brings it back.
void gamemaneger::creditFirstWin(int& level, int fullCap, const char* key) {
  // The last record of a short table is the cap: a re-solve there pays nothing, as
  // index 512 does with a full table.
  if (savedFrontier(key) == level && level < lastLevel(fullCap)) {
    // Set before AddCoins, whose save carries it too; the other way round the coins could be
    // stored without the progress.
    PrefsOf(*this).SetInt(key, level + 1);
    emtiyazmanager::AddCoins(kFirstWinCoins);  // writes "myEmtiyaz" and saves both keys
  }
  level = SaturatingAdd(level, 1);
}

// ---------------------------------------------------------------- the overlay and caption

void gamemaneger::branda() {
  const DataBase* solved = record(dastaBandy == 2 ? Level2 : Level);
  if (platform::Image* picture = Imgjavab.get(); picture && solved && (dastaBandy == 1 || dastaBandy == 2))
    picture->setPicture(dastaBandy == 1 ? solved->ImgLevel : solved->ImgLevel2);
  if (platform::Label* text = AnswerBaranda.get(); text && !AnswerBarandastring.empty())
    text->setText(AnswerBarandastring.front());
  AnswerBoard::Burst(*this, pref_enfegar.get());
}

void gamemaneger::UpdateLevelText() {
  platform::RtlText* caption = levelText.get();
  if (!caption) return;
  int shown = 0;
  if (dastaBandy == 2) shown = SaturatingAdd(Level2, 1);
  if (dastaBandy == 1) shown = SaturatingAdd(Level, 1);
  caption->setText(std::string(PlayTexts::kLevelCaption) + kalameh::ToPersianNumber(shown));
}

std::string gamemaneger::ToPersianNumber(int number) { return kalameh::ToPersianNumber(number); }

// ---------------------------------------------------------------- going on

void gamemaneger::nextMarhala() {
  if (winPanelAnimation.get()) {
    closeWinPanelThenGoOn();
    return;
  }
  transitionAtOnce();
}

// Clears the old board before GoToNextLevel, because its Redy searches for shown keys and lays new
// cells. The level number is not touched here; after a win creditFirstWin has already moved it.
void gamemaneger::transitionAtOnce() {
  setHelpInteractable(true);
  destroyCells();
  showRecordedKeys(true);
  answerChecked = false;
  isStageAnimating = false;
  resetCounters();
  resetGridPlacement();
  GoToNextLevel();
}

void gamemaneger::GoToNextLevel() {
  // Enabled ahead of Redy, so that capLevel can still turn it off at the last level.
  setHelpInteractable(true);
  platform::Prefs& prefs = PrefsOf(*this);
  shemareshClick = SaturatingAdd(shemareshClick, 1);
  if (shemareshClick > kInterstitialMark) {
    if (AdOrvel* interstitial = engine().FindObjectOfType<AdOrvel>()) interstitial->Show();
    shemareshClick = 0;
  }
  prefs.SetInt(PrefKeys::kShemareshClick, shemareshClick);
  prefs.Save();
  adrewardpelorin = prefs.GetInt(PrefKeys::kAdpelorin);
  // The exact match offers the promotion at most once per round of the counter. Invoke finds the
  // method by name, so a rename must change this string and the one in refuseHint.
  if (adrewardpelorin == 0 && shemareshClick == kPromotionMark) Invoke("adpelorinShow", kPromotionDelay);
  // Tested after the win has advanced the level: solving index 6 makes Level 7, so the panel opens
  // ahead of 7.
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

void gamemaneger::shafhaStart() {
  engine().scenes().LoadScene("start");
  if (AudioSource_.get()) play(btnsClickPlay);
  levelBtns::levelbtn = 0;
}

// ---------------------------------------------------------------- the win panel

void gamemaneger::openWinPanel() { AnswerBoard::OpenWinPanel(winPanelAnimation.get()); }

void gamemaneger::closeWinPanelThenGoOn() { AnswerBoard::CloseWinPanelThenGoOn(*this, *winPanelAnimation); }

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
  btnChar.clear();
  for (platform::GameObject* key : engine().FindGameObjectsWithTag(kKeyTag)) btnChar.emplace_back(key);
  // The shorter list decides: 12 letters for 10 keys hand out ten, and 10 letters for 12 keys
  // leave the last two as they were.
  const std::size_t lettered = std::min(BtnCharacter.size(), btnChar.size());
  for (std::size_t i = 0; i < lettered; ++i)
    if (btns* key = btnChar[i]->GetComponent<btns>()) key->SetCharacter(BtnCharacter[i]);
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

void gamemaneger::adpelorinShow() {
  if (adpelorin* promotion = engine().FindObjectOfType<adpelorin>()) promotion->adin();
}

void gamemaneger::sedaChakosh() { play(chakoshaudio); }

void gamemaneger::tabligh() { play(btnsClickPlay); }

// ---------------------------------------------------------------- hints

void gamemaneger::GetHelp() {
  if (CurrenState == GameState::WinGame || isStageAnimating) return;
  if (emtiyaz < kHintPrice) {
    refuseHint();
    return;
  }
  AnswerBoard b = board();
  // Asked before the charge, so a board with nothing left to reveal costs nothing.
  if (!b.hasHintCandidate()) return;
  play(helpaudio);
  // The price comes off the balance itself, not off the frame's copy of it, so coins
  // credited earlier in this frame are not lost; the copy follows at once.
  emtiyazmanager::AddCoins(-kHintPrice);
  emtiyaz = emtiyazmanager::emtiyaz;
  b.revealRandomCell(*engine().services().random);
  // A reveal may fill the last open cell, so the answer is checked here just as after a key press;
  // num is first held to the cell count.
  if (num >= cellCount()) {
    num = cellCount();
    checkAnswer();
  }
}

void gamemaneger::refuseHint() {
  if (alarmAnim* alarm = engine().FindObjectOfType<alarmAnim>()) alarm->alarmAnimation();
  adrewardpelorin = PrefsOf(*this).GetInt(PrefKeys::kAdpelorin);
  if (adrewardpelorin == 0) Invoke("adpelorinShow", kPromotionAfterRefusedHint);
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

// Brings in the picture, cells, keys and bottom buttons one group after another. isStageAnimating
// shuts out typing and hints for the whole run.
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
  // Reached if the entrance runs to its end; one stopped midway leaves the flag set, and
  // startLevel, enterWin and transitionAtOnce clear it themselves.
  isStageAnimating = false;
}

platform::Routine gamemaneger::AnimateQuestionImage() {
  if (!ImgSoal) co_return;
  platform::Ref<platform::Transform> node = ImgSoal->transform();
  const platform::Vec3 rest = node->localScale();
  // The resting scale is recorded before it is changed, so settleEntrance has something to restore
  // if the pop is cut short.
  AnswerBoard::BeginMove(entranceMoves_, *node, node->localPosition(), rest);
  node->setLocalScale({kPopStartScale, kPopStartScale, kPopStartScale});
  double t = 0;
  while (node) {
    if (t >= kQuestionPop) {
      node->setLocalScale(rest);
      AnswerBoard::EndMove(entranceMoves_, *node);
      co_return;
    }
    t += engine().time().deltaTime;
    const double u = std::clamp(t / kQuestionPop, 0.0, 1.0);
    // A cubic ease-out climbs 0.25 while half a sine wave adds a bump. At u = 0.5 they give
    // 0.21875 and 0.04, so s is the start scale plus 0.25875, a little above the plus 0.25 it ends
    // at when u is 1.
    const double s = kPopStartScale + 0.25 * (1 - std::pow(1 - u, 3)) + 0.04 * std::sin(std::numbers::pi * u);
    node->setLocalScale(rest * static_cast<float>(s));
    co_await platform::NextFrame{};
  }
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

// Shares the cells' style and entranceMoves_, so settleEntrance covers a move started here as
// well.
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

void gamemaneger::resetGridPlacement() { board().putGridBack(initialPosition); }

void gamemaneger::destroyCells() { board().destroyCells(); }

void gamemaneger::showRecordedKeys(bool clearRecords) { board().showTypedKeys(clearRecords); }

void gamemaneger::hideTaggedKeys() {
  for (platform::GameObject* key : engine().FindGameObjectsWithTag(kKeyTag)) key->SetActive(false);
}

void gamemaneger::setHelpInteractable(bool on) {
  if (platform::Button* help = btnhelp.get()) help->setInteractable(on);
}

void gamemaneger::play(const platform::AudioClip& clip) {
  if (platform::AudioSource* player = AudioSource_.get()) player->PlayOneShot(clip);
}

int gamemaneger::savedFrontier(const char* key) const {
  // A damaged store may hold a negative frontier; it reads as the first level, so the
  // first win there writes a sound value back.
  return std::max(PrefsOf(*this).GetInt(key), 0);
}

int gamemaneger::lastLevel(int fullCap) const {
  // size() - 1 is unsigned and would wrap on an empty table. Otherwise the lower bound wins: 100
  // records with a fullCap of 512 give 99, and 600 records give 512.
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

// Built afresh for each use, yet it works on this object's own fields: what allocate does to
// NumChar is read back in buildGrid. The list is positional, so its order must follow the one
// AnswerBoard declares.
AnswerBoard gamemaneger::board() {
  return AnswerBoard(*this, {Answer, GetAnswer, AllText, EnterBtns, isRevealedByHelp, num, counter, move, NumChar,
                             RowsConter, Rows, pref_btn});
}

}  // namespace kalameh
