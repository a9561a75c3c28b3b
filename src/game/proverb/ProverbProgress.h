#pragma once
// ProverbProgress: the proverb game's saved progress in the store — the completed list
// (see ProverbCompletedList) and the progress, the index of the next proverb to solve in
// order. Nothing here saves the store: the proverb controller saves a first solution's
// every change in one commit. Main thread only.

#include <cstdint>

namespace platform {
class Prefs;
}  // namespace platform

namespace kalameh {

class ProverbProgress {
 public:
  ProverbProgress(platform::Prefs& prefs, const char* progressKey, const char* completedKey)
      : prefs_(prefs), progressKey_(progressKey), completedKey_(completedKey) {}

  bool completed(int level) const;
  // Adds level to the completed list, once.
  void markCompleted(int level);
  // A first solution: the level joins the list and, when it is at or beyond the
  // progress, the progress moves past it and `coins` are credited.
  void recordFirstSolution(int level, std::int32_t coins);

 private:
  platform::Prefs& prefs_;
  const char* progressKey_;
  const char* completedKey_;
};

}  // namespace kalameh
