#pragma once
// DailyRewardManager: the seven-day coin calendar and its pop-up panel.
//
// The calendar: `currentDay` (0 to 6) is the day whose coins the next claim grants; it
// is mirrored under "DailyReward_CurrentDay", and the reward date of the last claim
// ("yyyy-MM-dd" at UTC+03:30) under "DailyReward_LastClaimDate". A claim is dated by the
// time source's Date header, never by the device clock (unless `testMode`), and grants
// only when that reward date differs from the last claim's. Coins and the claim date are
// saved at the grant; the day index moves on when the celebration ends, `rewardCloseDelay`
// seconds of real time later, and the panel then closes by itself.
//
// The panel: seven tiles with a lock, a gift and a check-mark icon each, a pulsing
// current tile, the get-reward and close buttons, three message pop-ups and a coin flight.
// Every reference may be missing; each step that needs one skips it (the coin flight logs
// a warning for its three). Nothing opens by itself: a button calls OpenDailyReward or
// OpenRewardPanel.
//
// Main thread only. While `isAnimating` (opening, celebrating, closing) or
// `checkingServerTime` (a request in flight) is set, claims are ignored; while
// `isAnimating` is set, opening and the ordinary closing are ignored too.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/effects/CoinFlight.h"
#include "platform/routine/Behaviour.h"
#include "platform/services/Clock.h"
#include "platform/services/Http.h"
#include "platform/services/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/AudioClip.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"

namespace kalameh {

class DailyRewardManager : public platform::Behaviour {
 public:
  static constexpr const char* CURRENT_DAY_KEY = "DailyReward_CurrentDay";
  static constexpr const char* LAST_CLAIM_DATE_KEY = "DailyReward_LastClaimDate";
  // Reward dates are the calendar dates of Iran Standard Time, with no daylight saving.
  static constexpr int kRewardZoneMinutes = 3 * 60 + 30;
  static constexpr const char* kDatePattern = "yyyy-MM-dd";
  static constexpr double kRequestTimeoutSeconds = 10;
  static constexpr int kCalendarDays = 7;
  using ObjectRefs = std::vector<platform::Ref<platform::GameObject>>;

  // --- the scene's pieces (all may be missing) ---
  platform::Ref<platform::GameObject> rewardPanel;
  platform::Ref<platform::Button> closeButton;
  platform::Ref<platform::Button> getRewardButton;
  // Coins per calendar day, day 1 first; the scene may give another array.
  std::vector<std::int32_t> rewards{10, 15, 20, 25, 30, 40, 60};
  // Per day index 0 to 6: the tile and its three icons.
  ObjectRefs dayItems = ObjectRefs(kCalendarDays);
  ObjectRefs lockIcons = ObjectRefs(kCalendarDays);
  ObjectRefs giftIcons = ObjectRefs(kCalendarDays);
  ObjectRefs checkIcons = ObjectRefs(kCalendarDays);
  // Rise of a coin, in interface units, when no target point is set.
  float coinMoveUp = 250;
  platform::Ref<platform::GameObject> noInternetMessage;
  platform::Ref<platform::GameObject> notRewardTimeMessage;
  // Hidden with the others at start; no claim shows it.
  platform::Ref<platform::GameObject> wrongTimeMessage;
  // Shrinks away while a message is up and grows back afterwards.
  platform::Ref<platform::GameObject> messageImage;

  // --- the time source ---
  // An HTTPS address whose answers carry a Date header (RewardSettings gives the default).
  std::string timeServerUrl;
  // Claims skip the network and date themselves by the device's UTC clock.
  bool testMode = false;

  // --- timings (seconds) and scales ---
  float imageAnimationDuration = 0.35f;
  float openDuration = 0.45f;
  float openStartScale = 0.75f;
  float closeDuration = 0.3f;
  float closeEndScale = 0.75f;
  float pulseScale = 1.08f;
  float pulseDuration = 0.5f;
  float rewardPunchScale = 0.25f;
  float rewardPunchDuration = 0.6f;
  // Length of the celebration, in real time, before the day advances and the panel closes.
  float rewardCloseDelay = 0.9f;

