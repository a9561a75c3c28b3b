// The day's missions: the day counter and its cycle, the schedule, counting through the
// class-wide hooks, the claim and the test reset.

#include "game/missions/DailyMissionManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>
#include <vector>

#include "game/missions/MissionFixture.h"
#include "game/state/emtiyazmanager.h"

namespace kalameh::test {

using M = DailyMissionManager;
using enum MissionType;

constexpr char kNoManagerLine[] = "info: DailyMissionManager در Scene فعلی وجود ندارد.";
constexpr char kAlreadyCounted[] = "info: این مرحله قبلاً برای مأموریت ثبت شده: ";
// A manager without the panel's objects has no coins to fly.
constexpr char kNoCoinPrefab[] = "warning: DailyMissionManager: Coin Prefab تنظیم نشده است.";
constexpr char kNotCompleteLine[] = "info: تمام مأموریتها کامل نشدهاند.";

// Checks the mission rules without any panel objects. The manager reads the day and the progress
// from the stored keys whenever it needs them, so tests set up a situation by writing those keys
// and read the outcome from the same place, from the log and from the balance.
class DailyMissionManagerTest : public MissionFixture {
 protected:
  // A manager without panel objects, started on the first launch of `day` (yesterday was
  // the day before).
  DailyMissionManager& StartOnDay(int day) {
    // Yesterday's date makes the start count as a new day, which moves the stored day on by one.
    // For day 1 the stored value is 0, which the check turns into 1.
    prefs().SetInt(M::MissionDayKey, day - 1);
    prefs().SetString(M::MissionDateKey, "20261221");
    // Committing the setup means that a later ExpectCommitted() can fail only because of writes
    // made after this point.
    prefs().Save();
    return *StartScene(false).manager;
  }
  // The unusual default tells a missing key from a stored 0, which matters where the manager has
  // to write the zero itself.
  int Int(const char* key) { return prefs().GetInt(key, -999); }
  std::string Str(const char* key) { return prefs().GetString(key, "<missing>"); }
  // Every write so far has been committed.
  void ExpectCommitted() { EXPECT_EQ(prefs().SavedEntries(), prefs().Entries()); }
  // Leaves non-zero progress in the keys that the day change test looks at, so a key that is not
  // cleared shows up. The third slot's keys and the second slot's completion flag are not set
  // here.
  void SeedProgress() {
    for (const char* key : {M::Mission1CountKey, M::Mission2CountKey, M::Mission1CompleteKey, M::RewardClaimedKey})
      prefs().SetInt(key, 1);
    for (const char* key : {M::ImageLevelsKey, M::CombinedLevelsKey, M::ProverbLevelsKey}) prefs().SetString(key, "5");
  }
};

TEST_F(DailyMissionManagerTest, FirstRunStoresTodayAndDayOneWithItsTwoMissionsAndReward) {
  DailyMissionManager& m = *StartScene(false).manager;
  EXPECT_EQ(Str(M::MissionDateKey), "20261222");
  EXPECT_EQ(Int(M::MissionDayKey), 1);
  // These zeros must really be stored: a missing key would read as -999 here.
  for (const char* key : {M::Mission1CountKey, M::Mission2CountKey, M::Mission3CountKey, M::Mission1CompleteKey,
                          M::Mission2CompleteKey, M::Mission3CompleteKey, M::RewardClaimedKey})
    EXPECT_EQ(Int(key), 0) << key;
  ExpectCommitted();
  auto missions = m.GetTodayMissions();
  ASSERT_EQ(missions.size(), 2u);
  EXPECT_EQ(missions[0].type, ImageToImage);
  EXPECT_EQ(missions[0].requiredCount, 2);
  EXPECT_EQ(missions[1].type, CombinedImage);
  EXPECT_EQ(missions[1].requiredCount, 1);
  EXPECT_EQ(m.GetTodayReward(), 15);
  EXPECT_EQ(m.GetCurrentDay(), 1);
  EXPECT_FALSE(m.IsAllMissionsComplete());
  EXPECT_EQ(M::Instance.get(), &m);
}

TEST_F(DailyMissionManagerTest, ANewDateMovesTheCycleOnOneDayAndClearsTheDaysProgress) {
  // An unset storedDay means that the key is deleted before the check, which is different from a
  // stored 0: the first leads to day 2, the second to day 1.
  struct Case {
    std::optional<int> storedDay;
    const char* storedDate;
    int expectedDay;
    std::size_t expectedSlots;
  };
  const Case cases[] = {
      {7, "20261221", 8, 3},
      {20, "20261221", 1, 2},         // the cycle wraps after day 20
      {19, "20261101", 20, 3},        // many days between launches still make one step
      {9, "20261230", 10, 2},         // a date set back is a change as well
      {std::nullopt, "20261221", 2, 2},  // a missing day reads as 1
      {0, "20261221", 1, 2},
      {INT_MAX, "20261221", 1, 2},    // a damaged day cannot overflow
  };
  // One manager serves all the cases, since CheckNewDay reads the stored date and day afresh on
  // each call.
  DailyMissionManager& m = *StartScene(false).manager;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedDate + std::string(" day ") + std::to_string(c.storedDay.value_or(-1)));
    if (c.storedDay) prefs().SetInt(M::MissionDayKey, *c.storedDay);
    else prefs().DeleteKey(M::MissionDayKey);
    prefs().SetString(M::MissionDateKey, c.storedDate);
    SeedProgress();
    m.CheckNewDay();
    EXPECT_EQ(Int(M::MissionDayKey), c.expectedDay);
    EXPECT_EQ(Str(M::MissionDateKey), "20261222");
    EXPECT_EQ(m.GetTodayMissions().size(), c.expectedSlots);
    // Counts and flags go back to a stored 0, whereas the level lists below are deleted, so their
    // keys must be absent.
    for (const char* key : {M::Mission1CountKey, M::Mission2CountKey, M::Mission1CompleteKey, M::RewardClaimedKey})
      EXPECT_EQ(Int(key), 0) << key;
    for (const char* key : {M::ImageLevelsKey, M::CombinedLevelsKey, M::ProverbLevelsKey})
      EXPECT_FALSE(prefs().HasKey(key)) << key;
    ExpectCommitted();
  }
}

