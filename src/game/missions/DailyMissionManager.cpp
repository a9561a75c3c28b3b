/*
 * Runs a twenty-day cycle of daily missions whose progress lives in the preference store. The
 * class-wide hooks pass a finished level or video to the live manager, which finds the matching
 * slot of the day, raises its count, saves and redraws the panel. CheckNewDay moves the cycle on
 * and clears the progress; it runs at start and on opening the panel, before the rows are drawn. A
 * claim needs all of the day's missions complete, books the coins, and then starts the coin flight
 * and a celebration that blocks opening and claiming until it ends or the panel closes.
 */
#include "game/missions/DailyMissionManager.h"

#include <algorithm>
#include <array>

#include "game/effects/CoinFlight.h"
#include "game/state/SaturatingAdd.h"
#include "platform/object/Engine.h"
#include "platform/services/DateText.h"
#include "platform/services/Services.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Canvas.h"
#include "game/state/emtiyazmanager.h"

namespace kalameh {

using platform::GameObject;
using platform::Transform;
using platform::Vec3;

namespace {

// The pattern has no time of day, so two readings on the same local date give equal text.
constexpr char kDatePattern[] = "yyyyMMdd";
// Sets both the length of kSchedule and the day after which the cycle returns to 1, so the two
// cannot drift apart.
constexpr int kCycleDays = 20;
// The key tables, the schedule and the panel's row arrays all have this length; a fourth slot
// would need an entry in each.
constexpr int kSlots = 3;

// Log lines and captions, exactly as the player and the logs see them.
constexpr char kNoManagerLine[] = "DailyMissionManager در Scene فعلی وجود ندارد.";
constexpr char kAlreadyCountedLine[] = "این مرحله قبلاً برای مأموریت ثبت شده: ";
constexpr char kNotCompleteLine[] = "تمام مأموریتها کامل نشدهاند.";
constexpr char kCoinsWord[] = " سکه";
constexpr char kNoCoinPrefab[] = "DailyMissionManager: Coin Prefab تنظیم نشده است.";
constexpr char kNoCoinStartPoint[] = "DailyMissionManager: Coin Start Point تنظیم نشده است.";
constexpr char kNoCoinAnimationLayer[] = "DailyMissionManager: Coin Animation Layer تنظیم نشده است.";
// The rows' punch after a claim.
constexpr int kPunchVibrato = 3;
constexpr float kPunchElasticity = 0.8f;

// Looked up by the exact pair of kind and count. A pair used in the schedule but absent here would
// show an empty line.
struct MissionText {
  MissionType type;
  int count;
  const char* description;
};

// A mission's line is fixed by its kind and required count.
constexpr MissionText kMissionTexts[] = {
    {MissionType::ImageToImage, 1, "۱ مرحله تصویر به تصویر حل کن"},
    {MissionType::ImageToImage, 2, "۲ مرحله تصویر به تصویر حل کن"},
    {MissionType::ImageToImage, 3, "۳ مرحله تصویر به تصویر حل کن"},
    {MissionType::CombinedImage, 1, "۱ مرحله تصاویر ترکیبی حل کن"},
    {MissionType::CombinedImage, 2, "۲ مرحله تصاویر ترکیبی حل کن"},
    {MissionType::Proverb, 1, "۱ مرحله ضرب المثل حل کن"},
    {MissionType::Proverb, 2, "۲ مرحله ضرب المثل حل کن"},
    {MissionType::Video, 1, "۱ ویدیو ببین"},
    {MissionType::Video, 2, "۲ ویدیو ببین"},
};

struct ScheduledMission {
  MissionType type = MissionType::None;  // None: the day has no such slot
  int count = 0;
};

// The reward belongs to the whole day and is paid once, not once for each mission.
struct ScheduledDay {
  int reward;
  std::array<ScheduledMission, kSlots> missions;
};

using enum MissionType;

// The twenty-day cycle: day 1 is kSchedule[0]. No day holds two missions of one kind.
constexpr ScheduledDay kSchedule[kCycleDays] = {
    {15, {{{ImageToImage, 2}, {CombinedImage, 1}, {}}}},  // day 1
    {15, {{{ImageToImage, 2}, {Proverb, 1}, {}}}},  // day 2
    {20, {{{Video, 1}, {ImageToImage, 1}, {CombinedImage, 1}}}},  // day 3
    {25, {{{Video, 1}, {ImageToImage, 2}, {}}}},  // day 4
    {25, {{{ImageToImage, 2}, {CombinedImage, 2}, {}}}},  // day 5
    {25, {{{Video, 1}, {ImageToImage, 1}, {Proverb, 1}}}},  // day 6
    {25, {{{ImageToImage, 3}, {CombinedImage, 2}, {}}}},  // day 7
    {25, {{{Video, 1}, {CombinedImage, 2}, {Proverb, 1}}}},  // day 8
    {30, {{{ImageToImage, 2}, {Proverb, 1}, {}}}},  // day 9
    {30, {{{ImageToImage, 2}, {CombinedImage, 2}, {}}}},  // day 10
    {30, {{{ImageToImage, 2}, {Proverb, 1}, {CombinedImage, 1}}}},  // day 11
    {30, {{{CombinedImage, 2}, {ImageToImage, 1}, {}}}},  // day 12
    {30, {{{Video, 1}, {Proverb, 1}, {ImageToImage, 1}}}},  // day 13
    {30, {{{ImageToImage, 3}, {CombinedImage, 1}, {Proverb, 1}}}},  // day 14
    {30, {{{Video, 1}, {CombinedImage, 2}, {ImageToImage, 1}}}},  // day 15
    {30, {{{ImageToImage, 2}, {Proverb, 2}, {}}}},  // day 16
    {30, {{{ImageToImage, 3}, {Proverb, 1}, {Video, 1}}}},  // day 17
    {30, {{{CombinedImage, 2}, {ImageToImage, 2}, {Video, 1}}}},  // day 18
    {30, {{{Video, 2}, {ImageToImage, 2}, {}}}},  // day 19
    {30, {{{ImageToImage, 3}, {CombinedImage, 2}, {Proverb, 1}}}},  // day 20
};

// Indexed by slot, in the same order as kCountKeys and the panel rows; reordering one table alone
// would mix up the missions' progress.
constexpr const char* kCompleteKeys[kSlots] = {DailyMissionManager::Mission1CompleteKey,
                                               DailyMissionManager::Mission2CompleteKey,
                                               DailyMissionManager::Mission3CompleteKey};
constexpr const char* kCountKeys[kSlots] = {DailyMissionManager::Mission1CountKey,
                                            DailyMissionManager::Mission2CountKey,
                                            DailyMissionManager::Mission3CountKey};
// The level lists to clear on a new day. Videos have none, since a video report carries no level
// number.
constexpr const char* kLevelKeys[] = {DailyMissionManager::ImageLevelsKey, DailyMissionManager::CombinedLevelsKey,
                                      DailyMissionManager::ProverbLevelsKey};

// Guards the plain array lookups in the key tables, which do no range check of their own.
bool IsSlot(int index) { return index >= 0 && index < kSlots; }

std::string DescriptionOf(MissionType type, int count) {
  for (const MissionText& text : kMissionTexts)
    if (text.type == type && text.count == count) return text.description;
  // No matching line: the mission still counts, with an empty caption.
  return {};
}

// The first slot of the list with this kind, or -1.
int SlotOf(const std::vector<MissionData>& missions, MissionType type) {
  for (std::size_t i = 0; i < missions.size(); ++i)
    if (missions[i].type == type) return static_cast<int>(i);
  return -1;
}

// Whether one item of the comma-joined list is exactly `item` (1 is not found in 11).
bool ListHolds(std::string_view list, std::string_view item) {
  // Compares one piece at a time. For "11,2" and the item "2", the piece "11" fails, it is cut off
  // with its comma, and "2" matches. With no comma left, substr takes the whole rest, so the last
  // item is compared before the search gives up.
  while (true) {
    std::size_t comma = list.find(',');
    if (list.substr(0, comma) == item) return true;
    if (comma == std::string_view::npos) return false;
    list.remove_prefix(comma + 1);
  }
}

// Hides the panel before restoring full size, so it does not flash up at the end of the closing
// slide. A panel destroyed in the meantime is skipped.
void RestoreScale(const platform::Ref<GameObject>& panel) {
  if (GameObject* p = panel.get()) {
    p->SetActive(false);
    p->transform().setLocalScale({1, 1, 1});
  }
}

}  // namespace

// --- class-wide hooks ---

void DailyMissionManager::CompleteImageToImage(int level) {
  if (ReportWithoutManager()) return;
  AddMissionProgress(MissionType::ImageToImage, level);
}

void DailyMissionManager::CompleteCombinedImage(int level) {
  if (ReportWithoutManager()) return;
  AddMissionProgress(MissionType::CombinedImage, level);
}

void DailyMissionManager::CompleteProverb(int level) {
  if (ReportWithoutManager()) return;
  AddMissionProgress(MissionType::Proverb, level);
}

void DailyMissionManager::CompleteVideo() {
  if (ReportWithoutManager()) return;
  // Instance is known to be set here, because ReportWithoutManager has just returned false.
  Instance->AddVideoProgress();
}

// Returns true when the caller must stop. Without a running engine there is no log either, and the
// report is dropped silently.
bool DailyMissionManager::ReportWithoutManager() {
  if (Instance.get()) return false;
  if (platform::Engine* engine = platform::Engine::current()) engine->log().info(kNoManagerLine);
  return true;
}

// Counts a level at most once a day for its kind. On day 1, which asks for two ImageToImage
// levels, reporting level 40 twice gives 1/2, and level 41 then gives 2/2.
void DailyMissionManager::AddMissionProgress(MissionType type, int level) {
  DailyMissionManager* manager = Instance.get();
  if (!manager) return;
  const std::vector<MissionData> missions = manager->GetTodayMissions();
  const int slot = SlotOf(missions, type);
  // A kind that is not asked for today, or is already complete, leaves the level list untouched as
  // well.
  if (slot < 0 || manager->IsMissionComplete(slot)) return;
  if (manager->IsLevelAlreadyCounted(type, level)) {
    manager->log(kAlreadyCountedLine + std::to_string(level));
    return;
  }
  // The level joins the list before the count rises, and only when it counts.
  manager->SaveMissionLevel(type, level);
  const MissionData& mission = missions[static_cast<std::size_t>(slot)];
  // SaveMissionLevel only sets its string; the Save inside CountReport writes out the list and the
  // count together.
  const int count = manager->CountReport(slot, mission);
  manager->log("Daily Mission: " + std::to_string(count) + "/" + std::to_string(mission.requiredCount) +
               " | Level: " + std::to_string(level));
}

// With no level number there is nothing to compare, so each video report counts until the slot is
// complete.
void DailyMissionManager::AddVideoProgress() {
  const std::vector<MissionData> missions = GetTodayMissions();
  const int slot = SlotOf(missions, MissionType::Video);
  if (slot < 0 || IsMissionComplete(slot)) return;
  CountReport(slot, missions[static_cast<std::size_t>(slot)]);
}

// Shared last step of level and video reports. A stored 1 of 2 becomes 2 and sets the complete
// flag; a stored 5 of 2 is pulled back to 2.
int DailyMissionManager::CountReport(int index, const MissionData& mission) {
  // A damaged store may hold any count; the sum stops at the 32-bit limit.
  const int count = std::min(SaturatingAdd(GetMissionCount(index), 1), mission.requiredCount);
  SetMissionCount(index, count);
  if (count >= mission.requiredCount) SetMissionComplete(index, true);
  prefs().Save();
  // Redrawn after the count and flag are set, since the rows and the claim button read them back
  // from the store.
  UpdateMissionUI();
  return count;
}

// --- lifecycle ---

void DailyMissionManager::Awake() {
  // The first manager keeps Instance. A later one removes its whole game object, not just this
  // component, and never takes over the hooks.
  if (DailyMissionManager* first = Instance.get(); first && first != this) {
    engine().Destroy(gameObject());
    return;
  }
  Instance = this;
}

void DailyMissionManager::Start() {
  // A second manager is on its way out; it must not touch the day or the panel.
  if (gameObject().destroyRequested()) return;
  // The day must be settled before drawing, or the rows would show the previous day's missions.
  CheckNewDay();
  UpdateMissionUI();
  if (GameObject* panel = missionPanel.get()) {
    // The panel starts hidden but at full size, whatever scale the scene left it with.
    panel->SetActive(false);
    panel->transform().setLocalScale({1, 1, 1});
  }
}

// --- day and schedule ---

int DailyMissionManager::GetCurrentDay() const { return prefs().GetInt(MissionDayKey, 1); }

// Compares today's local date with the stored one and, when they differ, moves the cycle one day
// on, however many days have passed.
void DailyMissionManager::CheckNewDay() {
  platform::Prefs& store = prefs();
  const std::string today = platform::DateText::Format(engine().services().clock->localNow(), kDatePattern);
  const std::string stored = store.GetString(MissionDateKey, "");
  // No stored date means a first run or a test reset, so the cycle begins at day 1.
  if (stored.empty()) {
    store.SetString(MissionDateKey, today);
    store.SetInt(MissionDayKey, 1);
  } else {
    // The stored date is only compared, never parsed: any change, forward or back, is a new day.
    if (stored == today) return;
    const std::int32_t next = SaturatingAdd(store.GetInt(MissionDayKey, 1), 1);
    // Day 19 gives 20, and day 20 gives 21, which is past the cycle and becomes 1. The saturating
    // sum keeps the largest int from wrapping to a negative day.
    store.SetInt(MissionDayKey, next > kCycleDays ? 1 : next);
    store.SetString(MissionDateKey, today);
  }
  // Both the first run and a changed date come through here, and the Save inside also writes out
  // the date and day set above.
  ResetMissionProgress();
}

void DailyMissionManager::ResetMissionProgress() {
  platform::Prefs& store = prefs();
  for (int i = 0; i < kSlots; ++i) {
    store.SetInt(kCompleteKeys[i], 0);
    store.SetInt(kCountKeys[i], 0);
  }
  // Clearing the claimed flag with the progress opens the new day's reward.
  store.SetInt(RewardClaimedKey, 0);
  for (const char* key : kLevelKeys) store.DeleteKey(key);
  store.Save();
}

// Builds the list anew from the stored day at each call, so nothing has to be refreshed when the
// day changes. Day 3 gives three missions, each carrying the reward 20.
std::vector<MissionData> DailyMissionManager::GetTodayMissions() const {
  const int day = GetCurrentDay();
  std::vector<MissionData> missions;
  // A damaged day number yields no missions rather than an index outside kSchedule; the reward is
  // then 0 and nothing can be claimed.
  if (day < 1 || day > kCycleDays) return missions;
  const ScheduledDay& scheduled = kSchedule[day - 1];
  // Leaving out None packs the list, and positions in this packed list are the slot numbers used
  // for the keys and rows.
  for (const ScheduledMission& m : scheduled.missions)
    if (m.type != MissionType::None)
      missions.emplace_back(m.type, m.count, DescriptionOf(m.type, m.count), scheduled.reward);
  return missions;
}

bool DailyMissionManager::IsAllMissionsComplete() const {
  const std::size_t count = GetTodayMissions().size();
  // An empty list must not count as complete, or the loop below would pass without checking
  // anything.
  if (count == 0) return false;
  for (std::size_t i = 0; i < count; ++i)
    if (!IsMissionComplete(static_cast<int>(i))) return false;
  return true;
}

int DailyMissionManager::GetTodayReward() const {
  const std::vector<MissionData> missions = GetTodayMissions();
  // The day's missions all carry the same reward, so the first one is enough.
  return missions.empty() ? 0 : missions.front().reward;
}

// --- counted levels ---

std::string DailyMissionManager::GetLevelKey(MissionType type) {
  switch (type) {
    case MissionType::ImageToImage: return ImageLevelsKey;
    case MissionType::CombinedImage: return CombinedLevelsKey;
    case MissionType::Proverb: return ProverbLevelsKey;
    // Video and None have no level list; the empty key tells the callers to skip the level
    // bookkeeping.
    default: return {};
  }
}

bool DailyMissionManager::IsLevelAlreadyCounted(MissionType type, int level) const {
  const std::string key = GetLevelKey(type);
  if (key.empty()) return false;
  return ListHolds(prefs().GetString(key, ""), std::to_string(level));
}

// Appends without looking for duplicates, so the caller must ask IsLevelAlreadyCounted first.
// Level 7 makes an empty list "7", and level 12 then makes it "7,12".
void DailyMissionManager::SaveMissionLevel(MissionType type, int level) {
  const std::string key = GetLevelKey(type);
  if (key.empty()) return;
  const std::string stored = prefs().GetString(key, "");
  const std::string item = std::to_string(level);
  prefs().SetString(key, stored.empty() ? item : stored + "," + item);
}

// --- slots ---

int DailyMissionManager::GetMissionCount(int index) const {
  // An index outside the slots reads as 0, and SetMissionCount ignores a write to one.
  return IsSlot(index) ? prefs().GetInt(kCountKeys[index], 0) : 0;
}

void DailyMissionManager::SetMissionCount(int index, int count) {
  if (IsSlot(index)) prefs().SetInt(kCountKeys[index], count);
}

bool DailyMissionManager::IsMissionComplete(int index) const {
  // Only a stored 1 means complete; any other value leaves the mission open.
  return IsSlot(index) && prefs().GetInt(kCompleteKeys[index], 0) == 1;
}

void DailyMissionManager::SetMissionComplete(int index, bool value) {
  if (IsSlot(index)) prefs().SetInt(kCompleteKeys[index], value ? 1 : 0);
}

// --- claim and test reset ---

void DailyMissionManager::ClaimDailyMissionReward() {
  // A second press during the celebration stops here, before the store is read.
  if (isRewardAnimating) return;
  if (!IsAllMissionsComplete()) {
    log(kNotCompleteLine);
    return;
  }
  // Checked in the store, so the claim stays closed after a restart, until a new day or a test
  // reset clears the flag.
  if (prefs().GetInt(RewardClaimedKey, 0) == 1) return;
  const int reward = GetTodayReward();
  if (reward < 1) return;
  // The coins and the claimed flag are committed together, so a crash cannot pay twice.
  emtiyazmanager::AddCoins(reward, /*save=*/false);
  prefs().SetInt(RewardClaimedKey, 1);
  prefs().Save();
  // The effects start only after the save, so leaving the scene in the middle of them does not
  // change what was booked.
  PlayCoinsAnimation();
  PlayRewardCelebration();
  log("Daily Mission Reward +" + std::to_string(reward));
}

// Deletes the keys instead of writing zeros as a new day does. With the date gone, the next
// CheckNewDay takes its first-run branch; until then the missing day number reads as 1.
void DailyMissionManager::ResetForTest() {
  platform::Prefs& store = prefs();
  store.DeleteKey(MissionDateKey);
  store.DeleteKey(MissionDayKey);
  for (int i = 0; i < kSlots; ++i) {
    store.DeleteKey(kCompleteKeys[i]);
    store.DeleteKey(kCountKeys[i]);
  }
  store.DeleteKey(RewardClaimedKey);
  for (const char* key : kLevelKeys) store.DeleteKey(key);
  store.Save();
  log("Daily Missions Reset");
}

// --- the panel ---

void DailyMissionManager::UpdateMissionUI() {
  const std::vector<MissionData> missions = GetTodayMissions();
  const std::array<platform::Ref<GameObject>*, kSlots> rows = {&mission1Row, &mission2Row, &mission3Row};
  const std::array<platform::Ref<platform::Label>*, kSlots> texts = {&mission1Text, &mission2Text, &mission3Text};
  const std::array<platform::Ref<platform::Image>*, kSlots> images = {&mission1Image, &mission2Image,
                                                                      &mission3Image};
  // All rows are hidden first because a day may have only two missions, and the third row would
  // otherwise keep an earlier day's text.
  for (auto* row : rows)
    if (GameObject* r = row->get()) r->SetActive(false);
  // The second bound keeps the index inside the row, text and image arrays even if the list were
  // longer.
  for (std::size_t i = 0; i < missions.size() && i < kSlots; ++i) {
    if (GameObject* r = rows[i]->get()) r->SetActive(true);
    if (platform::Label* text = texts[i]->get()) text->setText(missions[i].description);
    UpdateMissionImage(images[i]->get(), IsMissionComplete(static_cast<int>(i)));
  }
  if (platform::Label* reward = missionRewardText.get()) reward->setText(std::to_string(GetTodayReward()) + kCoinsWord);
  UpdateRewardButton();
}

void DailyMissionManager::UpdateMissionImage(platform::Image* image, bool completed) {
  if (!image) return;
  const platform::Picture& picture = completed ? checkSprite : emptySprite;
  // An unset picture leaves the image as it was instead of blanking it.
  if (picture) image->setPicture(picture);
}

void DailyMissionManager::UpdateRewardButton() {
  platform::Button* button = rewardButton.get();
  if (!button) return;
  // Repeats the conditions of ClaimDailyMissionReward, so the button is live only when a press
  // could get past them. The two should change together.
  button->setInteractable(!isRewardAnimating && IsAllMissionsComplete() && prefs().GetInt(RewardClaimedKey, 0) != 1);
}

void DailyMissionManager::OpenMissionPanel() {
  GameObject* panel = missionPanel.get();
  // No opening during the celebration, whose punches on the rows a reopening would disturb.
  if (!panel || isRewardAnimating) return;
  // Checked again here because the date may have changed since Start, as when the game stays open
  // past midnight.
  CheckNewDay();
  UpdateMissionUI();
  panel->SetActive(true);
  Transform& t = panel->transform();
  // Ends a closing tween still running, which would otherwise keep shrinking the panel and hide it
  // on completion.
  platform::DOKill(t);
  t.setLocalScale({openStartScale, openStartScale, openStartScale});
  // OutBack goes a little past full size before it settles at 1.
  platform::DOScale(t, 1.0f, openDuration).SetEase(platform::Ease::OutBack);
}

void DailyMissionManager::CloseMissionPanel() {
  GameObject* panel = missionPanel.get();
  if (!panel) return;
  // Cleared at once, so the panel can be reopened without waiting for the celebration's delay.
  isRewardAnimating = false;
  // Makes the pending delayed call stale: a celebration of round 1 finds round 2 here and leaves
  // the flag alone.
  ++celebrationRound_;
  Transform& t = panel->transform();
  platform::DOKill(t);
  // The panel stays active while it shrinks and is hidden on completion. The callback holds a Ref,
  // since the panel may be gone by then.
  platform::DOScale(t, closeEndScale, closeDuration)
      .SetEase(platform::Ease::InBack)
      .OnComplete([ref = platform::Ref<GameObject>(panel)] { RestoreScale(ref); });
}

// Runs the coin flight alone, without the claim's checks, its claimed flag or the celebration.
void DailyMissionManager::TestCoinAnimation() { PlayCoinsAnimation(); }

void DailyMissionManager::PlayRewardCelebration() {
  isRewardAnimating = true;
  // The delayed call below keeps this number and clears the flag only if no closing or newer
  // celebration has raised it since.
  const int round = ++celebrationRound_;
  if (platform::Button* button = rewardButton.get()) button->setInteractable(false);
  const Vec3 punch{rewardPunchScale, rewardPunchScale, rewardPunchScale};
  for (auto* row : {&mission1Row, &mission2Row, &mission3Row}) {
    GameObject* r = row->get();
    // Rows hidden because the day has fewer missions get no punch.
    if (!r || !r->activeSelf()) continue;
    Transform& t = r->transform();
    platform::DOKill(t);
    // Killing a punch halfway can leave the row at an odd scale, and the new punch should start
    // from full size.
    t.setLocalScale({1, 1, 1});
    platform::DOPunchScale(t, punch, rewardPunchDuration, kPunchVibrato, kPunchElasticity);
  }
  // The flag is held for as long as the row punches last; a negative duration is treated as 0. The
  // link ties the call to this component.
  platform::TweenManager::of(*this)
      .DelayedCall(std::max(0.0f, rewardPunchDuration),
                   [self = platform::Ref<DailyMissionManager>(this), round] {
                     // A closing (or a later celebration) has taken over the flag.
                     if (DailyMissionManager* m = self.get(); m && m->celebrationRound_ == round)
                       m->isRewardAnimating = false;
                   })
      .SetLink(*this);
}

// --- the coin flight ---

CoinFlight::Setup DailyMissionManager::coinFlight() const {
  CoinFlight::Setup flight = CoinFlight::FromFields(*this);
  // A negative delay from the scene data is treated as no delay.
  flight.delay = std::max(0.0, flight.delay);
  // The panel's coins fly above the panel and its rows.
  flight.sortingOrder = coinSortingOrder;
  flight.soundFirst = true;
  flight.noPrefab = kNoCoinPrefab;
  flight.noStart = kNoCoinStartPoint;
  flight.noLayer = kNoCoinAnimationLayer;
  return flight;
}

// The flight takes its settings from this manager, where coinFlight fills in the panel's own
// order, delay and messages.
void DailyMissionManager::PlayCoinsAnimation() { CoinFlight::Play(*this); }

// --- services ---

platform::Prefs& DailyMissionManager::prefs() const { return *engine().services().prefs; }

void DailyMissionManager::log(std::string_view text) const { engine().log().info(text); }

}  // namespace kalameh
