#include "proverb/gamemaneger3.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "ads/AdOrvel.h"
#include "menu/alarmAnim.h"
#include "menu/levelBtns.h"
#include "menu/update.h"
#include "missions/DailyMissionManager.h"
#include "platform/anim/Animator.h"
#include "platform/object/Engine.h"
#include "platform/object/TypeInfo.h"
#include "platform/services/Services.h"
#include "play/AnswerGridLayout.h"
#include "play/adpelorin.h"
#include "play/animBaranda.h"
#include "play/ToPersianNumber.h"
#include "play/TxtBtn.h"
#include "proverb/ProverbCompletedList.h"
#include "proverb/ProverbKeyLetters.h"
#include "proverb/ProverbTexts.h"
#include "proverb/btns3.h"
#include "state/PrefKeys.h"
#include "state/SaturatingAdd.h"
#include "state/emtiyazmanager.h"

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
constexpr int kBurstCopies = 11;
constexpr float kBurstStep = 76;
constexpr float kBurstRise = 150;

// The proverb grid: the picture grid's row rule, with a fourth row raised by 110.
const AnswerGridLayout::Metrics& ProverbGrid() {
  static const AnswerGridLayout::Metrics metrics{76, 25, 720, {0, 40, 80, 110}};
  return metrics;
}

// Entrance timings, seconds of game time and layout units.
constexpr float kCellRise = 55, kCellRiseTime = 0.16f;
constexpr double kCellWait = 0.055;
constexpr float kKeyRise = 55, kKeyRiseTime = 0.16f;
constexpr double kKeyWait = 0.035;
constexpr double kGroupWait = 0.08;
constexpr float kButtonRise = 70, kButtonRiseTime = 0.22f;
constexpr double kButtonWait = 0.06;

TxtBtn* CellOf(const Ref<GameObject>& cell) {
  GameObject* object = cell.get();
  return object ? object->GetComponent<TxtBtn>() : nullptr;
}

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
  CurrenState = GameState3::Redy;
  currentLevelFinished = false;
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
  for (GameObject* key : engine().FindGameObjectsWithTag(kKeyTag)) key->SetActive(false);
  GetState(GameState3::InGame);
  StartEntranceAnimation();
}

void gamemaneger3::ApplyLevelCap() {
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
  std::size_t total = 0;
  for (const std::u16string& word : Answer) total += word.size();
  NumChar = static_cast<int>(total);
  GetAnswer.assign(total, 0);
  AllText.assign(total, nullptr);
  EnterBtns.assign(total, nullptr);
  helpLocked.assign(total, false);
  counter = move = RowsConter = 0;
  for (std::size_t w = 0; w < Answer.size(); ++w) {
    if (AnswerGridLayout::OpensNewRow(static_cast<std::int64_t>(Answer[w].size()), move, ProverbGrid())) {
      CentreRow();
      move = 0;
      ++RowsConter;
    }
    if (!RowAnchorExists()) {
      // Content that needs more rows than the scene has anchors: the cells laid so far
      // stay, the rest get none, and no anchor past the last is ever touched.
      engine().log().error("gamemaneger3: level " + std::to_string(Level) + " needs row " +
                           std::to_string(RowsConter + 1) + " but the scene has " + std::to_string(Rows.size()) +
                           " usable row anchors; the grid stops here");
      return;
    }
    CreatGameObject(static_cast<int>(w));
  }
  CentreRow();
  RaiseGrid();
}

bool gamemaneger3::RowAnchorExists() const {
  return RowsConter >= 0 && static_cast<std::size_t>(RowsConter) < Rows.size() &&
         Rows[static_cast<std::size_t>(RowsConter)];
}

void gamemaneger3::CentreRow() {
  if (!RowAnchorExists()) return;
  platform::Transform& row = *Rows[static_cast<std::size_t>(RowsConter)];
  platform::Vec3 p = row.localPosition();
  p.x += static_cast<float>(AnswerGridLayout::RowShift(move, ProverbGrid()));
  row.setLocalPosition(p);
}

void gamemaneger3::RaiseGrid() {
  platform::Vec3 p = transform().localPosition();
  p.y += static_cast<float>(AnswerGridLayout::Raise(RowsConter, ProverbGrid()));
  transform().setLocalPosition(p);
}

void gamemaneger3::CreatGameObject(int Get_i) {
  if (Get_i < 0 || static_cast<std::size_t>(Get_i) >= Answer.size() || !RowAnchorExists()) return;
  const std::size_t letters = Answer[static_cast<std::size_t>(Get_i)].size();
  for (std::size_t i = 0; i < letters; ++i) {
    if (counter < 0 || static_cast<std::size_t>(counter) >= AllText.size()) return;  // the grid is full
    PlaceCell();
    ++counter;
    move -= static_cast<int>(ProverbGrid().cellStep);
  }
  move -= static_cast<int>(ProverbGrid().wordGap);
}

