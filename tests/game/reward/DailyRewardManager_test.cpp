// The reward calendar: what a claim pays and stores, how the time source's answer dates
// it, when the calendar starts again, and the test controls.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "RewardFixture.h"
#include "game/reward/RewardSettings.h"

namespace kalameh::test {
namespace {

using platform::HeadlessLog;
using platform::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::chrono::sys_days kDec22 = UtcDay(2026, 12, 22);
// 10:00 UTC is 13:30 at UTC+03:30, far from the turn of the reward date, so this answer dates a
// claim 2026-12-22.
const std::string kNoon22 = HttpDate(kDec22, 10, 0);

// Adds readers for the stored calendar, the log and the tile icons to the reward scene. Tests
// mostly queue an answer or call ClaimWith, which returns the coins paid, then compare the stored
// values with the manager's own fields.
class DailyRewardManagerTest : public RewardFixture {
 protected:
  // The default -1 is no valid day index, so a missing key cannot pass for day one, which is
  // stored as 0.
  std::int32_t storedDay() { return prefs().GetInt(DailyRewardManager::CURRENT_DAY_KEY, -1); }
  std::string lastClaim() { return prefs().GetString(DailyRewardManager::LAST_CLAIM_DATE_KEY, "<none>"); }
  // Taking the lines also empties the log, so tests call this once and drop the result to clear
  // what their setup logged.
  std::vector<HeadlessLog::Line> logLines() { return services.log()->take(); }
  // Which of the tile's three icons show, as "lock", "gift", "check" or "" (none or several).
  std::string iconOf(int day) {
    // Day indexes start at 0 but tile names at 1: index 0 is Day1, index 6 is Day7.
    const std::string tile = "Canvas/RewardPanel/Day" + std::to_string(day + 1) + "/";
    std::string shownIcon;
    int count = 0;
    for (const char* icon : {"Lock", "Gift", "Check"})
      if (object(tile + icon).activeSelf()) {
        ++count;
        shownIcon = icon;
      }
    // Two icons showing at once is as wrong as none, so both give "" and fail a comparison with an
    // icon name.
    return count == 1 ? shownIcon : "";
  }
};

TEST_F(DailyRewardManagerTest, AFreshInstallOpensOnDayOneAndAClaimPaysTenStoresTheDateAndThenDayTwo) {
  manager().OpenDailyReward();
  EXPECT_TRUE(shown("Canvas/RewardPanel"));
  EXPECT_EQ(iconOf(0), "Gift");
  Run(0.5);  // the opening ends

  // The answer is queued before the press, because the press sends the request. It arrives on the
  // next frame, which leaves a moment to see the check in flight.
  http().answerStatus(200, kNoon22);
  object("Canvas/RewardPanel/GetReward").GetComponent<platform::Button>()->Press();
  EXPECT_TRUE(manager().checkingServerTime);
  EXPECT_FALSE(claimPressable());
  engine.RunFrames(1);  // the answer comes

  // Coins, the date and the next day's index are committed together at the grant; the
  // calendar on screen moves on when the celebration ends.
  EXPECT_EQ(emtiyazmanager::emtiyaz, 30);
  using Entry = platform::Prefs::Entry;
  EXPECT_THAT(services.prefs()->SavedEntries(),
              ::testing::IsSupersetOf({Entry{"myEmtiyaz", 30}, Entry{DailyRewardManager::LAST_CLAIM_DATE_KEY, "2026-12-22"},
                                       Entry{DailyRewardManager::CURRENT_DAY_KEY, 1}}));
  // The stored day is already 1 while the field stays 0, so the open panel keeps showing the tile
  // being celebrated.
  EXPECT_EQ(manager().currentDay, 0);
  EXPECT_EQ(iconOf(0), "Gift");
  EXPECT_FALSE(manager().checkingServerTime);
  // The check is over, but the button has to stay off until the celebration ends.
  EXPECT_FALSE(claimPressable());
  Run(1.5);
  EXPECT_EQ(storedDay(), 1);
  EXPECT_EQ(manager().currentDay, 1);
  EXPECT_FALSE(shown("Canvas/RewardPanel"));

  ASSERT_EQ(http().requests().size(), 1u);
  EXPECT_EQ(http().requests()[0].url, manager().timeServerUrl);
  EXPECT_EQ(http().requests()[0].timeoutSeconds, 10);
  EXPECT_EQ(http().requests()[0].header, "Date");
}

// The grant saves the next day's index together with the coins. If that waited for the end of the
// celebration, a player who quit early would be paid the first day twice.
TEST_F(DailyRewardManagerTest, QuittingDuringTheCelebrationStillMovesTheCalendarOn) {
  http().answerStatus(200, kNoon22);
  manager().ClaimReward();
  Run(0.3);  // the celebration runs; the game is killed before it ends
  // This is a copy of the saved entries, so it outlives the scene and the store replaced below.
  const auto kept = services.prefs()->SavedEntries();
  TearDown();
  // Without the reset the balance would survive in memory, and the test would not show that the
  // new run starts from the saved entries.
  platform::ClassValues::instance().ResetAll();
  auto next = std::make_unique<platform::HeadlessPrefs>();  // the next run finds what was saved
  // Just integers and strings are carried over; std::get throws if an entry holds another type, so
  // a new kind of stored value needs its own branch.
  for (const auto& [key, value] : kept)
    std::holds_alternative<std::int32_t>(value) ? next->SetInt(key, std::get<std::int32_t>(value))
                                                : next->SetString(key, std::get<std::string>(value));
  // The store has to be in place before BuildScene, since the new manager takes its day from it.
  services.bundle().prefs = std::move(next);
  EXPECT_EQ(prefs().GetInt("myEmtiyaz", 0), 30);
  BuildScene();
  // The next reward date pays the calendar's second day, not its first again.
  EXPECT_EQ(manager().currentDay, 1);
  EXPECT_EQ(ClaimWith(HttpDate(kDec22 + std::chrono::days{1}, 10, 0)), 15);
  EXPECT_EQ(storedDay(), 2);
}

TEST_F(DailyRewardManagerTest, SevenConsecutiveRewardDatesPayTheWholeCalendarAndThenStartAgain) {
  // The eighth claim pays 10 again: after index 6 the calendar goes back to 0, as `dayAfter`
  // shows.
  const int paid[] = {10, 15, 20, 25, 30, 40, 60, 10};
  const int dayAfter[] = {1, 2, 3, 4, 5, 6, 0, 1};
  // Odd steps use the evening before. For k=1 the answer is 22 December 21:15 UTC, which is 00:45
  // on the 23rd at UTC+03:30, so the dates stay consecutive.
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    // Late in the UTC evening of the day before is already the next reward date.
    const std::string date = k % 2 ? HttpDate(kDec22 + std::chrono::days{k - 1}, 21, 15) : HttpDate(kDec22 + std::chrono::days{k}, 9, 0);
    EXPECT_EQ(ClaimWith(date), paid[k]);
    EXPECT_EQ(storedDay(), dayAfter[k]);
  }
  // The last step, k=7, answers 28 December 21:15 UTC, which is already the 29th.
  EXPECT_EQ(lastClaim(), "2026-12-29");
  EXPECT_EQ(emtiyazmanager::emtiyaz, 20 + 10 + 15 + 20 + 25 + 30 + 40 + 60 + 10);
}

// The gap between reward dates decides: one day, as from the 22nd to the 23rd, goes on, while two
// days, as from the 24th to the 26th, start again at 10 coins.
TEST_F(DailyRewardManagerTest, AClaimTwoOrMoreRewardDatesAfterTheLastStartsAgainAtDayOneAndGoesOn) {
  EXPECT_EQ(ClaimWith(HttpDate(kDec22, 10, 0)), 10);
  EXPECT_EQ(ClaimWith(HttpDate(kDec22 + std::chrono::days{1}, 10, 0)), 15);
  EXPECT_EQ(ClaimWith(HttpDate(kDec22 + std::chrono::days{2}, 10, 0)), 20);
  // One reward date missed.
  EXPECT_EQ(ClaimWith(HttpDate(kDec22 + std::chrono::days{4}, 10, 0)), 10);
  EXPECT_EQ(ClaimWith(HttpDate(kDec22 + std::chrono::days{5}, 10, 0)), 15);
  EXPECT_EQ(storedDay(), 2);
  // Many missed, across a year's end.
  EXPECT_EQ(ClaimWith(HttpDate(UtcDay(2027, 3, 1), 10, 0)), 10);
}

TEST_F(DailyRewardManagerTest, TheRewardDateTurnsAtTwentyThirtyUtc) {
  struct Case {
    std::string date;
    const char* rewardDate;
  };
  // The zone is UTC+03:30, so 20:30 UTC is its midnight. 20:29:59 still belongs to the 22nd, one
  // second later is the 23rd, and 21:00 on 31 December is 00:30 in the new year.
  const Case cases[] = {
      {"Tue, 22 Dec 2026 20:29:00 GMT", "2026-12-22"},
      {"Tue, 22 Dec 2026 20:29:59 GMT", "2026-12-22"},
      {"Tue, 22 Dec 2026 20:30:00 GMT", "2026-12-23"},
      {"Wed, 23 Dec 2026 00:00:00 +0330", "2026-12-23"},  // the same instant, given in the zone
      {"Thu, 31 Dec 2026 21:00:00 GMT", "2027-01-01"},
      {"Tue, 22 Dec 2026 10:00:00", "2026-12-22"},  // no zone: UTC
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    // Several cases share a reward date and would be turned away as repeats if the last claim
    // stayed stored.
    prefs().DeleteKey(DailyRewardManager::LAST_CLAIM_DATE_KEY);
    // The calendar moves on from case to case, so the amount differs; here it matters just that
    // the claim paid.
    EXPECT_GT(ClaimWith(c.date), 0);
    EXPECT_EQ(lastClaim(), c.rewardDate);
  }
}

TEST_F(DailyRewardManagerTest, ASecondClaimOnTheSameRewardDateShowsNotRewardTimeAndPaysNothingWhateverTheDeviceClock) {
  // 00:05 and 20:29 UTC are 03:35 and 23:59 at UTC+03:30, nearly the two ends of one reward date.
  ASSERT_EQ(ClaimWith(HttpDate(kDec22, 0, 5)), 10);
  SetDeviceClock("2027-02-01 08:00:00");  // the player moved the clock on
  const auto before = prefs().Entries();
  http().answerStatus(200, HttpDate(kDec22, 20, 29));
  manager().ClaimReward();
  engine.RunFrames(1);
  EXPECT_TRUE(shown("Canvas/NotRewardTime"));
  EXPECT_FALSE(shown("Canvas/NoInternet"));
  EXPECT_EQ(emtiyazmanager::emtiyaz, 30);
  // Comparing every entry shows that neither the date, the day nor the coins were rewritten.
  EXPECT_EQ(prefs().Entries(), before);
  EXPECT_TRUE(claimPressable());
  EXPECT_FALSE(manager().checkingServerTime);
  EXPECT_FALSE(manager().isAnimating);
}

TEST_F(DailyRewardManagerTest, EveryFailedTimeCheckShowsNoInternetStoresNothingAndEnablesTheButtonAgain) {
  // A paid claim first gives the failures something to damage: a balance of 30, day index 1 and a
  // stored date.
  ASSERT_EQ(ClaimWith(HttpDate(kDec22, 10, 0)), 10);
  struct Case {
    const char* what;
    int status;  // 0: the connection is refused
    std::string date;
  };
  // This date would pay, so the 500 and 404 cases pass just when the status is checked before the
  // Date header is used.
  const std::string tomorrow = HttpDate(kDec22 + std::chrono::days{1}, 10, 0);
  // 23 December 2026 is a Wednesday, so the last case is well formed and wrong in its weekday
  // alone.
  const Case cases[] = {
      {"refused", 0, ""},
      {"server error with a good Date", 500, tomorrow},
      {"not found with a good Date", 404, tomorrow},
      {"no Date", 200, ""},
      {"a Date that does not parse", 200, "tomorrow at noon"},
      {"a Date with an hour of 25", 200, "Wed, 23 Dec 2026 25:00:00 GMT"},
      {"a Date with the wrong weekday", 200, "Mon, 23 Dec 2026 10:00:00 GMT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Otherwise the message left by the previous case would satisfy the check for this one.
    manager().HideMessages();
    const auto before = prefs().Entries();
    if (c.status == 0) http().answerRefuse();
    else http().answerStatus(c.status, c.date);
    manager().ClaimReward();
    EXPECT_FALSE(claimPressable());
    engine.RunFrames(1);
    EXPECT_TRUE(shown("Canvas/NoInternet"));
    EXPECT_FALSE(shown("Canvas/NotRewardTime"));
    EXPECT_EQ(prefs().Entries(), before);
    EXPECT_EQ(emtiyazmanager::emtiyaz, 30);
    EXPECT_EQ(manager().currentDay, 1);
    EXPECT_TRUE(claimPressable());
    EXPECT_FALSE(manager().checkingServerTime);
  }
  // After all that, a good answer still pays the next day.
  EXPECT_EQ(ClaimWith(tomorrow), 15);
}

TEST_F(DailyRewardManagerTest, ATimeSourceThatNeverAnswersFailsAfterTenSeconds) {
  http().answerHang();
  manager().ClaimReward();
  // The limit is ten seconds. Checking at 9.9 and again at 10.1 leaves room for the frame in which
  // the time runs out.
  Run(9.9);
  EXPECT_TRUE(manager().checkingServerTime);
  EXPECT_FALSE(shown("Canvas/NoInternet"));
  EXPECT_FALSE(claimPressable());
  Run(0.2);
  EXPECT_TRUE(shown("Canvas/NoInternet"));
  EXPECT_FALSE(manager().checkingServerTime);
  EXPECT_TRUE(claimPressable());
  // No key at all, rather than an unchanged one, as nothing was claimed in this test.
  EXPECT_FALSE(prefs().HasKey(DailyRewardManager::LAST_CLAIM_DATE_KEY));
  EXPECT_EQ(emtiyazmanager::emtiyaz, 20);
}

// The second queued answer is dated a day later and would pay 15 more. A claim that wrongly got
// through would therefore show in the balance as well as in the request count.
TEST_F(DailyRewardManagerTest, AClaimWhileACheckIsInFlightOrTheCelebrationRunsIsIgnored) {
  http().answerStatus(200, kNoon22);
  http().answerStatus(200, HttpDate(kDec22 + std::chrono::days{1}, 10, 0));
  manager().ClaimReward();
  manager().ClaimReward();
  EXPECT_EQ(http().requests().size(), 1u);
  engine.RunFrames(1);
  EXPECT_EQ(emtiyazmanager::emtiyaz, 30);
  Run(0.3);  // celebrating
  // If the celebration were already over, the claim below would prove nothing, so the test stops
  // here instead.
  ASSERT_TRUE(manager().isAnimating);
  manager().ClaimReward();
  Run(2);
  EXPECT_EQ(http().requests().size(), 1u);
  EXPECT_EQ(emtiyazmanager::emtiyaz, 30);
  EXPECT_EQ(storedDay(), 1);
}

TEST_F(DailyRewardManagerTest, AClaimWhileThePanelOpensIsIgnored) {
  manager().OpenRewardPanel();
  // 0.2 seconds is still inside the opening; the 0.3 below completes the half second after which a
  // claim is accepted.
  Run(0.2);
  manager().ClaimReward();
  // The early claim must not even send a request, as its answer could pay later.
  EXPECT_THAT(http().requests(), IsEmpty());
  Run(0.3);
  http().answerStatus(200, kNoon22);
  manager().ClaimReward();
  EXPECT_EQ(http().requests().size(), 1u);
}

// OpenDailyReward compares the last claim with the device's date, without asking the time source.
// OpenRewardPanel skips that test, and the claim itself is still dated by the time source.
TEST_F(DailyRewardManagerTest, OpenDailyRewardStaysShutOnTheDeviceDateOfTheLastClaimWhileOpenRewardPanelOpensAnyway) {
  prefs().SetString(DailyRewardManager::LAST_CLAIM_DATE_KEY, "2026-12-22");
  manager().OpenDailyReward();
  Run(0.5);
  EXPECT_FALSE(shown("Canvas/RewardPanel"));
  manager().OpenRewardPanel();
  EXPECT_TRUE(shown("Canvas/RewardPanel"));
  Run(0.5);
  manager().CloseRewardPanel();
  Run(0.5);
  // The next device day it opens when due.
  SetDeviceClock("2026-12-23 00:00:01");
  manager().OpenDailyReward();
  EXPECT_TRUE(shown("Canvas/RewardPanel"));
}

TEST_F(DailyRewardManagerTest, OpeningWhenDueStartsAgainAtDayOneOnlyAfterMoreThanOneMissedDay) {
  struct Case {
    const char* lastClaim;
    std::int32_t day;  // the day the calendar then shows and stores
  };
  // The device's date is 2026-12-22.
  const Case cases[] = {
      {"2026-12-21", 4},  // yesterday: keeps the day
      {"2026-12-20", 0},  // two days ago
      {"2025-12-22", 0},  // a year ago
      {"2026-12-25", 4},  // "in the future": a clock set back keeps the day
      {"22/12/2026", 4},  // no exact date: the rule is skipped
      {"2026-2-20", 4},
  };
  // The day starts at index 4 so that a restart to 0 is visible. "2026-12-21" is one day back and
  // keeps it, "2026-12-20" is two and restarts. "2026-2-20" would restart too if it were read, but
  // a month without its leading zero is no exact date.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastClaim);
    prefs().SetInt(DailyRewardManager::CURRENT_DAY_KEY, 4);
    prefs().SetString(DailyRewardManager::LAST_CLAIM_DATE_KEY, c.lastClaim);
    manager().OpenDailyReward();
    EXPECT_TRUE(shown("Canvas/RewardPanel"));
    EXPECT_EQ(manager().currentDay, c.day);
    EXPECT_EQ(storedDay(), c.day);
    EXPECT_EQ(iconOf(c.day), "Gift");
    // The panel has to finish opening and then closing, so that the next case sees a real opening
    // rather than one left over.
    Run(0.5);
    manager().CloseRewardPanel();
    Run(0.5);
  }
}

TEST_F(DailyRewardManagerTest, TestModeDatesTheClaimByTheDeviceUtcClockWithoutTheNetwork) {
  manager().testMode = true;
  SetDeviceClock("2026-12-22 21:00:00");  // 00:30 on the 23rd at UTC+03:30
  manager().ClaimReward();
  // No frame has run since the call: in test mode the grant happens inside ClaimReward, with no
  // answer to wait for.
  EXPECT_EQ(emtiyazmanager::emtiyaz, 30);
  EXPECT_EQ(lastClaim(), "2026-12-23");
  EXPECT_THAT(http().requests(), IsEmpty());
  // Lets the celebration end first, so the second claim is turned away for its date and not
  // because an animation runs.
  Run(1.5);
  // The same reward date again: nothing, and the button stays off.
  manager().ClaimReward();
  EXPECT_EQ(emtiyazmanager::emtiyaz, 30);
  EXPECT_FALSE(claimPressable());
  EXPECT_FALSE(shown("Canvas/NotRewardTime"));
}

TEST_F(DailyRewardManagerTest, SetTestDayTakesOnlyOneToSevenAndThenClearsTheLastClaim) {
  prefs().SetString(DailyRewardManager::LAST_CLAIM_DATE_KEY, "2026-12-21");
  prefs().SetInt(DailyRewardManager::CURRENT_DAY_KEY, 2);
  // The field and the store are set alike, so a refused day can be checked against both.
  manager().currentDay = 2;
  logLines();
  // 0 and 8 are the nearest values outside the range. Each logs the warning that the test day must
  // be between 1 and 7 and changes nothing.
  for (int day : {0, 8, -1}) {
    SCOPED_TRACE(day);
    const auto before = prefs().Entries();
    manager().SetTestDay(day);
    EXPECT_THAT(logLines(), ElementsAre(HeadlessLog::Line{LogLevel::Warning, "روز تست باید بین 1 تا 7 باشد."}));
    EXPECT_EQ(prefs().Entries(), before);
    EXPECT_EQ(manager().currentDay, 2);
  }
  manager().SetTestDay(7);
  EXPECT_THAT(logLines(), ElementsAre(HeadlessLog::Line{LogLevel::Info, "روز تست روی روز 7 قرار گرفت."}));
  EXPECT_EQ(manager().currentDay, 6);
  EXPECT_EQ(storedDay(), 6);
  EXPECT_FALSE(prefs().HasKey(DailyRewardManager::LAST_CLAIM_DATE_KEY));
  EXPECT_EQ(iconOf(6), "Gift");
  // Tiles before the current day show as claimed, even though these days were set and never paid.
  EXPECT_EQ(iconOf(5), "Check");
  // A cleared claim date lets the same reward date pay again, the seventh day's coins.
  EXPECT_EQ(ClaimWith(kNoon22), 60);
  // Day 7 is index 6, the end of the calendar, so the next stored day is 0.
  EXPECT_EQ(storedDay(), 0);
}

TEST_F(DailyRewardManagerTest, TestNextAndPreviousDayWrapAroundTheWeek) {
  manager().SetTestDay(7);
  logLines();
  struct Step {
    // A pointer to member lets one loop drive both directions.
    void (DailyRewardManager::*move)();
    std::int32_t day;
    const char* log;
  };
  const Step steps[] = {
      {&DailyRewardManager::TestNextDay, 0, "روز تست فعلی: 1"},
      {&DailyRewardManager::TestNextDay, 1, "روز تست فعلی: 2"},
      {&DailyRewardManager::TestPreviousDay, 0, "روز تست فعلی: 1"},
      {&DailyRewardManager::TestPreviousDay, 6, "روز تست فعلی: 7"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.log);
    // The step before removed the date, so it is put back to show that this step clears it too.
    prefs().SetString(DailyRewardManager::LAST_CLAIM_DATE_KEY, "2026-12-22");
    (manager().*s.move)();
    EXPECT_EQ(manager().currentDay, s.day);
    EXPECT_EQ(storedDay(), s.day);
    EXPECT_FALSE(prefs().HasKey(DailyRewardManager::LAST_CLAIM_DATE_KEY));
    EXPECT_EQ(iconOf(s.day), "Gift");
    EXPECT_THAT(logLines(), ElementsAre(HeadlessLog::Line{LogLevel::Info, s.log}));
  }
  // A day the scene set to the very limits still wraps, without overflowing.
  manager().currentDay = std::numeric_limits<std::int32_t>::max();
  // This is no plain remainder: 2147483647 leaves 1 when divided by 7, so stepping by remainder
  // would store 2. A day past the week steps on to 0 instead.
  manager().TestNextDay();
  EXPECT_EQ(storedDay(), 0);
  manager().currentDay = std::numeric_limits<std::int32_t>::min();
  manager().TestPreviousDay();
  // In the same way a day below the week steps back to 6, the last index.
  EXPECT_EQ(storedDay(), 6);
}

TEST_F(DailyRewardManagerTest, BothResetsForgetTheCalendarAndLogTheirOwnLine) {
  struct Case {
    void (DailyRewardManager::*reset)();
    const char* log;
  };
  const Case cases[] = {
      {&DailyRewardManager::ResetDailyReward, "Daily Reward Reset شد. روز فعلی = روز 1"},
      {&DailyRewardManager::TestResetDailyReward, "Daily Reward Reset شد - روز 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    manager().SetTestDay(5);
    // Written after SetTestDay, which clears the claim date; in the other order the reset would
    // have no date to remove.
    prefs().SetString(DailyRewardManager::LAST_CLAIM_DATE_KEY, "2026-12-22");
    logLines();
    (manager().*c.reset)();
    EXPECT_EQ(manager().currentDay, 0);
    // The key is gone, not set to 0, so the store looks like a fresh install.
    EXPECT_FALSE(prefs().HasKey(DailyRewardManager::CURRENT_DAY_KEY));
    EXPECT_FALSE(prefs().HasKey(DailyRewardManager::LAST_CLAIM_DATE_KEY));
    EXPECT_EQ(iconOf(0), "Gift");
    EXPECT_THAT(logLines(), ElementsAre(HeadlessLog::Line{LogLevel::Info, c.log}));
  }
}

class DailyRewardManagerStartTest : public DailyRewardManagerTest {
 protected:
  // Left empty so that no scene exists yet; each test picks the stored day first and then calls
  // Start.
  void SetUp() override {}
  void Start(std::int32_t storedDay) {
    platform::ClassValues::instance().ResetAll();
    SetDeviceClock("2026-12-22 12:00:00");
    // The manager reads the stored day as the scene starts, so a value written after BuildScene
    // would come too late.
    prefs().SetInt(DailyRewardManager::CURRENT_DAY_KEY, storedDay);
    BuildScene();
  }
};

TEST_F(DailyRewardManagerStartTest, AStoredDayOutsideTheWeekReadsAsDayOne) {
  // 7 is the first value past the last index, 6, and -1 the first below 0.
  for (std::int32_t stored : {7, -1, 1000}) {
    SCOPED_TRACE(stored);
    Start(stored);
    EXPECT_EQ(manager().currentDay, 0);
    EXPECT_EQ(ClaimWith(kNoon22), 10);
    EXPECT_EQ(storedDay(), 1);
    TearDown();
    // The store outlives TearDown, so the next round's claim on the same date would be turned away
    // if this key stayed.
    prefs().DeleteKey(DailyRewardManager::LAST_CLAIM_DATE_KEY);
  }
  Start(3);
  EXPECT_EQ(manager().currentDay, 3);
  EXPECT_FALSE(shown("Canvas/RewardPanel"));  // the start opens nothing
}

TEST_F(DailyRewardManagerTest, ARewardsArrayShorterThanTheCurrentDayPaysItsFirstEntry) {
  manager().rewards = {5, 7};
  // Day 4 is index 3, past the two entries. The claim falls back to index 0, pays 5 and stores 1
  // as the next day, not 4.
  manager().SetTestDay(4);
  EXPECT_EQ(ClaimWith(kNoon22), 5);
  // The day still moves on by the calendar, not by the array.
  EXPECT_EQ(storedDay(), 1);
}

TEST_F(DailyRewardManagerTest, AnEmptyRewardsArrayPaysNothingAndBreaksNothing) {
  manager().rewards.clear();
  // A claim worth nothing still counts: the date is stored and the day moves on, so it cannot be
  // repeated on that reward date.
  EXPECT_EQ(ClaimWith(kNoon22), 0);
  EXPECT_EQ(lastClaim(), "2026-12-22");
  EXPECT_EQ(storedDay(), 1);
}

// Each check builds a new manager, because the address is taken from the environment at
// construction. The environment is shared by the whole process, so the variable is removed again
// at the end.
TEST_F(DailyRewardManagerTest, ANewManagerTakesTheTimeSourceFromTheEnvironmentOrTheHttpsDefault) {
  ::unsetenv(RewardSettings::kTimeServerUrlVariable);
  EXPECT_EQ(DailyRewardManager().timeServerUrl, RewardSettings::kDefaultTimeServerUrl);
  // Searching backwards from position 0 can match just at the very start, so a result of 0 means
  // the address begins with https.
  EXPECT_EQ(std::string(RewardSettings::kDefaultTimeServerUrl).rfind("https://", 0), 0u);
  ::setenv(RewardSettings::kTimeServerUrlVariable, "http://127.0.0.1:8123/", 1);
  EXPECT_EQ(DailyRewardManager().timeServerUrl, "http://127.0.0.1:8123/");
  ::setenv(RewardSettings::kTimeServerUrlVariable, "", 1);
  // A variable that is set but empty counts as not set.
  EXPECT_EQ(DailyRewardManager().timeServerUrl, RewardSettings::kDefaultTimeServerUrl);
  ::unsetenv(RewardSettings::kTimeServerUrlVariable);
}

}  // namespace
}  // namespace kalameh::test