TEST_F(DailyMissionManagerTest, StartingAgainOnTheSameDateWritesNothingAndKeepsTheProgress) {
  prefs().SetInt(M::MissionDayKey, 3);
  prefs().SetString(M::MissionDateKey, "20261222");
  SeedProgress();
  prefs().Save();
  // A copy of all the entries is compared later, so any write at all is noticed, not just one to a
  // key the test thought of.
  const auto before = prefs().Entries();
  DailyMissionManager& m = *StartScene(false).manager;
  EXPECT_EQ(prefs().Entries(), before);
  // Two seconds before midnight the date is still the stored one, so the check must leave
  // everything alone.
  services.clock()->setLocal(At("2026-12-22 23:59:58"));
  m.CheckNewDay();
  EXPECT_EQ(prefs().Entries(), before);
  RunFor(3);  // the device clock passes local midnight
  m.CheckNewDay();
  // 23:59:58 plus 3 s is just after midnight, so the date is now the 23rd and day 3 becomes day 4.
  EXPECT_EQ(Int(M::MissionDayKey), 4);
  EXPECT_EQ(Str(M::MissionDateKey), "20261223");
  EXPECT_EQ(Int(M::Mission1CountKey), 0);
}

TEST_F(DailyMissionManagerTest, TheScheduleGivesEachDayItsMissionsInOrderWithTheirTextsAndTheDaysReward) {
  struct Text {
    MissionType type;
    int count;
    const char* description;
  };
  const Text texts[] = {
      {ImageToImage, 1, "۱ مرحله تصویر به تصویر حل کن"},
      {ImageToImage, 2, "۲ مرحله تصویر به تصویر حل کن"},
      {ImageToImage, 3, "۳ مرحله تصویر به تصویر حل کن"},
      {CombinedImage, 1, "۱ مرحله تصاویر ترکیبی حل کن"},
      {CombinedImage, 2, "۲ مرحله تصاویر ترکیبی حل کن"},
      {Proverb, 1, "۱ مرحله ضرب المثل حل کن"},
      {Proverb, 2, "۲ مرحله ضرب المثل حل کن"},
      {Video, 1, "۱ ویدیو ببین"},
      {Video, 2, "۲ ویدیو ببین"},
  };
  struct Day {
    int day;
    int reward;
    std::vector<std::pair<MissionType, int>> slots;
  };
  const Day days[] = {
      {1, 15, {{ImageToImage, 2}, {CombinedImage, 1}}},
      {2, 15, {{ImageToImage, 2}, {Proverb, 1}}},
      {3, 20, {{Video, 1}, {ImageToImage, 1}, {CombinedImage, 1}}},
      {4, 25, {{Video, 1}, {ImageToImage, 2}}},
      {5, 25, {{ImageToImage, 2}, {CombinedImage, 2}}},
      {6, 25, {{Video, 1}, {ImageToImage, 1}, {Proverb, 1}}},
      {7, 25, {{ImageToImage, 3}, {CombinedImage, 2}}},
      {8, 25, {{Video, 1}, {CombinedImage, 2}, {Proverb, 1}}},
      {9, 30, {{ImageToImage, 2}, {Proverb, 1}}},
      {10, 30, {{ImageToImage, 2}, {CombinedImage, 2}}},
      {11, 30, {{ImageToImage, 2}, {Proverb, 1}, {CombinedImage, 1}}},
      {12, 30, {{CombinedImage, 2}, {ImageToImage, 1}}},
      {13, 30, {{Video, 1}, {Proverb, 1}, {ImageToImage, 1}}},
      {14, 30, {{ImageToImage, 3}, {CombinedImage, 1}, {Proverb, 1}}},
      {15, 30, {{Video, 1}, {CombinedImage, 2}, {ImageToImage, 1}}},
      {16, 30, {{ImageToImage, 2}, {Proverb, 2}}},
      {17, 30, {{ImageToImage, 3}, {Proverb, 1}, {Video, 1}}},
      {18, 30, {{CombinedImage, 2}, {ImageToImage, 2}, {Video, 1}}},
      {19, 30, {{Video, 2}, {ImageToImage, 2}}},
      {20, 30, {{ImageToImage, 3}, {CombinedImage, 2}, {Proverb, 1}}},
  };
  DailyMissionManager& m = *StartScene(false).manager;
  std::vector<const char*> textsSeen;
  for (const Day& d : days) {
    SCOPED_TRACE("day " + std::to_string(d.day));
    // Changing the stored day is enough to switch the schedule; no day check is needed in between.
    prefs().SetInt(M::MissionDayKey, d.day);
    auto missions = m.GetTodayMissions();
    ASSERT_EQ(missions.size(), d.slots.size());
    for (std::size_t i = 0; i < missions.size(); ++i) {
      EXPECT_EQ(missions[i].type, d.slots[i].first) << "slot " << i + 1;
      EXPECT_EQ(missions[i].requiredCount, d.slots[i].second) << "slot " << i + 1;
      // Each slot carries the reward of the whole day, not a share of it. Day 3 has three slots
      // marked 20, and the day is still worth 20, not 60.
      EXPECT_EQ(missions[i].reward, d.reward) << "slot " << i + 1;
      // Finds the expected text by kind and count. If the schedule asks for a pair that is not in
      // the table, the pointer stays null and the assertion below stops the test before it is
      // used.
      const Text* text = nullptr;
      for (const Text& t : texts)
        if (t.type == missions[i].type && t.count == missions[i].requiredCount) text = &t;
      ASSERT_NE(text, nullptr) << "slot " << i + 1;
      EXPECT_EQ(missions[i].description, text->description) << "slot " << i + 1;
      textsSeen.push_back(text->description);
    }
    EXPECT_EQ(m.GetTodayReward(), d.reward);
  }
  // The reverse check: each text in the table must be used by some day. The text for two videos,
  // for example, is reached only through day 19, and the one for two proverbs only through day 16.
  for (const Text& t : texts)
    EXPECT_NE(std::find(textsSeen.begin(), textsSeen.end(), t.description), textsSeen.end()) << t.description;
}

