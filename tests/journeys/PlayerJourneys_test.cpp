// The game as a player meets it, end to end through the real binary: a first session
// from the menu to two solved levels and the mission panel, a proverb session with a
// hint and a reveal, the day's missions done across the categories and claimed, the
// daily reward over two days, a rewarded video, a locked level, and a restart between
// steps that loses nothing. Every answer typed is the one the shipped content gives.

#include <gtest/gtest.h>

#include <set>

#include "journeys/Journey.h"
#include "journeys/ShippedLevels.h"

namespace kalameh::test {
namespace {

using nlohmann::json;
using namespace step;

const std::string kWin = "Canvas/WinLayer/WinPanel/Card/";
const std::string kMissions = "Canvas/Missions/Panel/Card/";
const std::string kCalendar = "Canvas/Calendar/Panel/Card/";
const std::string kFirstCell = "Canvas/Grid/Shake/Row0/Cell (1)";

// The day's mission descriptions as the panel shows them.
const std::string kTwoPictureLevels = "۲ مرحله تصویر به تصویر حل کن";
const std::string kOneCombinedLevel = "۱ مرحله تصاویر ترکیبی حل کن";
const std::string kOneProverb = "۱ مرحله ضرب المثل حل کن";
const std::string kOneVideo = "۱ ویدیو ببین";
const std::string kOnePictureLevel = "۱ مرحله تصویر به تصویر حل کن";

// A stale mission date with this stored day makes the next day check move to the day after.
std::string MissionDayAfter(int day) {
  return "pref DailyMission_Date string 20000101\npref DailyMission_Day int " + std::to_string(day) + "\n";
}

std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// The run went through every command and printed every dump, and nothing the player
// did logged an error.
void Ran(const Journey& j, std::size_t dumps) {
  ASSERT_EQ(j.exitCode, 0) << j.err;
  ASSERT_EQ(j.dumps.size(), dumps) << j.err;
  EXPECT_EQ(j.Errors(), "");
}

TEST(PlayerJourneyTest, ANewPlayersFirstSessionSolvesTwoLevelsAndSeesTheMissionDone) {
  const std::vector<ShippedLevel> levels = ShippedLevels::Pictures();
  ASSERT_GE(levels.size(), 2u);
  const ShippedLevel& first = levels[0];
  const ShippedLevel& second = levels[1];
  const std::vector<std::string> letters = first.LetterList();
  const std::string wrong = first.WrongFirstLetter();
  std::string rest;
  for (std::size_t i = 1; i < letters.size(); ++i) rest += letters[i];

  const Journey j = Play(MenuIn() + Dump() +                                 // 0 the menu
                         OpenCategory("Word") + Dump() +                     // 1 the level page
                         OpenLevel(1) + Dump() +                             // 2 the first level
                         Type(wrong + rest) + "wait 0.5\n" + Dump() +        // 3 a wrong try
                         Tap(kFirstCell) + Dump() +                          // 4 its wrong cell emptied
                         Type(letters.front()) + WinShown() + Dump() +       // 5 right: the win panel
                         Next() + Dump() +                                   // 6 the second level
                         Type(second.Letters()) + WinShown() + Dump() +      // 7 won too
                         Next() + Home() + Dump() +                          // 8 back on the menu
                         OpenMissions() + Dump());                           // 9 the mission panel
  ASSERT_NO_FATAL_FAILURE(Ran(j, 10));
  const auto& d = j.dumps;

  // A new player: 20 coins, no progress, the menu's buttons ready.
  EXPECT_EQ(d[0]["scene"], "start");
  EXPECT_EQ(TextOf(d[0], "Canvas/Coins/Amount"), "20");
  EXPECT_TRUE(Pref(d[0], "level").is_null());
  EXPECT_TRUE(Pressable(d[0], "Canvas/Word"));

  // The first page: level 1 open, level 2 locked.
  EXPECT_EQ(d[1]["scene"], "level");
  EXPECT_EQ(PictureOf(d[1], "Canvas/Pages/Page 1/Level 1"), "🟦");
  EXPECT_TRUE(Pressable(d[1], "Canvas/Pages/Page 1/Level 1"));
  EXPECT_EQ(PictureOf(d[1], "Canvas/Pages/Page 1/Level 2"), "🔒");
  EXPECT_FALSE(Pressable(d[1], "Canvas/Pages/Page 1/Level 2"));

  // The first level: its picture, one empty cell per letter, its fourteen keys.
  EXPECT_EQ(d[2]["scene"], "game");
  EXPECT_EQ(TextOf(d[2], "Canvas/Caption"), "مرحله ۱");
  EXPECT_EQ(PictureOf(d[2], "Canvas/Question"), first.picture);
  EXPECT_EQ(d[2]["components"]["gamemaneger"]["Answer"], json(first.answer));
  EXPECT_EQ(d[2]["components"]["gamemaneger"]["NumChar"], static_cast<int>(letters.size()));
  EXPECT_EQ(TextOf(d[2], kFirstCell + "/Letter"), "");
  EXPECT_EQ(ShownKeyLetters(d[2]), Sorted(Utf8Letters(first.keys)));

  // The wrong try: every cell full, the wrong buzz, nothing paid or saved.
  const json& tried = d[3]["components"]["gamemaneger"];
  EXPECT_EQ(tried["CurrenState"], "InGame");
  EXPECT_EQ(tried["num"], static_cast<int>(letters.size()));
  EXPECT_EQ(TextOf(d[3], kFirstCell + "/Letter"), wrong);
  EXPECT_GE(Count(d[3]["audio"], "wrong"), 1);
  EXPECT_EQ(Coins(d[3]), 20);
  EXPECT_TRUE(Pref(d[3], "level").is_null());

  // A tap on the wrong cell gives its letter back to the keys.
  EXPECT_EQ(TextOf(d[4], kFirstCell + "/Letter"), "");
  EXPECT_EQ(d[4]["components"]["gamemaneger"]["num"], static_cast<int>(letters.size()) - 1);
  EXPECT_EQ(Count(d[4]["audio"], "clean"), 1);

  // Put right: the win panel shows the answer; 5 coins, the progress and the day's
  // mission are saved.
  EXPECT_EQ(d[5]["components"]["gamemaneger"]["CurrenState"], "WinGame");
  EXPECT_TRUE(Shown(d[5], kWin + "AnswerText"));
  EXPECT_EQ(TextOf(d[5], kWin + "AnswerText"), first.display);
  EXPECT_EQ(PictureOf(d[5], kWin + "Answer/Picture"), first.picture);
  EXPECT_TRUE(Pressable(d[5], kWin + "Next"));
  EXPECT_EQ(Coins(d[5]), 25);
  EXPECT_EQ(Pref(d[5], "myEmtiyaz"), 25);
  EXPECT_EQ(Pref(d[5], "level"), 1);
  EXPECT_EQ(Pref(d[5], "DailyMission_1_Count"), 1);
  EXPECT_EQ(Pref(d[5], "DailyMission_1_Complete"), 0);

  // Next: the panel closes and the second level stands in its place.
  EXPECT_FALSE(Shown(d[6], kWin + "AnswerText"));
  EXPECT_EQ(TextOf(d[6], "Canvas/Caption"), "مرحله ۲");
  EXPECT_EQ(PictureOf(d[6], "Canvas/Question"), second.picture);
  EXPECT_EQ(ShownKeyLetters(d[6]), Sorted(Utf8Letters(second.keys)));

  EXPECT_EQ(Coins(d[7]), 30);
  EXPECT_EQ(Pref(d[7], "level"), 2);
  EXPECT_EQ(Pref(d[7], "DailyMission_1_Count"), 2);
  EXPECT_EQ(Pref(d[7], "DailyMission_1_Complete"), 1);

  // Home again with the new balance; the panel shows the first mission done, the second
  // (a combined level) still open, so nothing to claim yet.
  EXPECT_EQ(d[8]["scene"], "start");
  EXPECT_EQ(TextOf(d[8], "Canvas/Coins/Amount"), "30");
  EXPECT_EQ(TextOf(d[9], kMissions + "Mission 1/Text"), kTwoPictureLevels);
  EXPECT_EQ(PictureOf(d[9], kMissions + "Mission 1/Status"), "✅");
  EXPECT_EQ(TextOf(d[9], kMissions + "Mission 2/Text"), kOneCombinedLevel);
  EXPECT_EQ(PictureOf(d[9], kMissions + "Mission 2/Status"), "⚪");
  EXPECT_FALSE(Pressable(d[9], kMissions + "Claim"));
}

// The path of the answer cell holding global letter index id.
std::string CellPath(const json& dump, int id) {
  for (const auto& o : dump["objects"])
    if (o.contains("id") && o["id"] == id && o["path"].get<std::string>().rfind("Canvas/Grid/", 0) == 0)
      return o["path"];
  return "<no cell " + std::to_string(id) + ">";
}

TEST(PlayerJourneyTest, AProverbSessionSolvesOneWithAHintAndRevealsTheNext) {
  const std::vector<ShippedLevel> proverbs = ShippedLevels::Proverbs();
  ASSERT_GE(proverbs.size(), 3u);
  const std::vector<std::string> letters = proverbs[0].LetterList();
  std::string allButLast;
  for (std::size_t i = 0; i + 1 < letters.size(); ++i) allButLast += letters[i];

  // A player with 100 coins. Whichever cell the hint locks, typing the last letter then
  // fills what is left, so the grid ends right either way.
  const Journey j = Play("pref myEmtiyaz int 100\n" + MenuIn() + OpenCategory("Proverb") + OpenLevel(1) + Dump() +
                         Type(allButLast) + Tap("Canvas/Hint") + Dump() +                   // 1 the hint
                         Type(letters.back()) + WinShown() + Dump() +                      // 2 solved
                         Next() + Dump() +                                                 // 3 the second
                         Tap("Canvas/Reveal") + WinShown() + Dump() +                      // 4 revealed
                         Tap("Canvas/Reveal") + Dump() +                                   // 5 out of reach
                         Next() + Dump());                                                 // 6 the third
  ASSERT_NO_FATAL_FAILURE(Ran(j, 7));
  const auto& d = j.dumps;

  EXPECT_EQ(d[0]["scene"], "game3");
  EXPECT_EQ(TextOf(d[0], "Canvas/Caption"), "مرحله ۱");
  EXPECT_EQ(PictureOf(d[0], "Canvas/Question"), proverbs[0].picture);
  EXPECT_EQ(d[0]["components"]["gamemaneger3"]["NumChar"], static_cast<int>(letters.size()));
  // The keys can type the proverb: every letter of it is on a shown key, once per use.
  std::vector<std::string> keys = ShownKeyLetters(d[0]);
  for (const std::string& l : letters) {
    auto it = std::find(keys.begin(), keys.end(), l);
    ASSERT_NE(it, keys.end()) << "no key left for " << l;
    keys.erase(it);
  }

  // The hint: 10 coins, one cell locked on its right letter, which the player sees.
  const json& hinted = d[1]["components"]["gamemaneger3"];
  EXPECT_EQ(Coins(d[1]), 90);
  EXPECT_EQ(Count(d[1]["audio"], "hint"), 1);
  int locked = -1;
  for (std::size_t i = 0; i < hinted["helpLocked"].size(); ++i)
    if (hinted["helpLocked"][i] == true) {
      EXPECT_EQ(locked, -1) << "a second locked cell " << i;
      locked = static_cast<int>(i);
    }
  ASSERT_GE(locked, 0);
  EXPECT_EQ(hinted["GetAnswer"][locked], letters[static_cast<std::size_t>(locked)]);
  EXPECT_EQ(TextOf(d[1], CellPath(d[1], locked) + "/Letter"), letters[static_cast<std::size_t>(locked)]);
  EXPECT_FALSE(Pressable(d[1], CellPath(d[1], locked)));

  // Solved: 5 coins for a first solution, the progress and the completed list saved,
  // the proverb on the win panel.
  EXPECT_EQ(d[2]["components"]["gamemaneger3"]["CurrenState"], "WinGame");
  EXPECT_EQ(TextOf(d[2], kWin + "AnswerText"), proverbs[0].display);
  EXPECT_EQ(Coins(d[2]), 95);
  EXPECT_EQ(Pref(d[2], "myEmtiyaz"), 95);
  EXPECT_EQ(Pref(d[2], "level3"), 1);
  EXPECT_EQ(Pref(d[2], "Proverb_Completed_Levels"), "0");

  EXPECT_EQ(TextOf(d[3], "Canvas/Caption"), "مرحله ۲");
  EXPECT_EQ(PictureOf(d[3], "Canvas/Question"), proverbs[1].picture);
  EXPECT_EQ(d[3]["components"]["gamemaneger3"]["CurrenState"], "InGame");
  EXPECT_EQ(d[3]["components"]["gamemaneger3"]["num"], 0);
  EXPECT_FALSE(Shown(d[3], kWin + "AnswerText"));

  // The reveal: 60 coins, 5 back for the first solution, the whole proverb shown.
  EXPECT_EQ(d[4]["components"]["gamemaneger3"]["CurrenState"], "WinGame");
  EXPECT_EQ(TextOf(d[4], kWin + "AnswerText"), proverbs[1].display);
  EXPECT_EQ(PictureOf(d[4], kWin + "Answer/Picture"), proverbs[1].picture);
  EXPECT_EQ(Coins(d[4]), 40);
  EXPECT_EQ(Pref(d[4], "myEmtiyaz"), 40);
  EXPECT_EQ(Pref(d[4], "level3"), 2);
  EXPECT_EQ(Count(d[4]["audio"], "hint"), 1);
  // The panel's coins fly to the counter, each copy a path of its own.
  std::set<std::string> coins;
  int flying = 0;
  for (const auto& o : d[4]["objects"])
    if (o["path"].get<std::string>().rfind("Canvas/WinLayer/RewardCoin (", 0) == 0) {
      coins.insert(o["path"].get<std::string>());
      ++flying;
    }
  EXPECT_GE(flying, 1);
  EXPECT_EQ(static_cast<int>(coins.size()), flying);
  // A second press lands on the win panel's backdrop: nothing is charged again.
  EXPECT_EQ(Coins(d[5]), 40);
  EXPECT_EQ(Count(d[5]["audio"], "hint"), 0);

  EXPECT_EQ(TextOf(d[6], "Canvas/Caption"), "مرحله ۳");
  EXPECT_EQ(PictureOf(d[6], "Canvas/Question"), proverbs[2].picture);
  EXPECT_TRUE(Pressable(d[6], "Canvas/Reveal"));
}

TEST(PlayerJourneyTest, TheDaysMissionsAreDoneAcrossTheThreeCategoriesAndClaimedOnce) {
  // Day 11 of the cycle asks for two picture levels, one proverb and one combined level.
  const std::vector<ShippedLevel> pictures = ShippedLevels::Pictures(), combined = ShippedLevels::Combined(),
                                  proverbs = ShippedLevels::Proverbs();
  const Journey j = Play(MissionDayAfter(10) + MenuIn() + OpenMissions() + Dump() +            // 0 the day's list
                         Tap(kMissions + "Close") + "wait 0.5\n" +
                         OpenCategory("Word") + OpenLevel(1) + Type(pictures[0].Letters()) + WinShown() + Next() +
                         Type(pictures[1].Letters()) + WinShown() + Dump() +                    // 1 two pictures
                         Next() + Home() +
                         OpenCategory("Combined") + OpenLevel(1) + Type(combined[0].Letters()) + WinShown() +
                         Dump() +                                                                // 2 a combined one
                         Next() + Home() +
                         OpenCategory("Proverb") + OpenLevel(1) + Type(proverbs[0].Letters()) + WinShown() +
                         Dump() +                                                                // 3 a proverb
                         Next() + Home() + OpenMissions() + Dump() +                            // 4 all done
                         Tap(kMissions + "Claim") + "wait 3\n" + Dump() +                      // 5 claimed
                         Tap(kMissions + "Close") + "wait 0.5\n" + OpenMissions() +
                         Tap(kMissions + "Claim") + "wait 1\n" + Dump());                      // 6 only once
  ASSERT_NO_FATAL_FAILURE(Ran(j, 7));
  const auto& d = j.dumps;

  EXPECT_EQ(Pref(d[0], "DailyMission_Day"), 11);
  EXPECT_EQ(TextOf(d[0], kMissions + "Mission 1/Text"), kTwoPictureLevels);
  EXPECT_EQ(TextOf(d[0], kMissions + "Mission 2/Text"), kOneProverb);
  EXPECT_EQ(TextOf(d[0], kMissions + "Mission 3/Text"), kOneCombinedLevel);
  for (int m = 1; m <= 3; ++m)
    EXPECT_EQ(PictureOf(d[0], kMissions + "Mission " + std::to_string(m) + "/Status"), "⚪") << m;
  EXPECT_EQ(TextOf(d[0], kMissions + "Reward/Amount"), "30 سکه");
  EXPECT_FALSE(Pressable(d[0], kMissions + "Claim"));

  // Each category's win counts for its own mission.
  EXPECT_EQ(Pref(d[1], "DailyMission_1_Complete"), 1);
  EXPECT_EQ(Pref(d[1], "DailyMission_3_Complete"), 0);
  EXPECT_EQ(d[2]["scene"], "game2");
  EXPECT_EQ(Pref(d[2], "DailyMission_3_Complete"), 1);
  EXPECT_EQ(Pref(d[2], "DailyMission_2_Complete"), 0);
  EXPECT_EQ(d[3]["scene"], "game3");
  EXPECT_EQ(Pref(d[3], "DailyMission_2_Complete"), 1);

  // Four first solutions paid 5 each; every mission shows its check; the claim is open.
  EXPECT_EQ(TextOf(d[4], "Canvas/Coins/Amount"), "40");
  for (int m = 1; m <= 3; ++m)
    EXPECT_EQ(PictureOf(d[4], kMissions + "Mission " + std::to_string(m) + "/Status"), "✅") << m;
  EXPECT_TRUE(Pressable(d[4], kMissions + "Claim"));

  // The day's 30 coins, once: the counter shows them after the coin flight.
  EXPECT_EQ(Coins(d[5]), 70);
  EXPECT_EQ(Pref(d[5], "myEmtiyaz"), 70);
  EXPECT_EQ(Pref(d[5], "DailyMission_RewardClaimed"), 1);
  EXPECT_EQ(TextOf(d[5], "Canvas/Coins/Amount"), "70");
  EXPECT_FALSE(Pressable(d[6], kMissions + "Claim"));
  EXPECT_EQ(Coins(d[6]), 70);
}

TEST(PlayerJourneyTest, TheDailyRewardIsGrantedOncePerRewardDateAndAgainTheNextDay) {
  const Journey j = Play(MenuIn() + "http 200 Tue, 22 Dec 2026 20:29:00 GMT\n" + OpenCalendar() + Dump() +  // 0
                         Tap(kCalendar + "Claim") + "wait 3\n" + Dump() +                                // 1 day 1
                         // 22:30 in Tehran: still the same reward date.
                         "http 200 Tue, 22 Dec 2026 19:00:00 GMT\n" + OpenCalendar() + Dump() +           // 2
                         Tap(kCalendar + "Claim") + "wait 1\n" + Dump() +                                // 3 refused
                         "wait 4\n" + Tap(kCalendar + "Close") + "wait 0.5\n" +
                         "clock \"2026-12-23 12:00:00\"\n" + "http 200 Wed, 23 Dec 2026 08:30:00 GMT\n" +
                         OpenCalendar() + Dump() +                                                         // 4
                         Tap(kCalendar + "Claim") + "wait 3\n" + Dump());                                // 5 day 2
  ASSERT_NO_FATAL_FAILURE(Ran(j, 6));
  const auto& d = j.dumps;

  EXPECT_TRUE(Shown(d[0], kCalendar + "Day 1/Gift"));
  EXPECT_TRUE(Shown(d[0], kCalendar + "Day 2/Lock"));
  EXPECT_TRUE(Pressable(d[0], kCalendar + "Claim"));

  EXPECT_EQ(Coins(d[1]), 30);
  EXPECT_EQ(Pref(d[1], "DailyReward_LastClaimDate"), "2026-12-22");
  EXPECT_EQ(Pref(d[1], "DailyReward_CurrentDay"), 1);
  EXPECT_FALSE(Shown(d[1], kCalendar + "Claim"));  // closed by itself
  EXPECT_EQ(TextOf(d[1], "Canvas/Coins/Amount"), "30");

  // Same reward date: the calendar shows day 1 taken, and a claim is refused with the
  // "come back tomorrow" message.
  EXPECT_TRUE(Shown(d[2], kCalendar + "Day 1/Check"));
  EXPECT_TRUE(Shown(d[2], kCalendar + "Day 2/Gift"));
  EXPECT_TRUE(Shown(d[3], kCalendar + "NotRewardTime"));
  EXPECT_FALSE(Shown(d[3], kCalendar + "NoInternet"));
  EXPECT_EQ(Coins(d[3]), 30);
  EXPECT_EQ(Pref(d[3], "DailyReward_LastClaimDate"), "2026-12-22");
  EXPECT_EQ(Pref(d[3], "DailyReward_CurrentDay"), 1);

  // The next day: day 2's 15 coins.
  EXPECT_TRUE(Shown(d[4], kCalendar + "Day 2/Gift"));
  EXPECT_FALSE(Shown(d[4], kCalendar + "NotRewardTime"));
  EXPECT_EQ(TextOf(d[4], kCalendar + "Day 2/Coins"), "۱۵ سکه");
  EXPECT_EQ(Coins(d[5]), 45);
  EXPECT_EQ(Pref(d[5], "DailyReward_LastClaimDate"), "2026-12-23");
  EXPECT_EQ(Pref(d[5], "DailyReward_CurrentDay"), 2);
  EXPECT_EQ(TextOf(d[5], "Canvas/Coins/Amount"), "45");
}

TEST(PlayerJourneyTest, ARewardedVideoPaysOnlyWhenWatchedToTheEndAndCountsForTheDay) {
  // Day 3 of the cycle asks for one video first.
  const Journey j = Play(MissionDayAfter(2) + MenuIn() +
                         "ad request fill\nad show reward\n" + Tap("Canvas/FreeCoins") + "wait 1\n" + Dump() +  // 0
                         "ad request fill\nad show close\n" + Tap("Canvas/FreeCoins") + "wait 1\n" + Dump() +   // 1
                         "ad request empty\n" + Tap("Canvas/FreeCoins") + "wait 1\n" + Dump() +                  // 2
                         OpenCategory("Word") + OpenLevel(1) +
                         "ad request fill\nad show reward\n" + Tap("Canvas/FreeCoins") + "wait 1\n" + Dump() +  // 3
                         Home() + OpenMissions() + Dump());                                                       // 4
  ASSERT_NO_FATAL_FAILURE(Ran(j, 5));
  const auto& d = j.dumps;

  EXPECT_TRUE(HasAd(d[0], "requestRewarded")) << d[0]["ads"].dump();
  EXPECT_TRUE(HasAd(d[0], "showFullScreen")) << d[0]["ads"].dump();
  EXPECT_EQ(Coins(d[0]), 30);
  EXPECT_EQ(Pref(d[0], "myEmtiyaz"), 30);
  EXPECT_EQ(Count(d[0]["audio"], "coin"), 1);
  EXPECT_EQ(Pref(d[0], "DailyMission_1_Complete"), 1);

  EXPECT_EQ(AnimCalls(d[0], "animads"), 1);

  // Closed early: nothing, and the notice says so. An empty answer of the network: no
  // video opens and nothing is paid.
  EXPECT_TRUE(HasAd(d[1], "showFullScreen"));
  EXPECT_EQ(Coins(d[1]), 30);
  EXPECT_EQ(AnimCalls(d[1], "animads"), 0);
  EXPECT_EQ(AnimCalls(d[1], "closeAds"), 1);
  EXPECT_EQ(Coins(d[2]), 30);
  EXPECT_EQ(AnimCalls(d[2], "animads"), 0);
  EXPECT_EQ(Count(d[2]["audio"], "coin"), 0);

  // The same offer in a play scene.
  EXPECT_EQ(d[3]["scene"], "game");
  EXPECT_EQ(Coins(d[3]), 40);
  EXPECT_EQ(TextOf(d[3], "Canvas/Coins/Amount"), "40");

  EXPECT_EQ(TextOf(d[4], kMissions + "Mission 1/Text"), kOneVideo);
  EXPECT_EQ(PictureOf(d[4], kMissions + "Mission 1/Status"), "✅");
  EXPECT_EQ(TextOf(d[4], kMissions + "Mission 2/Text"), kOnePictureLevel);
  EXPECT_EQ(PictureOf(d[4], kMissions + "Mission 2/Status"), "⚪");
}

TEST(PlayerJourneyTest, ALockedLevelTakesNoTapUntilTheLevelBeforeItIsSolved) {
  const std::vector<ShippedLevel> pictures = ShippedLevels::Pictures();
  const std::string level2 = "Canvas/Pages/Page 1/Level 2", level3 = "Canvas/Pages/Page 1/Level 3";
  const Journey j = Play(MenuIn() + OpenCategory("Word") + Tap(level2) + "frames 2\n" + Dump() +   // 0 locked
                         OpenLevel(1) + Type(pictures[0].Letters()) + WinShown() + Next() + Home() +
                         OpenCategory("Word") + Dump() +                                            // 1 opened
                         Tap(level3) + "frames 2\n" + Dump() +                                    // 2 still locked
                         OpenLevel(2) + Dump());                                                    // 3 played
  ASSERT_NO_FATAL_FAILURE(Ran(j, 4));
  const auto& d = j.dumps;

  EXPECT_EQ(d[0]["scene"], "level");
  EXPECT_EQ(d[0]["values"]["levelBtns.levelbtn"], 0);
  EXPECT_EQ(PictureOf(d[0], level2), "🔒");
  EXPECT_FALSE(Pressable(d[0], level2));

  EXPECT_EQ(PictureOf(d[1], level2), "🟦");
  EXPECT_TRUE(Pressable(d[1], level2));
  EXPECT_EQ(PictureOf(d[1], level3), "🔒");
  EXPECT_EQ(d[2]["scene"], "level");

  EXPECT_EQ(d[3]["scene"], "game");
  EXPECT_EQ(d[3]["components"]["gamemaneger"]["Level"], 1);
  EXPECT_EQ(TextOf(d[3], "Canvas/Caption"), "مرحله ۲");
  EXPECT_EQ(PictureOf(d[3], "Canvas/Question"), pictures[1].picture);
}

TEST(PlayerJourneyTest, ARestartBetweenStepsKeepsCoinsProgressAndTheDaysMissions) {
  const std::vector<ShippedLevel> pictures = ShippedLevels::Pictures();
  const SaveFolder saves("restart");
  // First run: level 1 solved, a hint bought on level 2, then the game is closed.
  const Journey first = Play(MenuIn() + OpenCategory("Word") + OpenLevel(1) + Type(pictures[0].Letters()) +
                                 WinShown() + Next() + Tap("Canvas/Hint") + Dump(),
                             saves.Option());
  ASSERT_NO_FATAL_FAILURE(Ran(first, 1));
  EXPECT_EQ(Coins(first.dumps[0]), 15);

  // Second run, the same day: everything is where it was left, and the day's mission
  // goes on counting from one.
  const Journey second = Play(MenuIn() + Dump() + OpenCategory("Word") + Dump() + OpenLevel(2) + Dump() +
                                  Type(pictures[1].Letters()) + WinShown() + Dump(),
                              saves.Option());
  ASSERT_NO_FATAL_FAILURE(Ran(second, 4));
  const auto& d = second.dumps;
  EXPECT_EQ(TextOf(d[0], "Canvas/Coins/Amount"), "15");
  EXPECT_EQ(Pref(d[0], "level"), 1);
  EXPECT_EQ(Pref(d[0], "DailyMission_Day"), 1);
  EXPECT_EQ(Pref(d[0], "DailyMission_1_Count"), 1);
  EXPECT_TRUE(Pressable(d[1], "Canvas/Pages/Page 1/Level 2"));
  EXPECT_FALSE(Pressable(d[1], "Canvas/Pages/Page 1/Level 3"));
  EXPECT_EQ(TextOf(d[2], "Canvas/Caption"), "مرحله ۲");
  EXPECT_EQ(PictureOf(d[2], "Canvas/Question"), pictures[1].picture);
  EXPECT_EQ(Coins(d[3]), 20);
  EXPECT_EQ(Pref(d[3], "level"), 2);
  EXPECT_EQ(Pref(d[3], "DailyMission_1_Count"), 2);
  EXPECT_EQ(Pref(d[3], "DailyMission_1_Complete"), 1);

  // Third run, the next day: coins and progress kept, the missions moved on to day 2.
  const Journey third = Play(MenuIn() + OpenMissions() + Dump(), saves.Option(), "2026-12-23 09:00:00");
  ASSERT_NO_FATAL_FAILURE(Ran(third, 1));
  const json& next = third.dumps[0];
  EXPECT_EQ(TextOf(next, "Canvas/Coins/Amount"), "20");
  EXPECT_EQ(Pref(next, "level"), 2);
  EXPECT_EQ(Pref(next, "DailyMission_Day"), 2);
  EXPECT_EQ(Pref(next, "DailyMission_1_Count"), 0);
  EXPECT_EQ(PictureOf(next, kMissions + "Mission 1/Status"), "⚪");
  EXPECT_EQ(TextOf(next, kMissions + "Mission 2/Text"), kOneProverb);
}

}  // namespace
}  // namespace kalameh::test
