/*
 * Moves the win panel's parts with tweens that start from fixed small sizes and end at the scales
 * Awake captured. PlayAnimation clears old tweens, resets the parts and starts every pop-in at
 * once, each with its own delay; the next button's completion then starts the pulse and the coin
 * flight. CloseAnimation clears the same tweens and shrinks the parts in a single sequence, whose
 * completion hides the object. Awake has to run before either of them, or a shrunken size would be
 * captured as the authored one.
 */
#include "game/effects/WinPanelAnimation.h"

#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/services/Log.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Canvas.h"

namespace kalameh {

namespace {

using platform::Ease;
using platform::Ref;
using platform::Transform;
using platform::Vec3;

constexpr char kNoRewardCoin[] = "Reward Coin در WinPanelAnimation وصل نشده است.";
constexpr char kNoCoinTarget[] = "Coin Target در WinPanelAnimation وصل نشده است.";

// The opening's timeline, in seconds from the call (the title's delay is a field).
constexpr double kTitlePopIn = 0.35;
constexpr double kTitleSwingOut = 0.18;
constexpr double kTitleSwingBack = 0.14;
constexpr float kTitleSwingBackAngle = -5;
constexpr double kImageDelay = 0.35;
constexpr double kAnswerDelay = 0.65;
constexpr double kRewardDelay = 0.9;
constexpr double kButtonDelay = 1.15;
// The panel starts from, and closes to, this part of its authored size.
constexpr float kPanelShrunk = 0.8f;
// The reward's punch once it is in.
constexpr float kRewardPunch = 0.08f;
constexpr double kRewardPunchDuration = 0.25;
constexpr int kRewardPunchVibrato = 5;
constexpr float kRewardPunchElasticity = 0.5f;
// A flying coin leaves a little smaller than the reward's coin and lands smaller still.
constexpr float kCoinStartScale = 0.8f;
constexpr float kCoinEndScale = 0.45f;
// The closing.
constexpr double kPanelClose = 0.3;
constexpr double kPartClose = 0.2;

Vec3 Uniform(float s) { return {s, s, s}; }

}  // namespace

void WinPanelAnimation::Awake() {
  if (mainPanel) panelScale = mainPanel->localScale();
  if (winTitle) winTitleScale = winTitle->localScale();
  if (imageAndPlus) imageAndPlusScale = imageAndPlus->localScale();
  if (answerText) answerTextScale = answerText->localScale();
  if (rewardArea) rewardScale = rewardArea->localScale();
  if (nextButton) buttonScale = nextButton->localScale();
}

void WinPanelAnimation::OnDisable() { killPartTweens(); }

void WinPanelAnimation::killPartTweens() {
  for (const Ref<Transform>* part : {&mainPanel, &winTitle, &imageAndPlus, &answerText, &rewardArea, &nextButton})
    if (Transform* t = part->get()) platform::DOKill(*t);
}

// ---------------------------------------------------------------- the opening

void WinPanelAnimation::PlayAnimation() {
  // Old tweens go before the reset: a pulse left from an earlier opening loops without end and
  // would fight the button's new pop-in over its scale.
  killPartTweens();
  setStartingValues();
  if (Transform* t = mainPanel.get()) platform::DOScale(*t, panelScale, panelDuration).SetEase(Ease::OutBack);
  if (Transform* t = winTitle.get()) {
    platform::DOScale(*t, winTitleScale, kTitlePopIn).SetDelay(winTitleDelay).SetEase(Ease::OutBack);
    startTitleSwing();
  }
  if (Transform* t = imageAndPlus.get())
    platform::DOScale(*t, imageAndPlusScale, objectDuration).SetDelay(kImageDelay).SetEase(Ease::OutBack);
  if (Transform* t = answerText.get())
    platform::DOScale(*t, answerTextScale, objectDuration).SetDelay(kAnswerDelay).SetEase(Ease::OutBack);
  if (Transform* t = rewardArea.get()) {
    // The completion runs over a second later, so it holds a Ref and looks the transform up again
    // instead of keeping the raw pointer.
    Ref<Transform> reward = *t;
    platform::DOScale(*t, rewardScale, objectDuration)
        .SetDelay(kRewardDelay)
        .SetEase(Ease::OutBack)
        .OnComplete([reward] {
          if (Transform* r = reward.get())
            platform::DOPunchScale(*r, Uniform(kRewardPunch), kRewardPunchDuration, kRewardPunchVibrato,
                                   kRewardPunchElasticity);
        });
  }
  if (Transform* t = nextButton.get()) {
    // This completion captures this, so the tween is linked to the component. Without a next
    // button neither the pulse nor the coins start, since both hang on this tween.
    platform::DOScale(*t, buttonScale, objectDuration)
        .SetDelay(kButtonDelay)
        .SetEase(Ease::OutBack)
        .SetLink(*this)
        .OnComplete([this] {
          StartButtonPulse();
          StartFlyingCoins();
        });
  }
}

void WinPanelAnimation::setStartingValues() {
  if (Transform* t = mainPanel.get()) t->setLocalScale(panelScale * kPanelShrunk);
  if (Transform* t = winTitle.get()) {
    t->setLocalScale(Uniform(0));
    t->setLocalRotationZ(-winTitleRotation);
  }
  for (const Ref<Transform>* part : {&imageAndPlus, &answerText, &rewardArea, &nextButton})
    if (Transform* t = part->get()) t->setLocalScale(Uniform(0));
}

// The title swings past upright to +rotation, back to -5 degrees, and settles at 0.
void WinPanelAnimation::startTitleSwing() {
  // With the defaults the title leaves -8 degrees at 0.1 s, reaches 8 at 0.28 s, -5 at 0.42 s and
  // 0 at 0.56 s, while its pop-in ends at 0.45 s. Each step starts from the completion of the one
  // before, so the three never turn the title at the same time.
  Ref<Transform> title = winTitle;
  platform::DOLocalRotate(*title, winTitleRotation, kTitleSwingOut)
      .SetDelay(winTitleDelay)
      .SetEase(Ease::OutBack)
      .OnComplete([title] {
        if (!title) return;
        platform::DOLocalRotate(*title, kTitleSwingBackAngle, kTitleSwingBack)
            .SetEase(Ease::InOutSine)
            .OnComplete([title] {
              if (Transform* t = title.get()) platform::DOLocalRotate(*t, 0, kTitleSwingBack).SetEase(Ease::OutBack);
            });
      });
}

// Must follow the button's pop-in, because the yoyo swings between the scale it finds and the
// enlarged one: from 1 to 1.04 and back in 2.4 s with the defaults. With -1 loops it goes on until
// it is killed.
void WinPanelAnimation::StartButtonPulse() {
  if (!enableButtonPulse) return;
  if (Transform* t = nextButton.get())
    platform::DOScale(*t, buttonScale * buttonPulseScale, buttonPulseDuration)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, platform::LoopType::Yoyo);
}

