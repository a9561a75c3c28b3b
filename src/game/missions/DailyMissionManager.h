#pragma once
// DailyMissionManager: the day's missions and their panel.
//
// Every day the player gets two or three missions from a twenty-day cycle; finishing all
// of them lets the day's coins be claimed once. The manager keeps no day state of its
// own: the day number, the per-slot counts and flags, the claimed flag and the levels
// already counted live in the preference store, and today's list is rebuilt from the
// stored day on every request.
//
// Reports come through the class-wide hooks (CompleteImageToImage and the others), which
// any scene may call at any time; they count only while the scene holds a live manager
// (`Instance`). A report never changes the coin balance and never fails: one that does
// not count is dropped without any effect on later reports.
//
// The panel half (rows, status pictures, reward label and button, the coin flight,
// opening and closing) skips every scene reference that is not set, so a manager works
// in a scene without the panel (a play scene where reports are to count).
//
// Main thread only, like everything in the game.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/CoinFlight.h"
#include "game/missions/MissionData.h"
#include "game/missions/MissionType.h"
#include "platform/object/GameObject.h"
#include "platform/routine/Behaviour.h"
#include "platform/ui/AudioClip.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace platform {
class Prefs;
}

namespace kalameh {

class DailyMissionManager : public platform::Behaviour {
 public:
  // --- saved keys ---
  // Day of the cycle, 1 to 20; missing reads as 1.
  static constexpr char MissionDayKey[] = "DailyMission_Day";
  // The device's local date ("yyyyMMdd") at the last day change; missing reads as "".
  static constexpr char MissionDateKey[] = "DailyMission_Date";
  // 1 when the slot's mission is complete; anything else is not complete.
  static constexpr char Mission1CompleteKey[] = "DailyMission_1_Complete";
  static constexpr char Mission2CompleteKey[] = "DailyMission_2_Complete";
  static constexpr char Mission3CompleteKey[] = "DailyMission_3_Complete";
  // Reports counted for the slot today, never above its required count.
  static constexpr char Mission1CountKey[] = "DailyMission_1_Count";
  static constexpr char Mission2CountKey[] = "DailyMission_2_Count";
  static constexpr char Mission3CountKey[] = "DailyMission_3_Count";
  // 1 once today's reward has been claimed.
  static constexpr char RewardClaimedKey[] = "DailyMission_RewardClaimed";
  // Levels counted today, one list per level kind: decimal numbers joined by ",".
  static constexpr char ImageLevelsKey[] = "DailyMission_Counted_ImageLevels";
  static constexpr char CombinedLevelsKey[] = "DailyMission_Counted_CombinedLevels";
  static constexpr char ProverbLevelsKey[] = "DailyMission_Counted_ProverbLevels";

  // The live manager, or none. A manager whose object has been destroyed reads as none.
  static inline platform::Ref<DailyMissionManager> Instance;

  // --- class-wide hooks, callable from any scene at any time ---
  // A solved category-1 / category-2 / proverb level (0-based index) for the day's
  // missions. With no live manager: the info line "DailyMissionManager در Scene فعلی
  // وجود ندارد." and nothing else.
  static void CompleteImageToImage(int level);
  static void CompleteCombinedImage(int level);
  static void CompleteProverb(int level);
  // A rewarded video watched to its reward; the same line with no live manager.
  static void CompleteVideo();
  // Counts a solved level toward the first slot of today's list with that kind, once
  // per level and day; stops silently with no live manager.
  static void AddMissionProgress(MissionType type, int level);

  // --- scene references and tunables of the panel (set by the scene) ---
  platform::Ref<platform::GameObject> mission1Row, mission2Row, mission3Row;
  platform::Ref<platform::Label> mission1Text, mission2Text, mission3Text;
  platform::Ref<platform::Image> mission1Image, mission2Image, mission3Image;
  platform::Ref<platform::Label> missionRewardText;
  platform::Picture emptySprite;
  platform::Picture checkSprite;
  platform::Ref<platform::Button> rewardButton;
  platform::Ref<platform::GameObject> missionPanel;
  float openDuration = 0.45f;    // seconds
  float openStartScale = 0.75f;
  float closeDuration = 0.3f;    // seconds
  float closeEndScale = 0.75f;
  // The coin copied for each flying coin; it needs a layout transform to fly.
  platform::Ref<platform::GameObject> coinPrefab;
  platform::Ref<platform::Transform> coinStartPoint;
  // Optional: without it the coins rise by coinMoveUp from the start point.
  platform::Ref<platform::Transform> coinTargetPoint;
  // The parent of the coin copies, drawn above its siblings at coinSortingOrder.
  platform::Ref<platform::Transform> coinAnimationLayer;
  platform::AudioClip coinSound;
  platform::Ref<platform::AudioSource> coinAudioSource;
  std::int32_t coinAnimationCount = 5;
  float coinDelay = 0.15f;        // seconds of real time between two coins
  float coinFlyDuration = 1.2f;   // seconds
  float coinScale = 0.8f;
  float coinMoveUp = 250.0f;      // interface units
  std::int32_t coinSortingOrder = 100;

