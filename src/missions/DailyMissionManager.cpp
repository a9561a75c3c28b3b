#include "missions/DailyMissionManager.h"

#include "platform/object/Engine.h"
#include "platform/services/Log.h"

namespace kalameh {

void DailyMissionManager::CompleteImageToImage(int /*level*/) {
  if (ReportWithoutManager()) return;
  // Counting toward the day's missions comes with the missions' own issue.
}

void DailyMissionManager::CompleteCombinedImage(int /*level*/) {
  if (ReportWithoutManager()) return;
  // Counting toward the day's missions comes with the missions' own issue.
}

void DailyMissionManager::CompleteProverb(int /*level*/) {
  if (ReportWithoutManager()) return;
}

void DailyMissionManager::CompleteVideo() {
  if (ReportWithoutManager()) return;
}

bool DailyMissionManager::ReportWithoutManager() {
  if (Instance.get()) return false;
  if (platform::Engine* engine = platform::Engine::current())
    engine->log().info("DailyMissionManager در Scene فعلی وجود ندارد.");
  return true;
}

void DailyMissionManager::Awake() {
  // The first manager keeps the role. A later one requests destruction of its whole object and
  // returns before it can replace Instance.
  if (DailyMissionManager* first = Instance.get(); first && first != this) {
    engine().Destroy(gameObject());
    return;
  }
  Instance = this;
}

}  // namespace kalameh