TEST_F(DailyMissionManagerTest, ADayOutsideTheCycleHasNoMissionsNoRewardAndDropsReports) {
  DailyMissionManager& m = *StartScene(false).manager;
  // 0 and 21 lie directly outside the cycle of 1 to 20; the other two are further away on either
  // side.
  for (int day : {0, 21, -1, 1000}) {
    SCOPED_TRACE(day);
    prefs().SetInt(M::MissionDayKey, day);
    prefs().Save();
    const auto before = prefs().Entries();
    EXPECT_TRUE(m.GetTodayMissions().empty());
    EXPECT_EQ(m.GetTodayReward(), 0);
    // A day with an empty list must not count as complete, or the claim below would go through
    // with no mission done.
    EXPECT_FALSE(m.IsAllMissionsComplete());
    M::CompleteImageToImage(1);
    M::CompleteVideo();
    EXPECT_EQ(prefs().Entries(), before);
    m.ClaimDailyMissionReward();
    // The refused claim is the only line: the two reports before it were dropped without logging.
    EXPECT_EQ(TakeLog(), std::vector<std::string>{kNotCompleteLine});
    EXPECT_EQ(emtiyazmanager::emtiyaz, 20);
  }
}

TEST_F(DailyMissionManagerTest, OneLevelCountsOnceADayAndAFullSlotDropsFurtherLevelsSilently) {
  StartOnDay(1);
  TakeLog();
  // The first report counts, and the other two find level 5 in the list and only log that it was
  // counted before.
  for (int i = 0; i < 3; ++i) M::CompleteImageToImage(5);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"info: Daily Mission: 1/2 | Level: 5",
                                                 std::string(kAlreadyCounted) + "5",
                                                 std::string(kAlreadyCounted) + "5"}));
  EXPECT_EQ(Int(M::Mission1CountKey), 1);
  EXPECT_EQ(Int(M::Mission1CompleteKey), 0);
  EXPECT_EQ(Str(M::ImageLevelsKey), "5");
  ExpectCommitted();

  M::CompleteImageToImage(6);
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"info: Daily Mission: 2/2 | Level: 6"});
  EXPECT_EQ(Int(M::Mission1CountKey), 2);
  EXPECT_EQ(Int(M::Mission1CompleteKey), 1);
  EXPECT_EQ(Str(M::ImageLevelsKey), "5,6");
  ExpectCommitted();

  // The slot is already full, so level 7 is neither logged nor added to the list, and it does not
  // spill over into the second slot.
  M::CompleteImageToImage(7);
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_EQ(Str(M::ImageLevelsKey), "5,6");
  EXPECT_EQ(Int(M::Mission1CountKey), 2);
  EXPECT_EQ(Int(M::Mission2CountKey), 0);
}