void gamemaneger3::PlaceCell() {
  GameObject* templateObject = pref_btn.get();
  if (!templateObject) return;
  platform::Transform& row = *Rows[static_cast<std::size_t>(RowsConter)];
  // The copy keeps the template's world coordinates as its local ones under the row,
  // unrotated, then moves by the row offset onto the row's line.
  const platform::Vec3 at = templateObject->transform().position();
  GameObject& cell = engine().Instantiate(*templateObject, &row.gameObject());
  cell.transform().setLocalRotationZ(0);
  cell.transform().setLocalPosition({at.x + static_cast<float>(move), 0, 0});
  cell.SetActive(true);  // a template kept hidden in the scene still gives shown cells
  AllText[static_cast<std::size_t>(counter)] = cell;
  if (TxtBtn* txt = cell.GetComponent<TxtBtn>()) txt->Id = counter;
}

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
  BtnCharacter = GenerateBtnCharactersFromAnswer(Answer, static_cast<int>(btnChar.size()));
  for (std::size_t i = 0; i < btnChar.size() && i < BtnCharacter.size(); ++i)
    if (GameObject* key = btnChar[i].get())
      if (btns3* letterKey = key->GetComponent<btns3>()) letterKey->SetCharacter(BtnCharacter[i]);
}

// ---------------------------------------------------------------- typing

void gamemaneger3::GetChar(char16_t get, GameObject& gm) {
  if (GetAnswer.empty()) return;
  // After a win the cells are destroyed (or about to be): a key press must never reach
  // them, however long the answer.
  if (currentLevelFinished) return;
  if (num < NumChar) {
    PlaySound(btnclickaudio);
    for (std::size_t i = 0; i < GetAnswer.size(); ++i) {
      if (GetAnswer[i] != 0 || helpLocked[i]) continue;
      GetAnswer[i] = get;
      if (TxtBtn* cell = CellOf(AllText[i])) cell->getChar(get);
      EnterBtns[i] = gm;
      gm.SetActive(false);
      ++num;
      break;
    }
  }
  if (num == NumChar) checkAnswer();
}

void gamemaneger3::cleanchar(int GetId) {
  if (GetId < 0 || GetAnswer.empty() || static_cast<std::size_t>(GetId) >= GetAnswer.size()) return;
  const auto cell = static_cast<std::size_t>(GetId);
  if (helpLocked[cell]) return;
  PlaySound(btncleneaudio);
  if (GetAnswer[cell] == 0) return;
  GetAnswer[cell] = 0;
  if (TxtBtn* txt = CellOf(AllText[cell])) txt->ClearChar();
  ShowKeyAgain(cell);
  num = std::max(0, num - 1);
}

void gamemaneger3::ShowKeyAgain(std::size_t cell) {
  if (GameObject* key = EnterBtns[cell].get()) key->SetActive(true);
  EnterBtns[cell] = nullptr;
}

// ---------------------------------------------------------------- checking and winning

void gamemaneger3::checkAnswer() {
  if (GetAnswer.empty() || Answer.empty() || currentLevelFinished) return;
  if (!GridMatchesAnswer()) {
    PlaySound(wrongaudio);
    if (platform::Animator* animator = GetComponent<platform::Animator>()) animator->SetTrigger(kMissTrigger);
    return;
  }
  RecordWin(Level);
  SetHelpButton(false);
}

bool gamemaneger3::GridMatchesAnswer() const {
  std::u16string letters;
  for (const std::u16string& word : Answer) letters += word;
  bool match = letters.size() == GetAnswer.size();
  for (std::size_t k = 0; k < GetAnswer.size(); ++k)
    if (k >= letters.size() || GetAnswer[k] == 0 || GetAnswer[k] != letters[k]) match = false;
  return match;
}

void gamemaneger3::RecordWin(int level) {
  if (IsProverbLevelCompleted(level)) {
    engine().log().info(std::string(ProverbTexts::kAlreadySolved) + std::to_string(level));
    GetState(GameState3::WinGame);
    Level = SaturatingAdd(level, 1);
    return;
  }
  RecordFirstSolution(level);
  GetState(GameState3::WinGame);  // the overlay shows the level just solved
  Level = SaturatingAdd(level, 1);
}

