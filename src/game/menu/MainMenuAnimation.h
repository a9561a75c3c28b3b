#pragma once
// MainMenuAnimation: the main menu's entrance, its idle motion, and the scale pops of
// the settings and daily-mission panels.
//
// Before the first frame it records the rest places (anchored positions) and scales of
// the eight menu elements and of the mission panel, then plays the entrance: the top
// buttons drop in, the logo grows, the category and daily buttons rise from below one
// after another (out-back, position and scale together). When the reward button's
// scale has arrived (1.43 s with the defaults) the idle motion starts: endless in-out-
// sine ping-pongs of the logo and the category buttons' heights and of the daily
// buttons' scales — unless enableIdleAnimation is off.
//
// Every open and close kills the panel's tweens first, so the latest press wins: a close
// cut short by an open never hides the panel. Destroying the component kills the tweens
// of the eight elements. Any reference may be absent; its steps are skipped.

#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/object/Ref.h"
#include "platform/object/Vec.h"
#include "platform/routine/Behaviour.h"

namespace kalameh {

class MainMenuAnimation : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> settingsPanel;
  platform::Ref<platform::RectTransform> settingsPanelRect;
  platform::Ref<platform::GameObject> dailyMissionPanel;
  platform::Ref<platform::RectTransform> dailyMissionPanelRect;
  platform::Ref<platform::RectTransform> settingsButton, closeButton, logo;
  platform::Ref<platform::RectTransform> proverbButton, combinedButton, wordButton;
  platform::Ref<platform::RectTransform> dailyMissionButton, dailyRewardButton;

  float settingsOpenDuration = 0.6f;
  float settingsCloseDuration = 0.4f;
  float logoDuration = 0.7f;
  float buttonDuration = 0.5f;
  float topButtonDistance = 200;
  float bottomButtonDistance = 250;
  bool enableIdleAnimation = true;
  float logoIdleMove = 8;
  float logoIdleDuration = 2;
  float missionPunchScale = 1.08f;
  float missionPunchDuration = 0.7f;
  float missionPunchDelay = 4;

  void OpenSettings();
  void CloseSettings();
  void OpenDailyMission();
  void CloseDailyMission();

  void Start() override;
  void OnDestroy() override;

 private:
  // One of the eight elements with its recorded rest place and scale.
  struct Element {
    platform::Ref<platform::RectTransform> rect;
    platform::Vec2 originalPos{};
    platform::Vec3 originalScale{1, 1, 1};
  };
  enum Index { kSettings, kClose, kLogo, kProverb, kCombined, kWord, kMission, kReward, kCount };

  void Record();
  void PlayEntrance();
  // Puts the element off its rest place (offset) at scale 0 and brings it back.
  void ComeIn(Index which, platform::Vec2 offset, bool moves, double duration, double delay);
  void StartIdle();
  void Bob(Index which, float height, double duration, double delay);
  void Pulse(Index which, float factor, double duration, double delay);
  void Open(platform::GameObject* panel, platform::RectTransform* rect, platform::Vec3 scale, double duration);
  void Close(const platform::Ref<platform::GameObject>& panel, platform::RectTransform* rect, double duration);
  void KillAll();

  Element elements_[kCount];
  platform::Vec3 dailyMissionPanelOriginalScale{1, 1, 1};
};

}  // namespace kalameh