// A plain text search would find "1" inside the stored "11" and wrongly drop the second report.
TEST_F(DailyMissionManagerTest, LevelNumbersAreComparedWholeNotAsPartsOfOtherNumbers) {
  StartOnDay(1);
  M::CompleteImageToImage(11);
  M::CompleteImageToImage(1);
  EXPECT_EQ(Str(M::ImageLevelsKey), "11,1");
  EXPECT_EQ(Int(M::Mission1CountKey), 2);
  EXPECT_EQ(Int(M::Mission1CompleteKey), 1);
}

TEST_F(DailyMissionManagerTest, AlreadyCountedMeansAnItemOfTheListEqualsTheLevel) {
  struct Case {
    const char* stored;
    int level;
    bool counted;
  };
  // The pairs look for partial matches in both directions: 1 against "11" and "21,12", 11 against
  // "1", 1 against "-1", and 0 against "10,100". An empty list contains no level, not even by
  // accident as 0.
  const Case cases[] = {
      {"", 1, false},     {"1", 1, true},      {"11", 1, false},  {"5,11", 1, false}, {"11,1", 1, true},
      {"3,1,4", 1, true}, {"1", 11, false},    {"21,12", 1, false}, {"-1", 1, false}, {"-1", -1, true},
      {"0", 0, true},     {"10,100", 0, false},
  };
  DailyMissionManager& m = StartOnDay(1);
  for (const Case& c : cases) {
    prefs().SetString(M::ImageLevelsKey, c.stored);
    EXPECT_EQ(m.IsLevelAlreadyCounted(ImageToImage, c.level), c.counted) << '"' << c.stored << "\" " << c.level;
    EXPECT_FALSE(m.IsLevelAlreadyCounted(Proverb, c.level));  // another kind's list
  }
}