  // --- the coin flight ---
  platform::Ref<platform::GameObject> coinPrefab;
  platform::Ref<platform::Transform> coinStartPoint;
  platform::Ref<platform::Transform> coinTargetPoint;  // optional
  platform::Ref<platform::Transform> coinAnimationLayer;
  platform::AudioClip coinSound;
  platform::Ref<platform::AudioSource> coinAudioSource;
  std::int32_t coinAnimationCount = 5;
  float coinDelay = 0.15f;
  float coinFlyDuration = 1.2f;
  float coinScale = 0.8f;

  // --- state ---
  std::int32_t currentDay = 0;
  platform::Tween currentDayTween;
  bool isAnimating = false;
  bool checkingServerTime = false;

  DailyRewardManager();

  void Start() override;

  // --- the calendar ---
  // Opens the calendar unless the device's local date is the last claim's date.
  void OpenDailyReward();
  // The get-reward button: claims today's coins, dated by the time source.
  void ClaimReward();
  // The display's missed-day rule: more than one day since the last claim, by the
  // device's local date, puts the calendar back to day 1 (and saves that).
  void CheckMissedDayForDisplay();
  // Asks the time source for its Date and grants when the reward date is new. Returns at
  // once; the answer arrives in a later frame.
  void CheckServerTimeAndClaim();
  // Grants the current day's coins for the claim made at this instant (UTC).
  void GiveReward(platform::UtcTime claimServerUtc);

  // --- test controls ---
  void ResetDailyReward();
  void SetTestDay(int day);
  void TestResetDailyReward();
  void TestNextDay();
  void TestPreviousDay();

  // --- the panel ---
  void UpdateRewardUI();
  void StartCurrentDayAnimation();
  void StopCurrentDayAnimation();
  void OpenRewardPanel();
  // The close button: refused while the panel opens, celebrates or closes.
  void CloseRewardPanel();
  // afterReward: the closing that ends a celebration, which no animation refuses.
  void CloseRewardPanel(bool afterReward);
  // Pops the message up for 4 s in all; a message without a layout transform stays up.
  void ShowMessage(platform::Ref<platform::GameObject> message);
  void HideMessages();
  void PlayRewardAnimation();
  void PlayCoinsAnimation();
  // The coin flight as the fields above describe it (read at every coin).
  CoinFlight::Setup coinFlight() const;

 private:
  platform::Prefs& prefs() const;
  // The stored day; anything outside 0 to 6 reads as 0.
  std::int32_t StoredDay() const;
  std::string LastClaimDate() const;
  static std::string RewardDate(platform::UtcTime utc);
  // Days from the stored date `last` to `day`; none when `last` is no exact date.
  static std::optional<long long> DaysSince(const std::string& last, platform::LocalTime day);

  // The panel's start steps, then the buttons' wiring (in this order, before the day is read).
  void StartPanel();
  void WireButtons();
  void OnServerTime(const platform::Http::Response& response);
  // The instant a Date header names (the one date reader every client shares); none when it names none.
  std::optional<platform::UtcTime> ServerTime(const std::string& date) const;
  void EndServerCheck();
  // The calendar index after day: one on, 0 after the seventh.
  static std::int32_t DayAfter(std::int32_t day);
  // The end of the celebration: the day moves on (the grant saved it) and the panel closes.
  void AdvanceDay();
  // The test controls' common ends: both resets; the stored day after a step.
  void ForgetCalendar(const char* logLine);
  void SaveTestDay();

  void SetGetRewardPressable(bool pressable);
  // The entry of a per-day array, when the array has it and it is set.
  static platform::GameObject* DayEntry(const ObjectRefs& entries, std::int32_t day);
  static void SetShown(const ObjectRefs& entries, std::int32_t day, bool shown);
  void Punch(platform::GameObject* target, float strength);
};

}  // namespace kalameh