void gamemaneger3::RecordFirstSolution(int level) {
  // The list, the progress, the coins and the mission count go to the store in one
  // commit: a crash between two would keep the level solved but lose its coins for good.
  SaveProverbLevelCompleted(level);
  if (level >= prefs().GetInt(LevelKey, 0)) {
    prefs().SetInt(LevelKey, SaturatingAdd(level, 1));
    emtiyazmanager::AddCoins(kWinReward, false);
  }
  ReportMission(level);  // the mission's own save, when it counts, is that commit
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
  ShowWinPanel();
  for (const Ref<GameObject>& cell : AllText)
    if (GameObject* object = cell.get()) engine().Destroy(*object);
  ShowEnteredKeysAgain();
  SetHelpButton(false);
  PutGridBack();
}

void gamemaneger3::ShowWinPanel() {
  WinPanelAnimation* panel = winPanelAnimation.get();
  if (!panel) return;
  panel->gameObject().SetActive(true);
  panel->PlayAnimation();
}

void gamemaneger3::ShowEnteredKeysAgain() {
  for (std::size_t i = 0; i < EnterBtns.size(); ++i)
    if (EnterBtns[i]) ShowKeyAgain(i);
}

void gamemaneger3::PutGridBack() {
  transform().setPosition(initialPosition);
  for (const Ref<platform::Transform>& row : Rows) {
    if (!row) continue;
    platform::Vec3 p = row->localPosition();
    row->setLocalPosition({0, p.y, p.z});
  }
}

void gamemaneger3::SetHelpButton(bool interactable) {
  if (platform::Button* button = btnhelp.get()) button->setInteractable(interactable);
}

void gamemaneger3::branda() {
  if (platform::Image* picture = Imgjavab.get(); picture && Level >= 0 && static_cast<std::size_t>(Level) < DB.size())
    picture->setPicture(DB[static_cast<std::size_t>(Level)].ImgLevel);
  if (platform::Label* text = AnswerBaranda.get(); text && !AnswerBarandastring.empty())
    text->setText(AnswerBarandastring.front());
  MakeBurst();
}

void gamemaneger3::MakeBurst() {
  GameObject* burst = pref_enfegar.get();
  if (!burst) return;
  const platform::Vec3 at = burst->transform().position();
  for (int n = 0; n < kBurstCopies; ++n) {
    GameObject& copy = engine().Instantiate(*burst, &gameObject());
    copy.transform().setLocalRotationZ(0);
    copy.transform().setLocalPosition({at.x - kBurstStep * static_cast<float>(n), at.y + kBurstRise, 0});
    copy.SetActive(true);
  }
}

// ---------------------------------------------------------------- moving on

void gamemaneger3::nextMarhala() {
  if (winPanelAnimation) {
    CloseWinPanelThenGoOn();
    return;
  }
  GoToNextLevel();
}

void gamemaneger3::CloseWinPanelThenGoOn() {
  // The next level is built once the panel has shrunk away and hidden; a controller
  // gone by then (the scene left) builds nothing.
  platform::Ref<gamemaneger3> self = *this;
  winPanelAnimation->CloseAnimation([self] {
    if (gamemaneger3* controller = self.get()) controller->GoToNextLevel();
  });
}

void gamemaneger3::GoToNextLevel() {
  SetHelpButton(true);
  ClearLevel();
  num = counter = move = NumChar = RowsConter = 0;
  currentLevelFinished = false;
  PutGridBack();
  GetState(GameState3::Redy);
  shemareshClick = SaturatingAdd(shemareshClick, 1);
  if (shemareshClick >= kInterstitialMark) {
    if (AdOrvel* ad = engine().FindObjectOfType<AdOrvel>()) ad->Show();
    shemareshClick = 0;
  }
  prefs().SetInt(PrefKeys::kShemareshClick, shemareshClick);
  prefs().Save();
}

void gamemaneger3::ClearLevel() {
  for (const Ref<GameObject>& cell : AllText)
    if (GameObject* object = cell.get()) engine().Destroy(*object);
  ShowEnteredKeysAgain();
  // Keys an interrupted entrance never showed must be found by the next level start,
  // which gives letters only to shown keys.
  for (const Ref<GameObject>& key : btnChar)
    if (GameObject* object = key.get()) object->SetActive(true);
}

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
  if (ProverbCompletedList::Contains(list, level)) return;
  prefs().SetString(CompletedLevelsKey, ProverbCompletedList::Appended(list, level));
}

// ---------------------------------------------------------------- hints and reveal