TEST_F(DailyMissionManagerTest, EachLevelKindHasItsOwnListKeyAndTheOthersNone) {
  // Videos have no level number and thus no list. None and a value outside the named kinds must
  // give the empty key as well.
  const std::pair<MissionType, const char*> cases[] = {
      {ImageToImage, "DailyMission_Counted_ImageLevels"},
      {CombinedImage, "DailyMission_Counted_CombinedLevels"},
      {Proverb, "DailyMission_Counted_ProverbLevels"},
      {Video, ""},
      {None, ""},
      {static_cast<MissionType>(9), ""},
  };
  DailyMissionManager& m = StartOnDay(1);
  for (const auto& [type, key] : cases) {
    EXPECT_EQ(M::GetLevelKey(type), key);
    const auto before = prefs().Entries();
    m.SaveMissionLevel(type, 4);
    // A kind with a key starts with no list, so the single saved level is the whole text. For the
    // others saving must not create an entry under the empty key.
    if (*key) EXPECT_EQ(Str(key), "4");
    else EXPECT_EQ(prefs().Entries(), before);  // no list for this kind
  }
}

TEST_F(DailyMissionManagerTest, EachKindCountsInItsOwnSlotAndList) {
  DailyMissionManager& m = StartOnDay(11);  // ImageToImage 2, Proverb 1, CombinedImage 1
  M::CompleteProverb(3);
  M::CompleteCombinedImage(3);
  M::CompleteImageToImage(3);
  // Level 3 is counted once for each of the three kinds, because a level is only compared with the
  // list of its own kind.
  for (const char* key : {M::ImageLevelsKey, M::CombinedLevelsKey, M::ProverbLevelsKey}) EXPECT_EQ(Str(key), "3");
  EXPECT_EQ(Int(M::Mission1CountKey), 1);
  EXPECT_EQ(Int(M::Mission2CompleteKey), 1);
  EXPECT_EQ(Int(M::Mission3CompleteKey), 1);
  // Slots 2 and 3 are done, but the first one stands at 1 of 2, so the day is still open until
  // level 4 is reported.
  EXPECT_FALSE(m.IsAllMissionsComplete());
  M::CompleteImageToImage(4);
  EXPECT_TRUE(m.IsAllMissionsComplete());
}

TEST_F(DailyMissionManagerTest, AReportOfAKindMissingFromTodaysListChangesNothing) {
  StartOnDay(1);  // ImageToImage 2, CombinedImage 1: no proverb, no video
  TakeLog();
  const auto before = prefs().Entries();
  M::CompleteProverb(2);
  M::CompleteVideo();
  EXPECT_EQ(prefs().Entries(), before);
  EXPECT_TRUE(TakeLog().empty());
}

