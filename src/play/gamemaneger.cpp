#include "play/gamemaneger.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "ads/AdOrvel.h"
#include "ads/banner.h"
#include "menu/alarmAnim.h"
#include "menu/animemtiyazStart.h"
#include "menu/levelBtns.h"
#include "menu/update.h"
#include "missions/DailyMissionManager.h"
#include "platform/anim/Animator.h"
#include "platform/object/Engine.h"
#include "platform/services/Services.h"
#include "play/AnswerGridLayout.h"
#include "play/PlayTexts.h"
#include "play/ToPersianNumber.h"
#include "play/TxtBtn.h"
#include "play/adpelorin.h"
#include "play/btns.h"
#include "state/PrefKeys.h"
#include "state/SaturatingAdd.h"
#include "state/emtiyazmanager.h"

namespace kalameh {

namespace {
constexpr char kKeyTag[] = "btnCharacter";
constexpr char kMissTrigger[] = "miss";
// The transition counter shows an interstitial once it passes this mark...
constexpr int kInterstitialMark = 5;
// ...and the sibling-game promotion when a transition brings it exactly here.
constexpr int kPromotionMark = 4;
constexpr double kPromotionDelay = 1.0;
// The answer overlay's burst: copies spaced leftward, raised above the template.
constexpr int kBurstCount = 11;
constexpr float kBurstStep = 76;
constexpr float kBurstRise = 150;
// Level indices at which the coin-notice panel opens as the level is about to start.
constexpr std::array kMilestones1{7, 20, 40, 60, 80, 97, 130, 151, 175};
constexpr std::array kMilestones2{3, 15, 38};
// The grid's row rule, as the answer-grid layout gives it.
const AnswerGridLayout::Metrics kGrid{};
const std::int64_t kCellStep = kGrid.cellStep;
const std::int64_t kWordGap = kGrid.wordGap;

platform::Prefs& PrefsOf(const platform::Component& c) { return *c.engine().services().prefs; }
}  // namespace

// ---------------------------------------------------------------- lifecycle

void gamemaneger::Awake() {
  platform::Prefs& prefs = PrefsOf(*this);
  shemareshClick = SaturatingAdd(prefs.GetInt(PrefKeys::kShemareshClick), 1);
  prefs.SetInt(PrefKeys::kShemareshClick, shemareshClick);
  prefs.Save();
}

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
  hideTaggedKeys();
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
    if (int cell = firstOpenCell(); cell >= 0) placeCell(get, cell, gm);
    num = std::min(num + 1, cellCount());
  }
  if (num == cellCount()) checkAnswer();
}

void gamemaneger::placeCell(char16_t letter, int cell, platform::GameObject* key) {
  const auto i = static_cast<std::size_t>(cell);
  GetAnswer[i] = letter;
  if (TxtBtn* box = cellAt(cell)) box->getChar(letter);
  EnterBtns[i] = key;
  if (key) key->SetActive(false);
}

int gamemaneger::firstOpenCell() const {
  for (int i = 0; i < cellCount(); ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (GetAnswer[at] == 0 && !isRevealedByHelp[at]) return i;
  }
  return -1;
}

void gamemaneger::cleanchar(int GetId) {
  if (cellCount() == 0 || GetId < 0 || GetId >= cellCount()) return;
  const auto i = static_cast<std::size_t>(GetId);
  if (isRevealedByHelp[i]) return;
  if (btncleneaudio) play(btncleneaudio);
  if (GetAnswer[i] == 0) return;
  GetAnswer[i] = 0;
  if (TxtBtn* box = cellAt(GetId)) box->ClearChar();
  if (platform::GameObject* key = EnterBtns[i].get()) key->SetActive(true);
  EnterBtns[i] = nullptr;
  num = std::max(num - 1, 0);
}

// ---------------------------------------------------------------- the answer

