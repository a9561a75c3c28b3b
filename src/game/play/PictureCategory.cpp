/*
 * Lets one set of level steps serve both picture categories: a Rule of member pointers, picked by
 * dastaBandy, names the controller fields, saved key, cap, milestones and record fields to use.
 * begin sets the level from the saved frontier, so takeChosenLevel has to come after it to replace
 * that level with a chosen one. load copies a record's data into the controller, and creditWin
 * moves the frontier and the level on. The level itself stays on the controller.
 */
#include "game/play/PictureCategory.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/state/SaturatingAdd.h"
#include "game/menu/levelBtns.h"
#include "game/missions/DailyMissionManager.h"
#include "platform/object/Engine.h"
#include "platform/services/Services.h"
#include "game/play/gamemaneger.h"
#include "game/state/PrefKeys.h"
#include "game/state/emtiyazmanager.h"

namespace kalameh {

namespace {
// Level indices at which the coin-notice panel opens as the level is about to start.
constexpr std::array kMilestones1{7, 20, 40, 60, 80, 97, 130, 151, 175};
constexpr std::array kMilestones2{3, 15, 38};

platform::Prefs& PrefsOf(const gamemaneger& c) { return *c.engine().services().prefs; }
}  // namespace

// A dastaBandy other than 1 or 2 has no rule, which makes Of return nullopt and AtFrontier false.
const PictureCategory::Rule* PictureCategory::RuleOf(const gamemaneger& controller) {
  static const Rule kFirst{&gamemaneger::Level,     &gamemaneger::levelbtns,  &levelBtns::levelbtn,
                           PrefKeys::kLevel,        gamemaneger::kLastLevel1, kMilestones1,
                           &DailyMissionManager::CompleteImageToImage,        &DataBase::ImgLevel,
                           &DataBase::Answer,       &DataBase::AnswerBaranda, &DataBase::BtnChar};
  static const Rule kSecond{&gamemaneger::Level2,    &gamemaneger::levelbtns2,  &levelBtns::levelbtn2,
                            PrefKeys::kLevel2,       gamemaneger::kLastLevel2,  kMilestones2,
                            &DailyMissionManager::CompleteCombinedImage,        &DataBase::ImgLevel2,
                            &DataBase::Answer2,      &DataBase::AnswerBaranda2, &DataBase::BtnChar2};
  if (controller.dastaBandy == 1) return &kFirst;
  if (controller.dastaBandy == 2) return &kSecond;
  return nullptr;
}

std::optional<PictureCategory> PictureCategory::Of(gamemaneger& controller) {
  if (const Rule* rule = RuleOf(controller)) return PictureCategory(controller, *rule);
  return std::nullopt;
}

bool PictureCategory::AtFrontier(const gamemaneger& controller) {
  const Rule* rule = RuleOf(controller);
  return rule && SavedFrontier(controller, *rule) == controller.*rule->level;
}

int PictureCategory::SavedFrontier(const gamemaneger& controller, const Rule& rule) {
  // A negative stored value counts as 0, so the frontier can serve as a level index.
  return std::max(PrefsOf(controller).GetInt(rule.frontierKey), 0);
}

int& PictureCategory::level() const { return c_.*rule_.level; }

int PictureCategory::lastLevel() const { return c_.lastLevel(rule_.fullCap); }

int PictureCategory::savedFrontier() const { return SavedFrontier(c_, rule_); }

void PictureCategory::begin() const {
  c_.*rule_.chosenCopy = *rule_.chosen;
  level() = savedFrontier();
  const int last = lastLevel();
  if (last >= rule_.fullCap) return;
  c_.engine().log().warning("the level table ends at index " + std::to_string(last) + " before the last level " +
                            std::to_string(rule_.fullCap) + "; index " + std::to_string(last) +
                            " is played as the last level");
}

void PictureCategory::takeChosenLevel() const {
  std::int32_t& chosen = *rule_.chosen;
  if (chosen == 0) return;
  // The choice counts from 1, with 0 for none: 5 starts level index 4, and a negative choice
  // starts index 0.
  level() = chosen > 0 ? chosen - 1 : 0;
  // Clearing the choice makes it count once; a second call finds 0 and leaves the level alone.
  chosen = 0;
  c_.*rule_.chosenCopy = 0;
}

void PictureCategory::creditWin(std::int32_t coins) const {
  int& solved = level();
  // Only a win at the frontier and below the last level pays: with frontier and level both 4, the
  // key becomes 5, while replaying level 2 changes neither key nor coins.
  if (savedFrontier() == solved && solved < lastLevel()) {
    // Set before AddCoins, whose save then covers the new frontier as well.
    PrefsOf(c_).SetInt(rule_.frontierKey, solved + 1);
    emtiyazmanager::AddCoins(coins);  // writes "myEmtiyaz" and saves both keys
  }
  // solved refers to the controller's own level, so this step must follow the frontier test above;
  // it runs for replays too.
  solved = SaturatingAdd(solved, 1);
}

bool PictureCategory::milestoneAhead() const {
  return std::find(rule_.milestones.begin(), rule_.milestones.end(), level()) != rule_.milestones.end();
}

void PictureCategory::load(const DataBase& record) const {
  if (platform::Image* shown = c_.ImgSoal.get()) shown->setPicture(record.*rule_.picture);
  c_.Answer = record.*rule_.answer;
  c_.AnswerBarandastring = record.*rule_.display;
  c_.BtnCharacter = record.*rule_.keys;
}

}  // namespace kalameh