// Videos are reported without a level number, so there is no duplicate check: the same call made
// twice counts twice. Only the full slot stops the third one.
TEST_F(DailyMissionManagerTest, TwoVideosCompleteDayNineteenAndAThirdChangesNothing) {
  DailyMissionManager& m = StartOnDay(19);  // Video 2, ImageToImage 2
  TakeLog();
  M::CompleteVideo();
  EXPECT_EQ(Int(M::Mission1CountKey), 1);
  EXPECT_FALSE(m.IsMissionComplete(0));
  M::CompleteVideo();
  EXPECT_EQ(Int(M::Mission1CountKey), 2);
  EXPECT_TRUE(m.IsMissionComplete(0));
  ExpectCommitted();
  const auto before = prefs().Entries();
  M::CompleteVideo();
  EXPECT_EQ(prefs().Entries(), before);
  EXPECT_TRUE(TakeLog().empty());  // videos log nothing
}

TEST_F(DailyMissionManagerTest, ADamagedCountStopsAtTheRequiredCountWithoutOverflowing) {
  DailyMissionManager& m = StartOnDay(1);
  // The completion flag is still 0, so the slot takes the report in spite of its huge count. The
  // new count is held at the required 2 and the slot is marked complete, where adding 1 to INT_MAX
  // would overflow.
  prefs().SetInt(M::Mission1CountKey, INT_MAX);
  TakeLog();
  M::CompleteImageToImage(5);
  EXPECT_EQ(Int(M::Mission1CountKey), 2);
  EXPECT_TRUE(m.IsMissionComplete(0));
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"info: Daily Mission: 2/2 | Level: 5"});
}

TEST_F(DailyMissionManagerTest, WithoutALiveManagerEveryHookLogsOneLineAndChangesNothing) {
  const std::pair<const char*, void (*)()> hooks[] = {
      {"CompleteImageToImage", [] { M::CompleteImageToImage(1); }},
      {"CompleteCombinedImage", [] { M::CompleteCombinedImage(1); }},
      {"CompleteProverb", [] { M::CompleteProverb(1); }},
      {"CompleteVideo", [] { M::CompleteVideo(); }},
  };
  // Runs each hook and expects exactly one log line and no change to the stored entries. It is
  // used twice: before any manager exists and after the only one has been destroyed.
  auto expectOnlyTheLine = [&] {
    for (const auto& [name, hook] : hooks) {
      const auto before = prefs().Entries();
      hook();
      EXPECT_EQ(TakeLog(), std::vector<std::string>{kNoManagerLine}) << name;
      EXPECT_EQ(prefs().Entries(), before) << name;
    }
  };
  expectOnlyTheLine();
  DailyMissionManager& m = *StartScene(false).manager;
  engine.Destroy(m.gameObject());  // its scene is unloaded
  // Destroy only requests the removal; the flush carries it out, so that the manager is really
  // gone when the hooks are called again.
  engine.FlushDestroys();
  TakeLog();
  EXPECT_EQ(M::Instance.get(), nullptr);
  expectOnlyTheLine();
}

TEST_F(DailyMissionManagerTest, ASecondManagerDestroysItsOwnObjectAndTheFirstStays) {
  DailyMissionManager& first = *StartScene(false).manager;
  prefs().SetString(M::MissionDateKey, "20261201");  // a second start would move the day on
  // The second manager gives up while the component is being added, so its object is already
  // marked for destruction when AddComponent returns.
  auto& second = engine.CreateObject("Second").AddComponent<DailyMissionManager>();
  EXPECT_TRUE(second.gameObject().destroyRequested());
  // The frame removes the second object. Had its start run a day check, the old date set above
  // would have moved the day to 2.
  engine.Step(kFrame);
  EXPECT_EQ(engine.FindPath("Second"), nullptr);
  EXPECT_EQ(M::Instance.get(), &first);
  EXPECT_EQ(Int(M::MissionDayKey), 1);
}