void gamemaneger::checkAnswer() {
  if (answerChecked || cellCount() == 0 || num < cellCount()) return;
  if (!answerMatches()) return;
  answerChecked = true;
  play(winaudio);
  GetState(GameState::WinGame);
  reportToMissions();
  if (dastaBandy == 1) creditFirstWin(Level, kLastLevel1, PrefKeys::kLevel);
  if (dastaBandy == 2) creditFirstWin(Level2, kLastLevel2, PrefKeys::kLevel2);
  setHelpInteractable(false);
}

bool gamemaneger::answerMatches() {
  std::size_t cell = 0;
  for (const std::u16string& word : Answer) {
    bool wordRight = true;
    for (char16_t letter : word) {
      const bool right = cell < GetAnswer.size() && GetAnswer[cell] == letter;
      ++cell;
      if (right) continue;
      wordRight = false;
      missFeedback();
    }
    // Only the first wrong word is examined; its every wrong letter has been told.
    if (!wordRight) return false;
  }
  return true;
}

void gamemaneger::missFeedback() {
  if (platform::Animator* animator = GetComponent<platform::Animator>()) animator->SetTrigger(kMissTrigger);
  play(wrongaudio);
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
  if (!DailyMissionManager::Instance.get()) {
    engine().log().warning(PlayTexts::kNoMissionManager);
    return;
  }
  if (dastaBandy == 1) DailyMissionManager::CompleteImageToImage(Level);
  if (dastaBandy == 2) DailyMissionManager::CompleteCombinedImage(Level2);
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
  if (platform::Image* picture = Imgjavab.get(); picture && solved && (dastaBandy == 1 || dastaBandy == 2))
    picture->setPicture(dastaBandy == 1 ? solved->ImgLevel : solved->ImgLevel2);
  if (platform::Label* text = AnswerBaranda.get(); text && !AnswerBarandastring.empty())
    text->setText(AnswerBarandastring.front());
  platform::GameObject* burst = pref_enfegar.get();
  if (!burst) return;
  const platform::Vec3 at = burst->transform().position();
  for (int k = 0; k < kBurstCount; ++k) {
    platform::GameObject& copy = engine().Instantiate(*burst, &gameObject());
    copy.SetActive(true);
    copy.transform().setLocalRotationZ(0);
    copy.transform().setLocalPosition({at.x - kBurstStep * static_cast<float>(k), at.y + kBurstRise, 0});
  }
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

void gamemaneger::shafhaStart() {
  engine().scenes().LoadScene("start");
  if (AudioSource_.get()) play(btnsClickPlay);
  levelBtns::levelbtn = 0;
}

// ---------------------------------------------------------------- the win panel

void gamemaneger::openWinPanel() {
  WinPanelAnimation* panel = winPanelAnimation.get();
  if (!panel) return;
  panel->gameObject().SetActive(true);
  panel->PlayAnimation();
}

void gamemaneger::closeWinPanelThenGoOn() {
  // The next level is built once the panel has shrunk away and hidden; a controller
  // gone by then (the scene left) builds nothing.
  platform::Ref<gamemaneger> self = *this;
  winPanelAnimation->CloseAnimation([self] {
    if (gamemaneger* controller = self.get()) controller->GoToNextLevel();
  });
}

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
  const std::size_t lettered = std::min(BtnCharacter.size(), btnChar.size());
  for (std::size_t i = 0; i < lettered; ++i)
    if (btns* key = btnChar[i]->GetComponent<btns>()) key->SetCharacter(BtnCharacter[i]);
}

void gamemaneger::buildGrid() {
  allocateCells();
  if (Rows.empty()) {
    if (NumChar > 0) engine().log().error("the answer grid has no row anchors; no cell is laid out");
    return;
  }
  for (std::size_t word = 0; word < Answer.size(); ++word) {
    if (AnswerGridLayout::OpensNewRow(static_cast<std::int64_t>(Answer[word].size()), move) && !openNextRow()) {
      engine().log().error("the answer needs more rows than the " + std::to_string(Rows.size()) +
                           " row anchors of the scene; the grid stops before word " + std::to_string(word));
      raiseGrid();
      return;
    }
    CreatGameObject(static_cast<int>(word));
  }
  closeRow();
  raiseGrid();
}