void WinPanelAnimation::StartFlyingCoins() {
  // Both references are checked before the template is hidden, so a missing target leaves the
  // reward's coin as it was.
  if (!rewardCoin) {
    engine().log().warning(kNoRewardCoin);
    return;
  }
  if (!coinTarget) {
    engine().log().warning(kNoCoinTarget);
    return;
  }
  rewardCoin->gameObject().SetActive(false);
  platform::Canvas* canvas = platform::Canvas::FindNearest(gameObject());
  Transform* layer = canvas ? &canvas->transform() : nullptr;
  for (int i = 0; i < flyingCoinCount; ++i) launchCoin(i, layer);
}

void WinPanelAnimation::launchCoin(int index, Transform* canvas) {
  // Copied straight under the canvas (local values kept), so each copy is named against
  // its real siblings: "RewardCoin (1)", "RewardCoin (2)"... rather than all "(1)".
  platform::GameObject& coin =
      engine().Instantiate(rewardCoin->gameObject(), canvas ? &canvas->gameObject() : nullptr);
  // StartFlyingCoins has just switched the template off, so the copy is switched on explicitly.
  coin.SetActive(true);
  if (canvas) coin.transform().SetAsLastSibling();
  // The copy kept its local values under a different parent, so its world position is set from the
  // template's to make it start on the reward's coin.
  coin.transform().setPosition(rewardCoin->position());
  coin.transform().setLocalScale(Uniform(kCoinStartScale));
  Ref<platform::GameObject> flying = coin;
  // The completion captures the engine and a Ref to the coin but not this, so removing a landed
  // coin does not depend on the panel component.
  platform::Engine* owner = &engine();
  // The interval staggers the coins: with the defaults coin 0 leaves at once and coin 4 after 0.32
  // s, landing at 1.02 s. Join runs the shrinking alongside the move.
  platform::TweenManager::of(*this)
      .CreateSequence()
      .AppendInterval(static_cast<double>(coinDelay) * index)
      .Append(platform::DOMove(coin.transform(), coinTarget->position(), coinFlyDuration).SetEase(Ease::InOutQuad))
      .Join(platform::DOScale(coin.transform(), kCoinEndScale, coinFlyDuration).SetEase(Ease::InQuad))
      .OnComplete([flying, owner] {
        if (platform::GameObject* landed = flying.get()) owner->Destroy(*landed);
      });
}

// ---------------------------------------------------------------- the closing

void WinPanelAnimation::CloseAnimation(std::function<void()> onComplete) {
  // Pop-ins still waiting for their delay must go too, or they would grow a part back during the
  // closing.
  killPartTweens();
  platform::Sequence closing = platform::TweenManager::of(*this).CreateSequence();
  // Everything is inserted at time 0, so the parts vanish at 0.2 s while the panel body sets the
  // sequence's length of 0.3 s.
  if (Transform* t = mainPanel.get())
    closing.Insert(0, platform::DOScale(*t, panelScale * kPanelShrunk, kPanelClose).SetEase(Ease::InBack));
  for (const Ref<Transform>* part : {&winTitle, &imageAndPlus, &answerText, &rewardArea, &nextButton})
    if (Transform* t = part->get()) closing.Insert(0, platform::DOScale(*t, 0.0f, kPartClose).SetEase(Ease::InBack));
  closing.SetLink(*this).OnComplete([this, onComplete = std::move(onComplete)] {
    // Hiding comes before the callback, so a callback that shows this panel again is not undone by
    // it.
    gameObject().SetActive(false);
    if (onComplete) onComplete();
  });
}

}  // namespace kalameh