void gamemaneger3::LowBalance() {
  if (alarmAnim* alarm = engine().FindObjectOfType<alarmAnim>()) alarm->alarmAnimation();
  adrewardpelorin = prefs().GetInt(PrefKeys::kAdpelorin, 0);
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
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < helpLocked.size(); ++i)
    if (!helpLocked[i]) open.push_back(i);
  if (open.empty()) return;  // every cell already revealed: nothing is charged
  PlaySound(helpaudio);
  emtiyazmanager::AddCoins(-kHintPrice);
  const std::size_t cell = open[static_cast<std::size_t>(random().Range(0, static_cast<int>(open.size())))];
  if (GetAnswer[cell] == 0)
    ++num;
  else if (EnterBtns[cell])
    ShowKeyAgain(cell);  // the player's letter is about to be replaced
  GetAnswer[cell] = GetCorrectCharAtIndex(static_cast<int>(cell));
  helpLocked[cell] = true;
  if (TxtBtn* txt = CellOf(AllText[cell])) txt->getCharHelp(GetAnswer[cell]);
  // The keys of typed letters come back while the letters stay in their cells.
  for (std::size_t i = 0; i < EnterBtns.size(); ++i)
    if (GameObject* key = EnterBtns[i].get(); key && !helpLocked[i]) key->SetActive(true);
  if (num == NumChar) checkAnswer();
}

char16_t gamemaneger3::GetCorrectCharAtIndex(int globalIndex) const {
  if (globalIndex >= 0) {
    std::size_t passed = 0;
    const auto index = static_cast<std::size_t>(globalIndex);
    for (const std::u16string& word : Answer) {
      if (index < passed + word.size()) return word[index - passed];
      passed += word.size();
    }
  }
  return u' ';
}

void gamemaneger3::helpjavab() {
  if (emtiyaz < kRevealPrice) {
    LowBalance();
    return;
  }
  const int level = Level;
  if (IsProverbLevelCompleted(level)) {
    engine().log().info(ProverbTexts::kRevealAlreadySolved);
    GetState(GameState3::WinGame);
    Level = SaturatingAdd(level, 1);
  } else {
    emtiyazmanager::AddCoins(-kRevealPrice, false);
    RecordFirstSolution(level);  // the price joins the win's commit
    GetState(GameState3::WinGame);
    Level = SaturatingAdd(level, 1);
  }
  SetHelpButton(false);
}

void gamemaneger3::sedaChakosh() { PlaySound(chakoshaudio); }

void gamemaneger3::tabligh() { PlaySound(btnsClickPlay); }

void gamemaneger3::playHelpSound() { PlaySound(helpaudio); }

// ---------------------------------------------------------------- entrance

void gamemaneger3::StartEntranceAnimation() {
  if (IsCoroutineRunning(entranceAnimation)) StopCoroutine(entranceAnimation);
  entranceAnimation = StartCoroutine(EntranceAnimation());
}

platform::Routine gamemaneger3::EntranceAnimation() {
  for (std::size_t i = 0; i < AllText.size(); ++i) {
    GameObject* cell = AllText[i].get();
    if (!cell) continue;
    platform::Routine rise = AnimateSingleObject(cell->transform(), kCellRise, kCellRiseTime);
    StartCoroutine(std::move(rise));
    co_await platform::WaitForSeconds{kCellWait};
  }
  co_await platform::WaitForSeconds{kGroupWait};
  for (std::size_t i = 0; i < btnChar.size(); ++i) {
    GameObject* key = btnChar[i].get();
    if (!key) continue;
    key->SetActive(true);
    platform::Routine rise = AnimateSingleObject(key->transform(), kKeyRise, kKeyRiseTime);
    StartCoroutine(std::move(rise));
    co_await platform::WaitForSeconds{kKeyWait};
  }
  co_await platform::WaitForSeconds{kGroupWait};
  for (std::size_t i = 0; i < bottomButtons.size(); ++i) {
    if (!bottomButtons[i]) continue;
    platform::Routine rise = AnimateSingleObject(bottomButtons[i], kButtonRise, kButtonRiseTime);
    StartCoroutine(std::move(rise));
    co_await platform::WaitForSeconds{kButtonWait};
  }
  entranceAnimation = platform::RoutineHandle{};
}

platform::Routine gamemaneger3::AnimateSingleObject(Ref<platform::Transform> target, float distance,
                                                    float duration) {
  if (!target) co_return;
  const platform::Vec3 rest = target->localPosition();
  const platform::Vec3 low{rest.x, rest.y - distance, rest.z};
  target->setLocalPosition(low);
  double t = 0;
  while (true) {
    platform::Transform* moving = target.get();
    if (!moving) co_return;  // its object is gone (a win destroys the cells)
    if (t >= duration) {
      moving->setLocalPosition(rest);
      co_return;
    }
    t += engine().time().deltaTime;
    const double p = std::clamp(t / duration, 0.0, 1.0);
    const auto eased = static_cast<float>(1.0 - std::pow(1.0 - p, 3.0));
    moving->setLocalPosition(low + (rest - low) * eased);
    co_await platform::NextFrame{};
  }
}

}  // namespace kalameh