void gamemaneger::allocateCells() {
  std::size_t letters = 0;
  for (const std::u16string& word : Answer) letters += word.size();
  NumChar = static_cast<int>(letters);
  GetAnswer.assign(letters, 0);
  AllText.assign(letters, nullptr);
  EnterBtns.assign(letters, nullptr);
  isRevealedByHelp.assign(letters, false);
}

bool gamemaneger::openNextRow() {
  closeRow();
  if (static_cast<std::size_t>(RowsConter) + 1 >= Rows.size()) return false;
  move = 0;
  ++RowsConter;
  return true;
}

void gamemaneger::closeRow() {
  if (RowsConter < 0 || static_cast<std::size_t>(RowsConter) >= Rows.size()) return;
  if (platform::Transform* anchor = Rows[static_cast<std::size_t>(RowsConter)].get()) {
    platform::Vec3 p = anchor->localPosition();
    p.x += static_cast<float>(AnswerGridLayout::RowShift(move));
    anchor->setLocalPosition(p);
  }
}

void gamemaneger::raiseGrid() {
  platform::Vec3 p = transform().localPosition();
  p.y += static_cast<float>(AnswerGridLayout::Raise(RowsConter));
  transform().setLocalPosition(p);
}

void gamemaneger::CreatGameObject(int Get_i) {
  if (Get_i < 0 || static_cast<std::size_t>(Get_i) >= Answer.size()) return;
  platform::GameObject* cellTemplate = pref_btn.get();
  const auto row = static_cast<std::size_t>(RowsConter);
  platform::Transform* anchor = row < Rows.size() ? Rows[row].get() : nullptr;
  for (std::size_t letter = 0; letter < Answer[static_cast<std::size_t>(Get_i)].size(); ++letter) {
    if (cellTemplate && anchor && static_cast<std::size_t>(counter) < AllText.size()) {
      const platform::Vec3 at = cellTemplate->transform().position();
      platform::GameObject& cell = engine().Instantiate(*cellTemplate, &anchor->gameObject());
      cell.SetActive(true);  // the scene keeps its template hidden
      AllText[static_cast<std::size_t>(counter)] = cell;
      if (TxtBtn* box = cell.GetComponent<TxtBtn>()) box->Id = counter;
      cell.transform().setLocalRotationZ(0);
      cell.transform().setLocalPosition({at.x + static_cast<float>(move), 0, 0});
    }
    ++counter;
    move = SaturatingAdd(move, -static_cast<std::int32_t>(kCellStep));
  }
  move = SaturatingAdd(move, -static_cast<std::int32_t>(kWordGap));
}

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
  const std::vector<int> candidates = hintCandidates();
  if (candidates.empty()) return;
  play(helpaudio);
  // The price comes off the balance itself, not off the frame's copy of it, so coins
  // credited earlier in this frame are not lost; the copy follows at once.
  emtiyazmanager::AddCoins(-kHintPrice);
  emtiyaz = emtiyazmanager::emtiyaz;
  const int r = engine().services().random->Range(0, static_cast<int>(candidates.size()));
  revealCell(candidates[static_cast<std::size_t>(std::clamp(r, 0, static_cast<int>(candidates.size()) - 1))]);
  // The player's letters in unrevealed cells stay, and their keys show again.
  for (std::size_t i = 0; i < EnterBtns.size(); ++i)
    if (platform::GameObject* key = EnterBtns[i].get(); key && !isRevealedByHelp[i]) key->SetActive(true);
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

