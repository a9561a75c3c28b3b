/*
 * Reads and writes the proverb game's two saved values straight through the store at each call, so
 * no copy here can go stale.
 */
#include "game/proverb/ProverbProgress.h"

#include <string>

#include "game/state/SaturatingAdd.h"
#include "platform/services/Prefs.h"
#include "game/proverb/ProverbCompletedList.h"
#include "game/state/emtiyazmanager.h"

namespace kalameh {

bool ProverbProgress::completed(int level) const {
  return ProverbCompletedList::Contains(prefs_.GetString(completedKey_, ""), level);
}

void ProverbProgress::markCompleted(int level) {
  const std::string list = prefs_.GetString(completedKey_, "");
  if (ProverbCompletedList::Contains(list, level)) return;
  prefs_.SetString(completedKey_, ProverbCompletedList::Appended(list, level));
}

void ProverbProgress::recordFirstSolution(int level, std::int32_t coins) {
  markCompleted(level);
  // The list is already updated here. With progress 7, solving level 3 stops at this line, while
  // level 9 moves progress to 10 and pays.
  if (level < prefs_.GetInt(progressKey_, 0)) return;
  prefs_.SetInt(progressKey_, SaturatingAdd(level, 1));
  emtiyazmanager::AddCoins(coins, false);
}

}  // namespace kalameh
