#pragma once
// DailyMissionManager: the day's missions, counted through class-wide hooks that any
// scene may call.
//
// First version: the registry of the live manager and the hooks that play and the
// rewarded video call. The missions' own issue fills in the schedule, the counting, the
// claim and the panel; until then a hook reaching a live manager counts nothing.

#include "platform/routine/Behaviour.h"

namespace kalameh {

class DailyMissionManager : public platform::Behaviour {
 public:
  // The live manager, or none. A manager whose object has been destroyed reads as none.
  static inline platform::Ref<DailyMissionManager> Instance;

  // A solved category-1 / category-2 level (0-based index) for the day's missions. With
  // no live manager: the info line "DailyMissionManager در Scene فعلی وجود ندارد." and
  // nothing else.
  static void CompleteImageToImage(int level);
  static void CompleteCombinedImage(int level);
  // A solved proverb level (0-based index); the same line with no live manager.
  static void CompleteProverb(int level);
  // A rewarded video watched to its reward; the same line with no live manager.
  static void CompleteVideo();

  // The first manager of a scene registers itself; a second one destroys its own object
  // at once and the first stays.
  void Awake() override;

 private:
  static bool ReportWithoutManager();
};

}  // namespace kalameh
