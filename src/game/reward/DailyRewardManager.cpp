/*
 * Runs a seven-day calendar of coin rewards, from the button press through the dated grant to the
 * closing of the pop-up. A claim goes from ClaimReward to the time source and back through
 * OnServerTime to GiveReward, which stores the result before the celebration starts; the delayed
 * AdvanceDay then moves the day in memory and closes the panel. Prefs hold the lasting day and
 * date, while currentDay is the working copy that drawing and granting use. The flags isAnimating
 * and checkingServerTime keep these steps, spread over many frames, from overlapping.
 */
#include "game/reward/DailyRewardManager.h"

#include <chrono>

#include "game/effects/CoinFlight.h"
#include "platform/services/DateText.h"
#include "platform/services/Services.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "game/reward/RewardSettings.h"
#include "game/state/emtiyazmanager.h"

namespace kalameh {

namespace {

using platform::Ease;
using platform::GameObject;
using platform::Ref;
using platform::Vec3;

constexpr char kResetLog[] = "Daily Reward Reset شد. روز فعلی = روز 1";
constexpr char kTestResetLog[] = "Daily Reward Reset شد - روز 1";
constexpr char kTestDayRangeWarning[] = "روز تست باید بین 1 تا 7 باشد.";
constexpr char kTestDaySetBefore[] = "روز تست روی روز ";
constexpr char kTestDaySetAfter[] = " قرار گرفت.";
constexpr char kTestDayNow[] = "روز تست فعلی: ";
constexpr char kNoCoinPrefab[] = "DailyRewardManager: Coin Prefab تنظیم نشده است.";
constexpr char kNoCoinStart[] = "DailyRewardManager: Coin Start Point تنظیم نشده است.";
constexpr char kNoCoinLayer[] = "DailyRewardManager: Coin Animation Layer تنظیم نشده است.";

// The pop-up's fixed timeline: in, held, out (4 s in all).
constexpr double kMessageInSeconds = 0.35;
constexpr double kMessageHoldSeconds = 3.3;
constexpr double kMessageOutSeconds = 0.35;
// The gift icon's punch has a strength of its own, whatever the tile's.
constexpr float kGiftPunchScale = 0.25f;
constexpr int kPunchVibrato = 3;
constexpr float kPunchElasticity = 0.8f;
// One coin: pops up, flies, shrinks away.

constexpr Vec3 kUnitScale{1, 1, 1};
constexpr Vec3 kNoScale{0, 0, 0};

bool InCalendar(std::int32_t day) { return day >= 0 && day < DailyRewardManager::kCalendarDays; }

platform::RectTransform* LayoutOf(const Ref<GameObject>& object) {
  GameObject* o = object.get();
  return o ? o->rectTransform() : nullptr;
}

void Hide(const Ref<GameObject>& object) {
  if (GameObject* o = object.get()) o->SetActive(false);
}

}  // namespace

// The address is looked up once, at construction; a value assigned to the field later wins,
// because each request reads the field.
DailyRewardManager::DailyRewardManager() : timeServerUrl(RewardSettings::TimeServerUrl()) {}

// ---------------------------------------------------------------- start

void DailyRewardManager::Start() {
  StartPanel();
  WireButtons();
  currentDay = StoredDay();
}

void DailyRewardManager::StartPanel() {
  // Hidden, at rest, with no message up.
  if (GameObject* panel = rewardPanel.get()) {
    panel->SetActive(false);
    panel->transform().setLocalScale(kUnitScale);
  }
  HideMessages();
  if (GameObject* image = messageImage.get()) {
    image->SetActive(true);
    if (platform::RectTransform* layout = image->rectTransform()) {
      platform::DOKill(*layout);
      layout->setLocalScale(kUnitScale);
    }
  }
}

void DailyRewardManager::WireButtons() {
  // The buttons answer to this manager alone; the scene's own bindings stay. A button
  // may outlive the manager, so its listener reaches the manager through a reference.
  const Ref<DailyRewardManager> self(this);
  if (platform::Button* close = closeButton.get()) {
    close->onClick.RemoveAllListeners();
    close->onClick.AddListener([self] {
      if (DailyRewardManager* m = self.get()) m->CloseRewardPanel();
    });
  }
  if (platform::Button* claim = getRewardButton.get()) {
    claim->onClick.RemoveAllListeners();
    claim->onClick.AddListener([self] {
      if (DailyRewardManager* m = self.get()) m->ClaimReward();
    });
  }
}

// ---------------------------------------------------------------- stored state

platform::Prefs& DailyRewardManager::prefs() const { return *engine().services().prefs; }

// Corrects on reading only: a stored 7 or -1 comes back as 0, and the bad value stays in the store
// until something writes the key.
std::int32_t DailyRewardManager::StoredDay() const {
  const std::int32_t day = prefs().GetInt(CURRENT_DAY_KEY, 0);
  return InCalendar(day) ? day : 0;
}

std::string DailyRewardManager::LastClaimDate() const { return prefs().GetString(LAST_CLAIM_DATE_KEY, ""); }

// Shifts the instant by 210 minutes before cutting it to a date, so the reward day turns at 20:30
// UTC: 20:29 is still 23:59 of the same day, 20:30 is 00:00 of the next.
std::string DailyRewardManager::RewardDate(platform::UtcTime utc) {
  return platform::DateText::Format(platform::DateText::AtOffset(utc, std::chrono::minutes(kRewardZoneMinutes)),
                                    kDatePattern);
}

std::optional<long long> DailyRewardManager::DaysSince(const std::string& last, platform::LocalTime day) {
  if (last.empty()) return std::nullopt;
  const std::optional<platform::LocalTime> lastDay = platform::DateText::ParseExact(last, kDatePattern);
  if (!lastDay) return std::nullopt;
  using std::chrono::floor;
  // Both times are cut to whole days before subtracting, so this counts midnights passed, not
  // spans of 24 hours: Monday's claim gives 1 at 00:10 on Tuesday and 2 at 00:10 on Wednesday. The
  // result is negative when day lies before the stored date.
  return (floor<std::chrono::days>(day) - floor<std::chrono::days>(*lastDay)).count();
}

// ---------------------------------------------------------------- opening when due

void DailyRewardManager::OpenDailyReward() {
  const platform::LocalTime today = engine().services().clock->localNow();
  if (platform::DateText::Format(today, kDatePattern) == LastClaimDate()) return;
  currentDay = StoredDay();
  CheckMissedDayForDisplay();
  UpdateRewardUI();
  OpenRewardPanel();
}

void DailyRewardManager::CheckMissedDayForDisplay() {
  const std::optional<long long> days = DaysSince(LastClaimDate(), engine().services().clock->localNow());
  // A claim yesterday, today, or "in the future" (a clock set back) keeps the day.
  if (!days || *days <= 1) return;
  // Saved as well as set, because OpenRewardPanel reads the day from the store again and would
  // otherwise undo the reset.
  currentDay = 0;
  prefs().SetInt(CURRENT_DAY_KEY, 0);
  prefs().Save();
}

// ---------------------------------------------------------------- the claim

void DailyRewardManager::ClaimReward() {
  // One flag covers the wait for an answer, the other the celebration after a grant; together they
  // stop a second press from starting another claim.
  if (isAnimating || checkingServerTime) return;
  if (testMode) {
    GiveReward(engine().services().clock->utcNow());
    return;
  }
  CheckServerTimeAndClaim();
}

void DailyRewardManager::CheckServerTimeAndClaim() {
  // Set before the request goes out, since ClaimReward has to refuse presses until the answer
  // comes. OnServerTime clears it on each of its three paths.
  checkingServerTime = true;
  SetGetRewardPressable(false);
  platform::Http* http = engine().services().http.get();
  if (!http) {
    // No network at all is the same as a network that fails.
    OnServerTime(platform::Http::Response{});
    return;
  }
  platform::Http::Request request{timeServerUrl, kRequestTimeoutSeconds, "Date"};
  // The answer is dropped if this manager is gone by then, so it may reach it freely.
  http->head(request, Ref<platform::Component>(this),
             [this](const platform::Http::Response& response) { OnServerTime(response); });
}

void DailyRewardManager::OnServerTime(const platform::Http::Response& response) {
  std::optional<platform::UtcTime> serverUtc;
  // A failed request, an absent header and a date that does not parse all leave serverUtc empty
  // and end in the same message.
  if (response.success && !response.header.empty()) serverUtc = ServerTime(response.header);
  if (!serverUtc) {
    ShowMessage(noInternetMessage);
    EndServerCheck();
    return;
  }
  if (RewardDate(*serverUtc) == LastClaimDate()) {
    ShowMessage(notRewardTimeMessage);
    EndServerCheck();
    return;
  }
  GiveReward(*serverUtc);
  // The button stays off: the celebration closes the panel.
  checkingServerTime = false;
}

std::optional<platform::UtcTime> DailyRewardManager::ServerTime(const std::string& date) const {
  return platform::DateText::ParseHttpDate(date);
}

// Serves the two refusals, where nothing was granted and the player may press again.
void DailyRewardManager::EndServerCheck() {
  checkingServerTime = false;
  SetGetRewardPressable(true);
}

void DailyRewardManager::GiveReward(platform::UtcTime claimServerUtc) {
  const std::string claimDate = RewardDate(claimServerUtc);
  const std::string last = LastClaimDate();
  // The server path has compared the dates already; a test claim arrives unchecked, so this is
  // what stops it from paying twice for one date.
  if (last == claimDate) {
    SetGetRewardPressable(false);
    return;
  }
  // The gap is measured in the reward zone, the one the stored date was written in. After a claim
  // on Monday, one at 20:30 UTC on Tuesday already counts as Wednesday there, so days is 2 and the
  // calendar restarts.
  const platform::LocalTime claimDay =
      platform::DateText::AtOffset(claimServerUtc, std::chrono::minutes(kRewardZoneMinutes));
  if (const std::optional<long long> days = DaysSince(last, claimDay); days && *days > 1) {
    currentDay = 0;
    prefs().SetInt(CURRENT_DAY_KEY, 0);
  }
  // The scene may give fewer days than the calendar has.
  if (currentDay < 0 || static_cast<std::size_t>(currentDay) >= rewards.size()) currentDay = 0;
  // With five rewards, paying index 4 stores 5; the next claim finds 5 out of range, falls back to
  // 0 and pays the first reward. With an empty list no coins are added, yet the date and the next
  // day are still stored.
  if (!rewards.empty()) emtiyazmanager::AddCoins(rewards[static_cast<std::size_t>(currentDay)], false);
  prefs().SetString(LAST_CLAIM_DATE_KEY, claimDate);
  // The next day's index is committed with the coins and the date: a game closed during
  // the celebration must not pay the same calendar day again tomorrow.
  prefs().SetInt(CURRENT_DAY_KEY, DayAfter(currentDay));
  prefs().Save();
  PlayCoinsAnimation();
  // currentDay still names the day just paid, so the celebration plays on its tile; AdvanceDay
  // moves it afterwards.
  PlayRewardAnimation();
}

// Index 5 gives 6 and 6 gives 0. GiveReward stores this result and AdvanceDay repeats the step in
// memory, so the two agree after a claim.
std::int32_t DailyRewardManager::DayAfter(std::int32_t day) {
  // The wrap is after the seventh day, whatever the length of the rewards.
  return day >= kCalendarDays - 1 ? 0 : day + 1;
}

void DailyRewardManager::AdvanceDay() {
  // The store already holds this day since the grant; only the calendar moves on.
  currentDay = DayAfter(currentDay);
  // Passing true gets past isAnimating, which PlayRewardAnimation set and which is still on.
  CloseRewardPanel(true);
}

// ---------------------------------------------------------------- test controls

void DailyRewardManager::ResetDailyReward() { ForgetCalendar(kResetLog); }

void DailyRewardManager::TestResetDailyReward() { ForgetCalendar(kTestResetLog); }

void DailyRewardManager::ForgetCalendar(const char* logLine) {
  prefs().DeleteKey(CURRENT_DAY_KEY);
  prefs().DeleteKey(LAST_CLAIM_DATE_KEY);
  prefs().Save();
  currentDay = 0;
  UpdateRewardUI();
  engine().log().info(logLine);
}

void DailyRewardManager::SetTestDay(int day) {
  if (day < 1 || day > kCalendarDays) {
    engine().log().warning(kTestDayRangeWarning);
    return;
  }
  currentDay = day - 1;
  prefs().SetInt(CURRENT_DAY_KEY, currentDay);
  // A date left in the store could refuse a claim today, or let the missed-day rule put the chosen
  // day back to the first.
  prefs().DeleteKey(LAST_CLAIM_DATE_KEY);
  prefs().Save();
  UpdateRewardUI();
  engine().log().info(std::string(kTestDaySetBefore) + std::to_string(day) + kTestDaySetAfter);
}

void DailyRewardManager::TestNextDay() {
  // Compared before adding, so a day the scene set to the limit cannot overflow.
  currentDay = currentDay >= kCalendarDays - 1 ? 0 : currentDay + 1;
  SaveTestDay();
}

void DailyRewardManager::TestPreviousDay() {
  currentDay = currentDay <= 0 ? kCalendarDays - 1 : currentDay - 1;
  SaveTestDay();
}

void DailyRewardManager::SaveTestDay() {
  prefs().DeleteKey(LAST_CLAIM_DATE_KEY);
  prefs().SetInt(CURRENT_DAY_KEY, currentDay);
  prefs().Save();
  UpdateRewardUI();
  engine().log().info(kTestDayNow + std::to_string(static_cast<long long>(currentDay) + 1));
}

// ---------------------------------------------------------------- the panel: drawing

void DailyRewardManager::SetGetRewardPressable(bool pressable) {
  if (platform::Button* button = getRewardButton.get()) button->setInteractable(pressable);
}

// An index past the end gives null just as an unset entry does, so a scene may supply shorter
// arrays.
GameObject* DailyRewardManager::DayEntry(const ObjectRefs& entries, std::int32_t day) {
  if (day < 0 || static_cast<std::size_t>(day) >= entries.size()) return nullptr;
  return entries[static_cast<std::size_t>(day)].get();
}

void DailyRewardManager::SetShown(const ObjectRefs& entries, std::int32_t day, bool shown) {
  if (GameObject* entry = DayEntry(entries, day)) entry->SetActive(shown);
}

void DailyRewardManager::UpdateRewardUI() {
  StopCurrentDayAnimation();
  for (std::int32_t i = 0; i < kCalendarDays; ++i) {
    SetShown(lockIcons, i, false);
    SetShown(giftIcons, i, false);
    SetShown(checkIcons, i, false);
  }
  if (!InCalendar(currentDay)) currentDay = 0;
  for (std::int32_t i = 0; i < kCalendarDays; ++i) {
    // With currentDay 2, days 0 and 1 get the check mark, day 2 the gift and days 3 to 6 the lock.
    if (i < currentDay) SetShown(checkIcons, i, true);
    else if (i == currentDay) SetShown(giftIcons, i, true);
    else SetShown(lockIcons, i, true);
  }
  // Redrawing enables the button without looking at the last claim; refusing a repeat is left to
  // the date checks.
  SetGetRewardPressable(true);
  StartCurrentDayAnimation();
}

void DailyRewardManager::StartCurrentDayAnimation() {
  // Stopping first keeps a single pulse on the tile, since this runs from a redraw and again when
  // the panel has finished opening.
  StopCurrentDayAnimation();
  GameObject* tile = DayEntry(dayItems, currentDay);
  platform::RectTransform* layout = tile ? tile->rectTransform() : nullptr;
  if (!layout) return;
  layout->setLocalScale(kUnitScale);
  // The loop runs from 1 to pulseScale and back, 0.5 s each way by default, and has no end of its
  // own; the handle is kept so that StopCurrentDayAnimation can kill it.
  currentDayTween = platform::DOScale(*layout, pulseScale, pulseDuration)
                        .SetEase(Ease::InOutSine)
                        .SetLoops(-1, platform::LoopType::Yoyo);
}

void DailyRewardManager::StopCurrentDayAnimation() {
  if (currentDayTween) {
    currentDayTween.Kill();
    currentDayTween = {};
  }
  GameObject* tile = DayEntry(dayItems, currentDay);
  platform::RectTransform* layout = tile ? tile->rectTransform() : nullptr;
  if (!layout) return;
  platform::DOKill(*layout);
  layout->setLocalScale(kUnitScale);
}

// ---------------------------------------------------------------- the panel: opening and closing

void DailyRewardManager::OpenRewardPanel() {
  GameObject* panel = rewardPanel.get();
  if (!panel || isAnimating) return;
  currentDay = StoredDay();
  UpdateRewardUI();
  // Stays set until the tween completes, so claims and the close button are ignored while the
  // panel grows.
  isAnimating = true;
  panel->SetActive(true);
  platform::Transform& t = panel->transform();
  platform::DOKill(t);
  t.setLocalScale(kUnitScale * openStartScale);
  platform::DOScale(t, 1.0f, openDuration).SetEase(Ease::OutBack).SetLink(*this).OnComplete([this] {
    isAnimating = false;
    StartCurrentDayAnimation();
  });
}

void DailyRewardManager::CloseRewardPanel() { CloseRewardPanel(false); }

void DailyRewardManager::CloseRewardPanel(bool afterReward) {
  GameObject* panel = rewardPanel.get();
  if (!panel) return;
  if (isAnimating && !afterReward) return;
  isAnimating = true;
  StopCurrentDayAnimation();
  platform::Transform& t = panel->transform();
  platform::DOKill(t);
  // The completion holds the panel that was shrunk instead of reading rewardPanel again, which may
  // have changed meanwhile. The scale returns to 1 only after the panel is hidden, so the jump is
  // not seen.
  Ref<GameObject> closing(panel);
  platform::DOScale(t, closeEndScale, closeDuration).SetEase(Ease::InBack).SetLink(*this).OnComplete([this, closing] {
    if (GameObject* p = closing.get()) {
      p->SetActive(false);
      p->transform().setLocalScale(kUnitScale);
    }
    isAnimating = false;
  });
}

// ---------------------------------------------------------------- the panel: messages

void DailyRewardManager::HideMessages() {
  Hide(noInternetMessage);
  Hide(wrongTimeMessage);
  Hide(notRewardTimeMessage);
}

void DailyRewardManager::ShowMessage(Ref<GameObject> message) {
  GameObject* shown = message.get();
  if (!shown) return;
  if (platform::RectTransform* image = LayoutOf(messageImage)) {
    // A message shown soon after another can find the image still growing back; without the kill,
    // two tweens would drive one scale.
    platform::DOKill(*image);
    image->setLocalScale(kUnitScale);
    platform::DOScale(*image, 0.0f, imageAnimationDuration).SetEase(Ease::InBack);
  }
  shown->SetActive(true);
  platform::RectTransform* layout = shown->rectTransform();
  if (!layout) return;
  platform::DOKill(*layout);
  layout->setLocalScale(kNoScale);
  // The completion reaches only what it holds here, so it needs this manager no more.
  Ref<GameObject> imageRef = messageImage;
  const double growSeconds = imageAnimationDuration;
  // The steps run one after another: 0.35 s growing, 3.3 s held, 0.35 s shrinking. The image
  // starts to grow back only when the message is gone.
  platform::TweenManager::of(*this)
      .CreateSequence()
      .Append(platform::DOScale(*layout, 1.0f, kMessageInSeconds).SetEase(Ease::OutBack))
      .AppendInterval(kMessageHoldSeconds)
      .Append(platform::DOScale(*layout, 0.0f, kMessageOutSeconds).SetEase(Ease::InBack))
      .OnComplete([message, imageRef, growSeconds] {
        if (GameObject* m = message.get()) m->SetActive(false);
        if (platform::RectTransform* image = LayoutOf(imageRef)) {
          platform::DOKill(*image);
          image->setLocalScale(kNoScale);
          platform::DOScale(*image, 1.0f, growSeconds).SetEase(Ease::OutBack);
        }
      });
}

// ---------------------------------------------------------------- the celebration

void DailyRewardManager::PlayRewardAnimation() {
  isAnimating = true;
  // The pulse has to stop before the punch, as both drive the scale of the same tile.
  StopCurrentDayAnimation();
  SetGetRewardPressable(false);
  Punch(DayEntry(dayItems, currentDay), rewardPunchScale);
  Punch(DayEntry(giftIcons, currentDay), kGiftPunchScale);
  // With the defaults the punch lasts 0.6 s and this delay 0.9 s, so the tile is at rest for 0.3 s
  // before the panel starts to close.
  platform::TweenManager::of(*this).DelayedCall(rewardCloseDelay, [this] { AdvanceDay(); }, true).SetLink(*this);
}

void DailyRewardManager::Punch(GameObject* target, float strength) {
  if (!target) return;
  platform::Transform& t = target->transform();
  // An interrupted tween could leave the target at another size and the punch would swing around
  // that, so the scale goes back to 1 first. A strength of 0.25 becomes a push of 0.25 on each
  // axis.
  platform::DOKill(t);
  t.setLocalScale(kUnitScale);
  platform::DOPunchScale(t, kUnitScale * strength, rewardPunchDuration, kPunchVibrato, kPunchElasticity);
}

// ---------------------------------------------------------------- the coin flight

CoinFlight::Setup DailyRewardManager::coinFlight() const {
  // The fields supply the flight's values; the warning texts are added here, one for each piece
  // the flight cannot do without.
  CoinFlight::Setup flight = CoinFlight::FromFields(*this);
  flight.noPrefab = kNoCoinPrefab;
  flight.noStart = kNoCoinStart;
  flight.noLayer = kNoCoinLayer;
  return flight;
}

void DailyRewardManager::PlayCoinsAnimation() { CoinFlight::Play(*this); }

}  // namespace kalameh
