/*
 * Drives the menu with tweens that all work from recorded rest values. Start records them and then
 * plays the entrance, whose last element, the reward button, triggers the idle loops on
 * completion. The panel methods are separate from that chain and share one Open and one Close
 * helper. Recording has to come first, because the entrance moves the elements away and scales
 * them to zero.
 */
#include "game/menu/MainMenuAnimation.h"

#include "platform/object/Engine.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"

namespace kalameh {

namespace {
using platform::Ease;
using platform::Vec2;
using platform::Vec3;

constexpr Vec2 kUp{0, 1};
constexpr Vec2 kDown{0, -1};
constexpr double kTopDuration = 0.55;
constexpr double kDailyDuration = 0.65;
constexpr double kMissionPanelOpen = 0.6;
constexpr double kMissionPanelClose = 0.4;
}  // namespace

void MainMenuAnimation::Start() {
  Record();
  PlayEntrance();
}

void MainMenuAnimation::Record() {
  // Closing shrinks this panel to 0, so its full scale is kept here for OpenDailyMission to return
  // to.
  if (platform::RectTransform* panel = dailyMissionPanelRect.get())
    dailyMissionPanelOriginalScale = panel->localScale();
  // The order must match the Index enum, since the position in this list decides which slot of
  // elements_ a reference fills; kReward, for instance, has to land on dailyRewardButton.
  const platform::Ref<platform::RectTransform>* refs[kCount] = {
      &settingsButton, &closeButton, &logo, &proverbButton,
      &combinedButton, &wordButton,  &dailyMissionButton, &dailyRewardButton};
  for (int i = 0; i < kCount; ++i) elements_[i].rect = *refs[i];
  for (Element& e : elements_)
    if (platform::RectTransform* r = e.rect.get()) e.originalPos = r->anchoredPosition();
  for (Element& e : elements_)
    if (platform::RectTransform* r = e.rect.get()) e.originalScale = r->localScale();
}

// The last argument is the delay. With the defaults the word button arrives at 0.49 + 0.5 = 0.99 s
// and the mission button at 0.65 + 0.65 = 1.30 s, both before the reward button ends and the idle
// tweens take over the same transforms.
void MainMenuAnimation::PlayEntrance() {
  KillAll();
  ComeIn(kSettings, kUp * topButtonDistance, true, kTopDuration, 0);
  ComeIn(kClose, kUp * topButtonDistance, true, kTopDuration, 0.08);
  ComeIn(kLogo, {}, false, logoDuration, 0.15);
  ComeIn(kProverb, kDown * bottomButtonDistance, true, buttonDuration, 0.25);
  ComeIn(kCombined, kDown * bottomButtonDistance, true, buttonDuration, 0.37);
  ComeIn(kWord, kDown * bottomButtonDistance, true, buttonDuration, 0.49);
  ComeIn(kMission, kDown * bottomButtonDistance, true, kDailyDuration, 0.65);
  ComeIn(kReward, kDown * bottomButtonDistance, true, kDailyDuration, 0.78);
}

// With moves false, as for the logo, the element only grows in place and offset is ignored.
void MainMenuAnimation::ComeIn(Index which, Vec2 offset, bool moves, double duration, double delay) {
  const Element& e = elements_[which];
  platform::RectTransform* r = e.rect.get();
  if (!r) {
    // Without the reward button the idle motion still starts when its rise would have ended.
    if (which == kReward)
      platform::TweenManager::of(*this).DelayedCall(delay + duration, [this] { StartIdle(); }).SetLink(*this);
    return;
  }
  if (moves) {
    r->setAnchoredPosition(e.originalPos + offset);
    platform::DOAnchorPos(*r, e.originalPos, duration).SetDelay(delay).SetEase(Ease::OutBack);
  }
  r->setLocalScale({0, 0, 0});
  platform::Tween scale = platform::DOScale(*r, e.originalScale, duration).SetDelay(delay).SetEase(Ease::OutBack);
  // The callback captures this, so the tween is linked to the component as well as acting on the
  // button's transform.
  if (which == kReward) scale.OnComplete([this] { StartIdle(); }).SetLink(*this);
}

void MainMenuAnimation::StartIdle() {
  // Read once, when the entrance ends; switching the flag off later does not stop loops already
  // running.
  if (!enableIdleAnimation) return;
  Bob(kLogo, logoIdleMove, logoIdleDuration, 0);
  Bob(kProverb, 5, 1.8, 0);
  Bob(kCombined, 7, 2.1, 0.2);
  Bob(kWord, 5, 1.9, 0.4);
  Pulse(kMission, missionPunchScale, missionPunchDuration, missionPunchDelay);
  Pulse(kReward, 1.03f, 0.8, 4.5);
}

// Swings between the rest place and height above it, so the element must be at rest when this
// starts. The duration is one way: 1.8 s for the proverb button makes a full cycle of 3.6 s. The
// differing durations keep the buttons from moving in step.
void MainMenuAnimation::Bob(Index which, float height, double duration, double delay) {
  const Element& e = elements_[which];
  if (platform::RectTransform* r = e.rect.get())
    platform::DOAnchorPos(*r, e.originalPos + kUp * height, duration)
        .SetDelay(delay)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, platform::LoopType::Yoyo);
}

