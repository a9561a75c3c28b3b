/*
 * Describes the three effects components to the shared type registry, so that their operations,
 * fields and object references can be reached by name. RegisterEffectsTypes is the entry point: it
 * registers two components itself and passes the registry on to RegisterWinPanel. That function
 * starts the win panel's description, lets a local helper add the tunable values, then adds the
 * captured scales and the scene references to the same builder.
 */
#include "game/effects/RegisterEffectsTypes.h"

#include "game/effects/ButtonAnimation.h"
#include "game/effects/SetAllButtonTextWhite.h"
#include "game/effects/WinPanelAnimation.h"
#include "platform/object/TypeRegistry.h"

namespace kalameh {

namespace {

// Takes the builder by reference, so these fields join the type the caller has begun. It names
// public members only: this helper is not the class's friend, and taking the address of a private
// scale here would not compile.
void RegisterWinPanelFields(platform::TypeBuilder<WinPanelAnimation>& type) {
  using w = WinPanelAnimation;
  type.field("panelDuration", &w::panelDuration)
      .field("objectDuration", &w::objectDuration)
      .field("winTitleDelay", &w::winTitleDelay)
      .field("winTitleRotation", &w::winTitleRotation)
      .field("enableButtonPulse", &w::enableButtonPulse)
      .field("buttonPulseScale", &w::buttonPulseScale)
      .field("buttonPulseDuration", &w::buttonPulseDuration)
      .field("flyingCoinCount", &w::flyingCoinCount)
      .field("coinDelay", &w::coinDelay)
      .field("coinFlyDuration", &w::coinFlyDuration);
}

}  // namespace

// The win panel's captured scales are its own; this function is its friend, so they
// show in the dump too.
void RegisterWinPanel(platform::TypeRegistry& registry) {
  using w = WinPanelAnimation;
  platform::TypeBuilder<w> type = registry.add<w>("WinPanelAnimation");
  // The closing is bound through CloseAnimationOnly because CloseAnimation takes a std::function,
  // and a default argument is not part of a member pointer's type.
  type.op("PlayAnimation", &w::PlayAnimation).op("CloseAnimation", &w::CloseAnimationOnly);
  RegisterWinPanelFields(type);
  type.field("panelScale", &w::panelScale)
      .field("winTitleScale", &w::winTitleScale)
      .field("imageAndPlusScale", &w::imageAndPlusScale)
      .field("answerTextScale", &w::answerTextScale)
      .field("rewardScale", &w::rewardScale)
      .field("buttonScale", &w::buttonScale)
      .ref(&w::mainPanel)
      .ref(&w::winTitle)
      .ref(&w::imageAndPlus)
      .ref(&w::answerText)
      .ref(&w::rewardArea)
      .ref(&w::nextButton)
      .ref(&w::rewardCoin)
      .ref(&w::coinTarget);
}

void RegisterEffectsTypes() {
  platform::TypeRegistry& registry = platform::TypeRegistry::instance();
  registry.add<ButtonAnimation>("ButtonAnimation")
      .op("Anim", &ButtonAnimation::Anim)
      .field("upScale", &ButtonAnimation::upScale)
      .ref(&ButtonAnimation::btn);
  registry.add<SetAllButtonTextWhite>("SetAllButtonTextWhite").field("fontSize", &SetAllButtonTextWhite::fontSize);
  RegisterWinPanel(registry);
}

}  // namespace kalameh
