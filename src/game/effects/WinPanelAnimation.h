#pragma once
// WinPanelAnimation: the win panel of the play scenes (picture and proverb).
//
// When a level is won the play controller shows the panel's object and calls
// PlayAnimation: the panel pops in, the title swings in, the picture, the answer text,
// the reward and the next button pop in one after another (1.45 s with the defaults),
// the reward gets a punch, the next button starts to pulse and a handful of coins fly
// from the reward's coin to the coin counter. When the player goes on, the controller
// calls CloseAnimation with the step that builds the next level: everything shrinks
// away in 0.3 s, the panel's object hides, then that step runs once.
//
// All motion is tweens of the engine's tween library. The six parts' local scales as
// the scene authored them are captured when the component is created (before the
// panel's first showing), and every opening tweens back to them, so an opening always
// ends at the authored size however often it plays or is interrupted. Hiding the
// panel's object kills the tweens of the six parts (the pulse with them); coins already
// flying are objects of their own and land on their own.
//
// A missing part is left out of every step; a missing rewardCoin or coinTarget is a
// warning and no coin flies. Main-thread only, like every tween callback.

#include <cstdint>
#include <functional>

#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/object/Vec.h"
#include "platform/routine/Behaviour.h"

namespace platform {
class TypeRegistry;
}

namespace kalameh {

class WinPanelAnimation;
// Registers the win panel's type (RegisterEffectsTypes calls it).
void RegisterWinPanel(platform::TypeRegistry& registry);

class WinPanelAnimation : public platform::Behaviour {
 public:
  // --- fields, in the order the game declares them; the transforms are set by the scene ---
  platform::Ref<platform::Transform> mainPanel;     // the panel body
  platform::Ref<platform::Transform> winTitle;      // the title
  platform::Ref<platform::Transform> imageAndPlus;  // the answer picture group
  platform::Ref<platform::Transform> answerText;    // the answer text
  platform::Ref<platform::Transform> rewardArea;    // the reward display
  platform::Ref<platform::Transform> nextButton;    // the button the player presses to go on
  platform::Ref<platform::Transform> rewardCoin;    // the reward's coin icon; template of the coin flight
  platform::Ref<platform::Transform> coinTarget;    // where the coins land (the coin counter)
  float panelDuration = 0.35f;     // seconds: the panel's pop-in
  float objectDuration = 0.3f;     // seconds: each pop-in of picture, answer text, reward and button
  float winTitleDelay = 0.1f;      // seconds before the title pops in and swings
  float winTitleRotation = 8;      // degrees of the title's swing
  bool enableButtonPulse = true;   // whether the next button pulses once it is in
  float buttonPulseScale = 1.04f;  // the pulse's size, as a factor of the button's scale
  float buttonPulseDuration = 1.2f;  // seconds of one half-cycle (grow or shrink)
  std::int32_t flyingCoinCount = 5;  // coins in the coin flight
  float coinDelay = 0.08f;           // seconds between the starts of successive coins
  float coinFlyDuration = 0.7f;      // seconds of one coin's flight

  // Plays the opening; the controller calls it right after showing the panel's object.
  // Called while an opening runs, it starts again from the starting values.
  void PlayAnimation();
  // Plays the closing, hides the panel's object, then calls onComplete (when given)
  // once. Closing during the opening shrinks everything from where it stands.
  void CloseAnimation(std::function<void()> onComplete = {});
  // The same without a completion, for scene bindings and scripted calls.
  void CloseAnimationOnly() { CloseAnimation(); }

  // Captures the six authored scales.
  void Awake() override;
  // The panel hides: the tweens of its six parts stop where they stand.
  void OnDisable() override;

 private:
  friend void RegisterWinPanel(platform::TypeRegistry& registry);

  void StartButtonPulse();
  void StartFlyingCoins();
  void killPartTweens();
  void setStartingValues();
  void startTitleSwing();
  void launchCoin(int index, platform::Transform* canvas);

  platform::Vec3 panelScale{1, 1, 1};
  platform::Vec3 winTitleScale{1, 1, 1};
  platform::Vec3 imageAndPlusScale{1, 1, 1};
  platform::Vec3 answerTextScale{1, 1, 1};
  platform::Vec3 rewardScale{1, 1, 1};
  platform::Vec3 buttonScale{1, 1, 1};
};

}  // namespace kalameh