// The factor multiplies the recorded scale, not 1: a button resting at 0.5 with factor 1.08 swells
// to 0.54. The delay holds back the first swell.
void MainMenuAnimation::Pulse(Index which, float factor, double duration, double delay) {
  const Element& e = elements_[which];
  if (platform::RectTransform* r = e.rect.get())
    platform::DOScale(*r, e.originalScale * factor, duration)
        .SetDelay(delay)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, platform::LoopType::Yoyo);
}

void MainMenuAnimation::OpenSettings() {
  Open(settingsPanel.get(), settingsPanelRect.get(), {1, 1, 1}, settingsOpenDuration);
}

void MainMenuAnimation::CloseSettings() { Close(settingsPanel, settingsPanelRect.get(), settingsCloseDuration); }

void MainMenuAnimation::OpenDailyMission() {
  Open(dailyMissionPanel.get(), dailyMissionPanelRect.get(), dailyMissionPanelOriginalScale, kMissionPanelOpen);
}

void MainMenuAnimation::CloseDailyMission() {
  Close(dailyMissionPanel, dailyMissionPanelRect.get(), kMissionPanelClose);
}

void MainMenuAnimation::Open(platform::GameObject* panel, platform::RectTransform* rect, Vec3 scale,
                             double duration) {
  // Activation comes before the rect check, so a panel without a rect still appears, just without
  // the pop.
  if (panel) panel->SetActive(true);
  if (!rect) return;
  platform::DOKill(*rect);
  rect->setLocalScale({0, 0, 0});
  platform::DOScale(*rect, scale, duration).SetEase(Ease::OutBack);
}

void MainMenuAnimation::Close(const platform::Ref<platform::GameObject>& panel, platform::RectTransform* rect,
                              double duration) {
  if (!rect) return;
  platform::DOKill(*rect);
  // The callback runs after this method has returned, so it holds its own copy of the reference
  // and resolves it again then. The panel is hidden on completion to keep the shrinking visible.
  platform::Ref<platform::GameObject> hide = panel;
  platform::DOScale(*rect, 0.0f, duration).SetEase(Ease::InBack).OnComplete([hide] {
    if (platform::GameObject* p = hide.get()) p->SetActive(false);
  });
}

void MainMenuAnimation::OnDestroy() { KillAll(); }

void MainMenuAnimation::KillAll() {
  // Needed at destruction because the elements can outlive this component, and the idle loops have
  // no end of their own.
  for (Element& e : elements_)
    if (platform::RectTransform* r = e.rect.get()) platform::DOKill(*r);
}

}  // namespace kalameh
