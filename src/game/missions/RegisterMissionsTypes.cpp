/*
 * Describes the daily mission manager to the platform's type registry, so that it is known by
 * name. One builder for the class passes through three steps: operations under text names, plain
 * values under text names, then scene references without names. The class-wide Instance belongs to
 * no single object, so its reset is handed to the class values instead.
 */
#include "game/missions/RegisterMissionsTypes.h"

#include "game/missions/DailyMissionManager.h"
#include "platform/object/ClassValues.h"
#include "platform/object/TypeRegistry.h"

namespace kalameh {

namespace {

using M = DailyMissionManager;

// Class-wide hooks and per-object methods go through the same op() call. Each name is a separate
// string, so renaming a method in C++ leaves its registered name as it was.
void AddOperations(platform::TypeBuilder<M>& type) {
  type.op("CompleteImageToImage", &M::CompleteImageToImage)
      .op("CompleteCombinedImage", &M::CompleteCombinedImage)
      .op("CompleteProverb", &M::CompleteProverb)
      .op("CompleteVideo", &M::CompleteVideo)
      .op("ClaimDailyMissionReward", &M::ClaimDailyMissionReward)
      .op("ResetForTest", &M::ResetForTest)
      .op("CheckNewDay", &M::CheckNewDay)
      .op("ResetMissionProgress", &M::ResetMissionProgress)
      .op("UpdateMissionUI", &M::UpdateMissionUI)
      .op("UpdateRewardButton", &M::UpdateRewardButton)
      .op("OpenMissionPanel", &M::OpenMissionPanel)
      .op("CloseMissionPanel", &M::CloseMissionPanel)
      .op("PlayCoinsAnimation", &M::PlayCoinsAnimation)
      .op("TestCoinAnimation", &M::TestCoinAnimation)
      .op("PlayRewardCelebration", &M::PlayRewardCelebration);
}

// The plain fields, in declared order, for the dump.
void AddFields(platform::TypeBuilder<M>& type) {
  type.field("emptySprite", &M::emptySprite)
      .field("checkSprite", &M::checkSprite)
      .field("openDuration", &M::openDuration)
      .field("openStartScale", &M::openStartScale)
      .field("closeDuration", &M::closeDuration)
      .field("closeEndScale", &M::closeEndScale)
      .field("coinSound", &M::coinSound)
      .field("coinAnimationCount", &M::coinAnimationCount)
      .field("coinDelay", &M::coinDelay)
      .field("coinFlyDuration", &M::coinFlyDuration)
      .field("coinScale", &M::coinScale)
      .field("coinMoveUp", &M::coinMoveUp)
      .field("coinSortingOrder", &M::coinSortingOrder)
      .field("isRewardAnimating", &M::isRewardAnimating)
      .field("rewardPunchScale", &M::rewardPunchScale)
      .field("rewardPunchDuration", &M::rewardPunchDuration);
}

// Refs to scene objects are kept apart from the plain values and are given by member only. A new
// Ref member of the manager belongs here, while pictures and sounds go with the fields.
void AddReferences(platform::TypeBuilder<M>& type) {
  type.ref(&M::mission1Row)
      .ref(&M::mission2Row)
      .ref(&M::mission3Row)
      .ref(&M::mission1Text)
      .ref(&M::mission2Text)
      .ref(&M::mission3Text)
      .ref(&M::mission1Image)
      .ref(&M::mission2Image)
      .ref(&M::mission3Image)
      .ref(&M::missionRewardText)
      .ref(&M::rewardButton)
      .ref(&M::missionPanel)
      .ref(&M::coinPrefab)
      .ref(&M::coinStartPoint)
      .ref(&M::coinTargetPoint)
      .ref(&M::coinAnimationLayer)
      .ref(&M::coinAudioSource);
}

}  // namespace

void RegisterMissionsTypes() {
  auto type = platform::TypeRegistry::instance().add<DailyMissionManager>("DailyMissionManager");
  AddOperations(type);
  AddFields(type);
  AddReferences(type);
  // The reset empties the static Ref, so no manager from before it still receives reports through
  // the hooks.
  platform::ClassValues::instance().addReset("DailyMissionManager", [] { DailyMissionManager::Instance = {}; });
}

}  // namespace kalameh