TEST_F(DailyMissionManagerTest, TheClaimPaysTheDaysRewardOnlyWhenEverythingIsCompleteAndUnclaimed) {
  struct Case {
    int day;
    int complete[3];
    int claimed;
    int paid;
    std::vector<std::string> log;
  };
  // Day 1 has two slots, so the third flag does not matter there. Day 3 has three, so the same
  // flags 1, 1, 0 refuse the claim. Flags count only when they are exactly 1: a completion flag of
  // 2 is not complete, and a claimed flag of 2 does not block the payment.
  const Case cases[] = {
      {1, {1, 1, 0}, 0, 15, {kNoCoinPrefab, "info: Daily Mission Reward +15"}},
      {3, {1, 1, 1}, 0, 20, {kNoCoinPrefab, "info: Daily Mission Reward +20"}},
      {20, {1, 1, 1}, 0, 30, {kNoCoinPrefab, "info: Daily Mission Reward +30"}},
      {1, {1, 1, 0}, 2, 15, {kNoCoinPrefab, "info: Daily Mission Reward +15"}},  // only 1 means claimed
      {1, {1, 1, 0}, 1, 0, {}},                                   // already claimed: silent
      {3, {1, 1, 0}, 0, 0, {kNotCompleteLine}},
      {1, {1, 0, 0}, 0, 0, {kNotCompleteLine}},
      {1, {1, 2, 0}, 0, 0, {kNotCompleteLine}},                   // only 1 means complete
      {21, {1, 1, 1}, 0, 0, {kNotCompleteLine}},
  };
  DailyMissionManager& m = *StartScene(false).manager;
  for (const Case& c : cases) {
    SCOPED_TRACE("day " + std::to_string(c.day) + " claimed " + std::to_string(c.claimed));
    prefs().SetInt(M::MissionDayKey, c.day);
    const char* completeKeys[] = {M::Mission1CompleteKey, M::Mission2CompleteKey, M::Mission3CompleteKey};
    for (int i = 0; i < 3; ++i) prefs().SetInt(completeKeys[i], c.complete[i]);
    prefs().SetInt(M::RewardClaimedKey, c.claimed);
    emtiyazmanager::emtiyaz = 20;
    // No time passes between the cases, so the celebration of a paid case would still be running
    // and would refuse the next claim.
    m.isRewardAnimating = false;
    TakeLog();
    m.ClaimDailyMissionReward();
    EXPECT_EQ(emtiyazmanager::emtiyaz, 20 + c.paid);
    EXPECT_EQ(TakeLog(), c.log);
    if (c.paid) {
      EXPECT_EQ(Int("myEmtiyaz"), 20 + c.paid);
      EXPECT_EQ(Int(M::RewardClaimedKey), 1);
      // If the balance and the claimed flag were not committed together, a stop in between could
      // lose the reward or pay it twice.
      ExpectCommitted();  // the coins and the claimed flag together
    }
  }
}

TEST_F(DailyMissionManagerTest, ASecondClaimOfTheDayAddsNothingAndLogsNothing) {
  DailyMissionManager& m = StartOnDay(1);
  M::CompleteImageToImage(1);
  M::CompleteImageToImage(2);
  M::CompleteCombinedImage(1);
  m.ClaimDailyMissionReward();
  EXPECT_EQ(emtiyazmanager::emtiyaz, 35);
  // Once the celebration is over, the second claim can be refused only because of the claimed
  // flag, which is what this test is about.
  RunFor(1);  // the celebration is over
  TakeLog();
  m.ClaimDailyMissionReward();
  EXPECT_EQ(emtiyazmanager::emtiyaz, 35);
  EXPECT_TRUE(TakeLog().empty());
  M::CompleteImageToImage(3);  // reports do not touch the balance either
  EXPECT_EQ(emtiyazmanager::emtiyaz, 35);
}

