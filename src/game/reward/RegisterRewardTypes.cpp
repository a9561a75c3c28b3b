/*
 * Describes the daily reward component to the type registry, so that its operations can be called
 * by name and its state can be dumped. RegisterRewardTypes creates one builder and passes it by
 * reference through three helpers, which add the operations, the plain fields and the object
 * references in turn. The strings are the names the outside sees, separate from the C++
 * identifiers, so renaming a member does not rename its entry.
 */
#include "game/reward/RegisterRewardTypes.h"

#include "platform/object/TypeRegistry.h"
#include "platform/routine/Behaviour.h"
#include "game/reward/DailyRewardManager.h"

namespace kalameh {

namespace {

using M = DailyRewardManager;

// What a button or the runner may call: the public operations and the panel's steps
// that take no argument.
void AddOperations(platform::TypeBuilder<M>& type) {
  // CloseRewardPanel has two overloads, so its address alone is ambiguous; the cast picks the one
  // without arguments. That is the closing which isAnimating can refuse, and the variant that ends
  // a celebration is not offered here.
  type.op("OpenDailyReward", &M::OpenDailyReward)
      .op("ClaimReward", &M::ClaimReward)
      .op("OpenRewardPanel", &M::OpenRewardPanel)
      .op("CloseRewardPanel", static_cast<void (M::*)()>(&M::CloseRewardPanel))
      .op("ResetDailyReward", &M::ResetDailyReward)
      .op("SetTestDay", &M::SetTestDay)
      .op("TestResetDailyReward", &M::TestResetDailyReward)
      .op("TestNextDay", &M::TestNextDay)
      .op("TestPreviousDay", &M::TestPreviousDay)
      .op("CheckMissedDayForDisplay", &M::CheckMissedDayForDisplay)
      .op("UpdateRewardUI", &M::UpdateRewardUI)
      .op("StartCurrentDayAnimation", &M::StartCurrentDayAnimation)
      .op("StopCurrentDayAnimation", &M::StopCurrentDayAnimation)
      .op("HideMessages", &M::HideMessages)
      .op("PlayRewardAnimation", &M::PlayRewardAnimation)
      .op("PlayCoinsAnimation", &M::PlayCoinsAnimation);
}

// The plain fields, in declared order, for the dump.
void AddFields(platform::TypeBuilder<M>& type) {
  // A plain field added to the class appears in the dump only once it has a line here, at its
  // declared place. coinSound goes through a function that turns the clip into JSON, while the
  // others are given as member pointers.
  type.field("rewards", &M::rewards)
      .field("coinMoveUp", &M::coinMoveUp)
      .field("timeServerUrl", &M::timeServerUrl)
      .field("testMode", &M::testMode)
      .field("imageAnimationDuration", &M::imageAnimationDuration)
      .field("openDuration", &M::openDuration)
      .field("openStartScale", &M::openStartScale)
      .field("closeDuration", &M::closeDuration)
      .field("closeEndScale", &M::closeEndScale)
      .field("pulseScale", &M::pulseScale)
      .field("pulseDuration", &M::pulseDuration)
      .field("rewardPunchScale", &M::rewardPunchScale)
      .field("rewardPunchDuration", &M::rewardPunchDuration)
      .field("rewardCloseDelay", &M::rewardCloseDelay)
      .field("coinSound", [](const M& m) { return platform::ToFieldJson(m.coinSound); })
      .field("coinAnimationCount", &M::coinAnimationCount)
      .field("coinDelay", &M::coinDelay)
      .field("coinFlyDuration", &M::coinFlyDuration)
      .field("coinScale", &M::coinScale)
      .field("currentDay", &M::currentDay)
      .field("isAnimating", &M::isAnimating)
      .field("checkingServerTime", &M::checkingServerTime);
}

void AddReferences(platform::TypeBuilder<M>& type) {
  // Single references and the four per-day arrays go through the same call.
  type.ref(&M::rewardPanel)
      .ref(&M::closeButton)
      .ref(&M::getRewardButton)
      .ref(&M::dayItems)
      .ref(&M::lockIcons)
      .ref(&M::giftIcons)
      .ref(&M::checkIcons)
      .ref(&M::noInternetMessage)
      .ref(&M::notRewardTimeMessage)
      .ref(&M::wrongTimeMessage)
      .ref(&M::messageImage)
      .ref(&M::coinPrefab)
      .ref(&M::coinStartPoint)
      .ref(&M::coinTargetPoint)
      .ref(&M::coinAnimationLayer)
      .ref(&M::coinAudioSource);
}

}  // namespace

void RegisterRewardTypes() {
  platform::TypeBuilder<M> type =
      platform::TypeRegistry::instance().add<M>("DailyRewardManager").base<platform::Behaviour>();
  AddOperations(type);
  AddFields(type);
  AddReferences(type);
}

}  // namespace kalameh