std::vector<int> gamemaneger::hintCandidates() const {
  std::vector<int> candidates;
  for (int i = 0; i < cellCount(); ++i)
    if (!isRevealedByHelp[static_cast<std::size_t>(i)]) candidates.push_back(i);
  return candidates;
}

void gamemaneger::revealCell(int cell) {
  const auto i = static_cast<std::size_t>(cell);
  if (GetAnswer[i] == 0) {
    ++num;
  } else if (platform::GameObject* key = EnterBtns[i].get()) {
    key->SetActive(true);  // the player's letter is replaced
    EnterBtns[i] = nullptr;
  }
  const char16_t ch = GetCorrectCharAtIndex(cell);
  GetAnswer[i] = ch;
  isRevealedByHelp[i] = true;
  if (TxtBtn* box = cellAt(cell)) box->getCharHelp(ch);
}

char16_t gamemaneger::GetCorrectCharAtIndex(int globalIndex) const {
  // A negative index names no letter, like one past the end.
  if (globalIndex < 0) return u' ';
  std::size_t before = 0;
  const auto wanted = static_cast<std::size_t>(globalIndex);
  for (const std::u16string& word : Answer) {
    if (before + word.size() > wanted) return word[wanted - before];
    before += word.size();
  }
  return u' ';
}

// ---------------------------------------------------------------- the entrance

void gamemaneger::StartStageEnterAnimation() {
  settleEntrance();
  entrance_ = StartCoroutine(PlayStageEnterAnimation());
}

void gamemaneger::settleEntrance() {
  const bool sequenceRunning = IsCoroutineRunning(entrance_);
  if (!sequenceRunning && entranceMoves_.empty()) return;
  // The controller runs no routine but the entrance's.
  StopAllCoroutines();
  entrance_ = {};
  if (sequenceRunning)
    for (const auto& key : btnChar)
      if (platform::GameObject* shown = key.get()) shown->SetActive(true);
  for (const EntranceMove& move : entranceMoves_) {
    if (platform::Transform* t = move.target.get()) {
      t->setLocalPosition(move.restPosition);
      t->setLocalScale(move.restScale);
    }
  }
  entranceMoves_.clear();
}

void gamemaneger::beginMove(platform::Transform& target, platform::Vec3 restPosition, platform::Vec3 restScale) {
  entranceMoves_.push_back({target, restPosition, restScale});
}

void gamemaneger::endMove(const platform::Transform& target) {
  std::erase_if(entranceMoves_, [&](const EntranceMove& m) { return m.target.get() == &target || !m.target; });
}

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
  if (!ImgSoal) co_return;
  platform::Ref<platform::Transform> node = ImgSoal->transform();
  const platform::Vec3 rest = node->localScale();
  beginMove(*node, node->localPosition(), rest);
  node->setLocalScale({kPopStartScale, kPopStartScale, kPopStartScale});
  double t = 0;
  while (node) {
    if (t >= kQuestionPop) {
      node->setLocalScale(rest);
      endMove(*node);
      co_return;
    }
    t += engine().time().deltaTime;
    const double u = std::clamp(t / kQuestionPop, 0.0, 1.0);
    const double s = kPopStartScale + 0.25 * (1 - std::pow(1 - u, 3)) + 0.04 * std::sin(std::numbers::pi * u);
    node->setLocalScale(rest * static_cast<float>(s));
    co_await platform::NextFrame{};
  }
}

platform::Routine gamemaneger::AnimateAnswerCells() {
  // Indices, not iterators: a new level start may replace the cells while this waits.
  for (std::size_t i = 0; i < AllText.size(); ++i) {
    platform::GameObject* cell = AllText[i].get();
    if (!cell) continue;
    StartCoroutine(AnimateSingleCell(cell->transform()));
    co_await platform::WaitForSeconds{answerCellDelay};
  }
  co_await platform::WaitForSeconds{kCellsPause};
}