TEST_F(DailyMissionManagerTest, ADayChangeEmptiesTheListsSoYesterdaysLevelCountsAgain) {
  DailyMissionManager& m = StartOnDay(1);
  M::CompleteImageToImage(5);
  services.clock()->setLocal(At("2026-12-23 08:00:00"));
  M::CompleteImageToImage(6);  // before the next day check: still yesterday's list
  EXPECT_EQ(Str(M::ImageLevelsKey), "5,6");
  EXPECT_EQ(Int(M::Mission1CompleteKey), 1);
  m.CheckNewDay();
  EXPECT_EQ(Int(M::MissionDayKey), 2);
  EXPECT_FALSE(prefs().HasKey(M::ImageLevelsKey));
  // Level 5 was counted yesterday. With the list gone it counts again, as the first of the two
  // levels that day 2 asks for.
  M::CompleteImageToImage(5);
  EXPECT_EQ(Str(M::ImageLevelsKey), "5");
  EXPECT_EQ(Int(M::Mission1CountKey), 1);
}

TEST_F(DailyMissionManagerTest, ResetForTestDeletesEveryMissionKeyAndTheNextCheckStartsAtDayOne) {
  DailyMissionManager& m = StartOnDay(7);
  SeedProgress();
  // Together with SeedProgress these fill the remaining count and completion keys, so the reset
  // has every kind of mission key to delete.
  prefs().SetInt(M::Mission3CountKey, 1);
  prefs().SetInt(M::Mission2CompleteKey, 1);
  prefs().SetInt(M::Mission3CompleteKey, 1);
  // The balance is stored beside the mission keys but does not belong to them, so it must survive
  // the reset.
  prefs().SetInt("myEmtiyaz", 44);
  TakeLog();
  m.ResetForTest();
  EXPECT_EQ(prefs().Entries(), (std::vector<platform::Prefs::Entry>{{"myEmtiyaz", 44}}));
  ExpectCommitted();
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"info: Daily Missions Reset"});
  // With both date and day gone, the check behaves as on a first run and gives day 1. If only the
  // day were missing, it would read as 1 and move on to day 2.
  m.CheckNewDay();
  EXPECT_EQ(Int(M::MissionDayKey), 1);
  EXPECT_EQ(Str(M::MissionDateKey), "20261222");
}

TEST_F(DailyMissionManagerTest, SlotAccessorsReadAndWriteOnlyPositionsZeroToTwo) {
  DailyMissionManager& m = StartOnDay(3);
  // The setter stores the value as given: 4 is kept although the third slot of day 3 asks for only
  // 1. Holding a count to its limit is left to the reports.
  m.SetMissionCount(2, 4);
  EXPECT_EQ(Int(M::Mission3CountKey), 4);
  EXPECT_EQ(m.GetMissionCount(2), 4);
  m.SetMissionComplete(1, true);
  EXPECT_EQ(Int(M::Mission2CompleteKey), 1);
  EXPECT_TRUE(m.IsMissionComplete(1));
  m.SetMissionComplete(1, false);
  EXPECT_EQ(Int(M::Mission2CompleteKey), 0);
  // A stored 5 is not zero, but a mission is complete only when its flag is exactly 1.
  prefs().SetInt(M::Mission1CompleteKey, 5);
  EXPECT_FALSE(m.IsMissionComplete(0));
  const auto before = prefs().Entries();
  // Positions just outside the three slots and at both ends of the int range must neither write a
  // key nor read one: the count is 0 and the mission is not complete.
  for (int index : {-1, 3, 100, INT_MIN, INT_MAX}) {
    m.SetMissionCount(index, 7);
    m.SetMissionComplete(index, true);
    EXPECT_EQ(m.GetMissionCount(index), 0) << index;
    EXPECT_FALSE(m.IsMissionComplete(index)) << index;
  }
  EXPECT_EQ(prefs().Entries(), before);
}

}  // namespace kalameh::test