  // --- the claim celebration ---
  // Set while the rows punch after a claim: the claim and the opening are refused and
  // the reward button stays disabled.
  bool isRewardAnimating = false;
  float rewardPunchScale = 0.25f;
  float rewardPunchDuration = 0.6f;  // seconds

  // --- day, schedule and progress ---
  // The stored day ("DailyMission_Day", 1 when missing).
  int GetCurrentDay() const;
  // True only when today's list is not empty and every slot of it reads complete.
  bool IsAllMissionsComplete() const;
  // The day's reward: the reward of the first mission of today's list, 0 for none.
  int GetTodayReward() const;
  // Pays the day's reward once, when every mission is complete and no celebration runs
  // (the reward button); then starts the coin flight and the rows' celebration. The rows
  // and the label are not redrawn.
  void ClaimDailyMissionReward();
  // Deletes every mission key; the next day check starts the cycle again at day 1.
  void ResetForTest();

  // Moves the cycle on one day when the device's date differs from the stored one
  // (and starts it at day 1 on the first run), clearing the day's progress.
  void CheckNewDay();
  // Clears the counts, complete flags and claimed flag and deletes the counted lists.
  void ResetMissionProgress();
  // The list of the stored day, in schedule order; empty for a day outside 1 to 20.
  std::vector<MissionData> GetTodayMissions() const;
  // The counted-level key of a level kind; "" for the others (no list).
  static std::string GetLevelKey(MissionType type);
  bool IsLevelAlreadyCounted(MissionType type, int level) const;
  void SaveMissionLevel(MissionType type, int level);
  // Slot accessors by list position 0 to 2; any other index reads 0 / false and writes nothing.
  int GetMissionCount(int index) const;
  void SetMissionCount(int index, int count);
  bool IsMissionComplete(int index) const;
  void SetMissionComplete(int index, bool value);

  // --- the panel ---
  // Redraws rows, reward label and reward button from the stored state.
  void UpdateMissionUI();
  // Puts the status picture on one row; an unset picture leaves the current one.
  void UpdateMissionImage(platform::Image* image, bool completed);
  // The reward button can be pressed exactly when everything is done and unclaimed.
  void UpdateRewardButton();
  // Runs the day check, redraws, then scales the panel up from openStartScale.
  void OpenMissionPanel();
  // Scales the panel down to closeEndScale, then hides it at scale 1.
  void CloseMissionPanel();
  // The coin flight: coinAnimationCount coins, one every coinDelay seconds of real time.
  void PlayCoinsAnimation();
  // The coin flight alone, for a test button.
  void TestCoinAnimation();
  // The coin flight as the fields above describe it (read at every coin).
  CoinFlight::Setup coinFlight() const;
  // The claim's celebration: sets isRewardAnimating, disables the reward button and
  // punches every shown row; the flag clears after rewardPunchDuration seconds, or at
  // once when the panel closes.
  void PlayRewardCelebration();

  // The first manager of a scene registers itself; a second one destroys its own object
  // at once and the first stays.
  void Awake() override;
  // The day check, then the first redraw; the panel starts hidden at scale 1.
  void Start() override;

 private:
  // With no live manager: the "no manager in this scene" line; true when so.
  static bool ReportWithoutManager();
  void AddVideoProgress();
  // Raises the slot's count by one (up to its required count), marks it complete when it
  // gets there, commits and redraws. Returns the new count.
  int CountReport(int index, const MissionData& mission);
  platform::Prefs& prefs() const;
  void log(std::string_view text) const;

  // Counts celebrations and closings, so that a celebration's end clears the busy flag
  // only when nothing has taken it over since.
  int celebrationRound_ = 0;
};

}  // namespace kalameh