platform::Routine gamemaneger::AnimateLetterButtons() {
  if (btnChar.empty()) co_return;
  for (std::size_t i = 0; i < btnChar.size(); ++i) {
    platform::GameObject* key = btnChar[i].get();
    if (!key) continue;
    key->SetActive(true);
    StartCoroutine(AnimateSingleLetter(key->transform()));
    co_await platform::WaitForSeconds{letterButtonDelay};
  }
  co_await platform::WaitForSeconds{kLettersPause};
}

platform::Routine gamemaneger::AnimateBottomButtons() {
  if (BottomButtons.empty()) co_return;
  for (std::size_t i = 0; i < BottomButtons.size(); ++i) {
    platform::GameObject* button = BottomButtons[i].get();
    if (!button) continue;
    StartCoroutine(AnimateSingleBottomButton(button->transform()));
    co_await platform::WaitForSeconds{bottomButtonDelay};
  }
  co_await platform::WaitForSeconds{kBottomPause};
}

platform::Routine gamemaneger::AnimateSingleCell(platform::Ref<platform::Transform> target) {
  return Rise(std::move(target), kCellRise, kCellDrop, true);
}

platform::Routine gamemaneger::AnimateSingleLetter(platform::Ref<platform::Transform> target) {
  return Rise(std::move(target), kLetterRise, kLetterDrop, false);
}

platform::Routine gamemaneger::AnimateSingleBottomButton(platform::Ref<platform::Transform> target) {
  return Rise(std::move(target), kBottomRise, kBottomDrop, false);
}

platform::Routine gamemaneger::Rise(platform::Ref<platform::Transform> target, double duration, float drop, bool cell) {
  if (!target) co_return;
  const platform::Vec3 rest = target->localPosition();
  const platform::Vec3 from{rest.x, rest.y - drop, rest.z};
  beginMove(*target, rest, cell ? platform::Vec3{1, 1, 1} : target->localScale());
  target->setLocalPosition(from);
  if (cell) target->setLocalScale({kPopStartScale, kPopStartScale, kPopStartScale});
  double t = 0;
  while (target) {
    if (t >= duration) {
      target->setLocalPosition(rest);
      if (cell) target->setLocalScale({1, 1, 1});
      endMove(*target);
      co_return;
    }
    t += engine().time().deltaTime;
    const double u = std::clamp(t / duration, 0.0, 1.0);
    const double e = std::clamp(1 - std::pow(1 - u, 3), 0.0, 1.0);
    target->setLocalPosition(from + (rest - from) * static_cast<float>(e));
    if (cell) {
      const auto s = static_cast<float>(kPopStartScale + 0.25 * u + 0.12 * std::sin(std::numbers::pi * u));
      target->setLocalScale({s, s, s});
    }
    co_await platform::NextFrame{};
  }
}

// ---------------------------------------------------------------- helpers

void gamemaneger::resetCounters() {
  num = 0;
  counter = 0;
  move = 0;
  NumChar = 0;
  RowsConter = 0;
}

void gamemaneger::resetGridPlacement() {
  transform().setPosition(initialPosition);
  for (const auto& row : Rows) {
    if (platform::Transform* anchor = row.get()) {
      platform::Vec3 p = anchor->localPosition();
      anchor->setLocalPosition({0, p.y, p.z});
    }
  }
}

void gamemaneger::destroyCells() {
  for (const auto& cell : AllText)
    if (platform::GameObject* object = cell.get()) engine().Destroy(*object);
}

void gamemaneger::showRecordedKeys(bool clearRecords) {
  for (auto& key : EnterBtns) {
    if (platform::GameObject* object = key.get()) object->SetActive(true);
    if (clearRecords) key = nullptr;
  }
}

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

TxtBtn* gamemaneger::cellAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= AllText.size()) return nullptr;
  platform::GameObject* cell = AllText[static_cast<std::size_t>(index)].get();
  return cell ? cell->GetComponent<TxtBtn>() : nullptr;
}

}  // namespace kalameh
