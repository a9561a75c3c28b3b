// Proverb hints and the answer reveal: prices, the low-balance response, what a hint
// does to typed cells and keys, and the reveal's win with its bookkeeping.

#include "ProverbTestScene.h"
#include "game/menu/levelBtns.h"

namespace kalameh::test {

using platform::LogLevel;

// Checks what the paid hint and the paid reveal cost and change in a proverb round. Each case
// seeds the stored balance and progress, starts the scene, calls the game object directly and then
// compares the balance in memory with the stored one, next to the cell, key and lock arrays.
// Seeding has to come before the scene is started, because the round takes its balance and level
// from the store at that point. Tests that loop over cases drop the previous scene first, so one
// case cannot leak into the next.
class ProverbHintTest : public ProverbTest {
 protected:
  void PlayWithCoins(int amount, const ProverbSceneSetup& setup = {}) {
    prefs().SetInt("myEmtiyaz", amount);
    Play(setup);
  }
  std::size_t lockedCount() {
    return static_cast<std::size_t>(std::count(g().helpLocked.begin(), g().helpLocked.end(), true));
  }
};

// Both prices are tested one coin short: a hint costs 10 and the reveal 60. The refusal plays the
// alarm at once, and the promotion follows between 1.9 and 2.1 seconds later, unless adpelorin is
// stored as 1.
TEST_F(ProverbHintTest, TooFewCoinsPlayTheAlarmAndOfferThePromotionTwoSecondsLaterUnlessItWasTaken) {
  struct Case {
    const char* name;
    int coins;
    bool reveal;
    int adpelorin;
  };
  const Case cases[] = {
      {"hint at 9", 9, false, 0},
      {"reveal at 59", 59, true, 0},
      {"hint at 9, promotion taken", 9, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    prefs().SetInt("adpelorin", c.adpelorin);
    PlayWithCoins(c.coins);
    const std::size_t alarms = animated("Canvas/Alarm", "Play", "alarm");
    // Counted before the call, so the later checks measure only what this refusal adds to the
    // animator's record.
    const std::size_t promotions = animated("Canvas/Promotion", "SetTrigger", "adin");
    c.reveal ? g().helpjavab() : g().GetHelp();
    EXPECT_EQ(animated("Canvas/Alarm", "Play", "alarm"), alarms + 1);
    EXPECT_EQ(g().adrewardpelorin, c.adpelorin);
    Wait(1.9);
    EXPECT_EQ(animated("Canvas/Promotion", "SetTrigger", "adin"), promotions);
    Wait(0.2);
    EXPECT_EQ(animated("Canvas/Promotion", "SetTrigger", "adin"), promotions + (c.adpelorin == 0 ? 1 : 0));
    // A refused request leaves the balance, the store, the locks and the state as they were.
    EXPECT_EQ(coins(), c.coins);
    EXPECT_EQ(prefs().GetInt("myEmtiyaz"), c.coins);
    EXPECT_EQ(lockedCount(), 0u);
    EXPECT_EQ(g().CurrenState, GameState3::InGame);
  }
}

// The sum runs 30 - 10 - 10 = 10, then the third hint takes the last 10 and the win pays 5, which
// leaves 5. The win needs no typed letter, since a hint that fills the grid has it checked in the
// same call.
TEST_F(ProverbHintTest, TheLastFreeCellHintedWinsAtOnceAndPaysAFirstSolution) {
  PlayWithCoins(30);  // "باد": two hints lock two cells, the third takes the last one
  g().GetHelp();
  engine.RunFrames(1);
  g().GetHelp();
  engine.RunFrames(1);
  ASSERT_EQ(lockedCount(), 2u);
  ASSERT_EQ(g().emtiyaz, 10);
  EXPECT_EQ(g().CurrenState, GameState3::InGame);
  g().GetHelp();
  EXPECT_EQ(soundCount("help"), 3u);
  EXPECT_EQ(g().CurrenState, GameState3::WinGame);
  EXPECT_EQ(coins(), 5);
  EXPECT_EQ(prefs().GetInt("myEmtiyaz"), 5);
  EXPECT_EQ(prefs().GetInt("level3"), 1);
}

// The typed order differs from the answer in all three places, so the test holds for whichever
// cell the hint picks.
TEST_F(ProverbHintTest, AHintOnAWrongLetterGivesItsKeyBackAndLocksTheCorrectLetter) {
  PlayWithCoins(100);
  // Every cell typed wrong, so that wherever the hint falls it replaces a wrong letter.
  platform::GameObject* key = keyFor(u'\u062F');
  Type(u"\u062F\u0628\u0627");  // "باد" typed as "دبا"
  ASSERT_EQ(soundCount("wrong"), 1u);
  g().GetHelp();
  EXPECT_EQ(coins(), 90);
  EXPECT_EQ(prefs().GetInt("myEmtiyaz"), 90);
  ASSERT_EQ(lockedCount(), 1u);
  // The index of the single locked cell; the assertion above guarantees that the search finds one.
  const std::size_t hinted = static_cast<std::size_t>(std::find(g().helpLocked.begin(), g().helpLocked.end(), true) -
                                                      g().helpLocked.begin());
  EXPECT_EQ(g().GetAnswer[hinted], AnswerOf(0)[hinted]);
  // A hinted letter came from no key, so the cell holds no key to give back later.
  EXPECT_FALSE(g().EnterBtns[hinted]);
  EXPECT_TRUE(cell(hinted)->isFromHelp);
  EXPECT_EQ(cell(hinted)->img1->color(), (platform::Color{0, 1, 0, 1}));
  EXPECT_FALSE(cell(hinted)->selfButton->interactable());
  // The count stays at 3 because the hint replaces a letter in a filled cell and does not fill a
  // further one.
  EXPECT_EQ(g().num, 3);
  EXPECT_EQ(soundCount("wrong"), 2u);  // the full grid is checked again and is still wrong
  // Every typed key is shown again; the other letters stay in their cells.
  EXPECT_TRUE(key->activeSelf());
  for (std::size_t i = 0; i < 3; ++i) {
    if (i == hinted) continue;
    EXPECT_NE(g().GetAnswer[i], 0);
    ASSERT_TRUE(g().EnterBtns[i]);
    EXPECT_TRUE(g().EnterBtns[i]->activeSelf());
  }
}

// Six letters leave five to type after one hint. The hinted cell counts as filled, so those five
// complete the grid: 30 - 10 + 5 = 25.
TEST_F(ProverbHintTest, AHintOnAnEmptyCellFillsItAndCountsIt) {
  ProverbSceneSetup setup;
  setup.table = {Proverb({u"\u0628\u0627\u062F\u0633\u0644\u0645"})};
  PlayWithCoins(30, setup);
  g().GetHelp();
  ASSERT_EQ(lockedCount(), 1u);
  EXPECT_EQ(g().num, 1);
  // Typing skips the hinted cell.
  std::u16string rest;
  for (std::size_t i = 0; i < 6; ++i)
    if (!g().helpLocked[i]) rest += AnswerOf(0)[i];
  Type(rest);
  EXPECT_EQ(g().CurrenState, GameState3::WinGame);
  EXPECT_EQ(coins(), 25);
}

// With no cell left to reveal, the hint ends before the price is taken and before its sound.
TEST_F(ProverbHintTest, WhenEveryCellIsRevealedAHintChargesNothing) {
  PlayWithCoins(50);
  g().helpLocked.assign(3, true);
  g().GetHelp();
  EXPECT_EQ(coins(), 50);
  EXPECT_EQ(soundCount("help"), 0u);
}

// The reveal costs 60 and a first solution at the progress pays 5 back: 100 - 60 + 5 = 45. Below
// the progress only the price counts, which gives 40, and a listed level leaves the 100 untouched.
// Level buttons count from 1, so button 3 opens index 2.
TEST_F(ProverbHintTest, TheRevealWinsAndRecordsLikeATypedSolution) {
  struct Case {
    const char* name;
    int progress;
    int chosen;
    const char* list;
    int coinsAfter;
    int progressAfter;
    const char* listAfter;
    bool infoLogged;
  };
  const Case cases[] = {
      {"at the progress, not listed", 2, 0, "", 45, 3, "2", false},
      {"below the progress, not listed", 4, 3, "", 40, 4, "2", false},
      {"already listed", 4, 3, "2", 100, 4, "2", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    // Empties the log, so that a line from the case before cannot satisfy the checks below.
    services.log()->take();
    prefs().SetInt("level3", c.progress);
    prefs().SetString("Proverb_Completed_Levels", c.list);
    levelBtns::levelbtn = c.chosen;
    ProverbSceneSetup setup;
    setup.table = SmallTable(6);
    PlayWithCoins(100, setup);
    ASSERT_EQ(g().Level, 2);
    g().helpjavab();
    EXPECT_EQ(g().CurrenState, GameState3::WinGame);
    EXPECT_EQ(coins(), c.coinsAfter);
    EXPECT_EQ(prefs().GetInt("myEmtiyaz"), c.coinsAfter);
    EXPECT_EQ(prefs().GetInt("level3"), c.progressAfter);
    EXPECT_EQ(prefs().GetString("Proverb_Completed_Levels", ""), c.listAfter);
    EXPECT_EQ(logged(LogLevel::Info, "مرحله قبلاً حل شده؛ جایزه دوباره داده نمیشود."), c.infoLogged);
    // The scene has no mission manager, so this warning is the sign that the solution got as far
    // as the mission count. A listed level stops earlier and logs the info line instead.
    EXPECT_EQ(logged(LogLevel::Warning, "DailyMissionManager در صحنه یافت نشد! ماموریت ضربالمثل ثبت نشد."),
              !c.infoLogged);
    EXPECT_FALSE(g().btnhelp->interactable());
    EXPECT_TRUE(at("Canvas/WinPanel").activeSelf());
    EXPECT_EQ(at("Canvas/Answer").GetComponent<platform::Label>()->text(), "proverb 2");
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(g().GetAnswer[i], 0) << "the reveal writes no cell";
    GoOn();
    EXPECT_EQ(g().Level, 3);
    EXPECT_TRUE(g().btnhelp->interactable());
  }
}

// The index runs through the words as if they were joined to "abcdef". The empty word takes up no
// index, so 2 is already the "c" of the third word, and 4 is two further, its "e". The first index
// past the end, 6, gives a space like the far and negative ones.
TEST_F(ProverbHintTest, TheCorrectLetterOfACellIsFoundWordByWordAndASpaceOutsideTheAnswer) {
  ProverbSceneSetup setup;
  setup.table = {Proverb({u"ab", u"", u"cde", u"f"})};
  Build(setup);
  engine.RunFrames(1);
  const std::pair<int, char16_t> cases[] = {{0, u'a'}, {1, u'b'}, {2, u'c'}, {4, u'e'},
                                            {5, u'f'}, {6, u' '}, {-1, u' '}, {1 << 30, u' '}};
  for (const auto& [index, letter] : cases) EXPECT_EQ(g().GetCorrectCharAtIndex(index), letter) << index;
}

TEST_F(ProverbHintTest, TheSoundHandlersPlayTheirClips) {
  Play();
  g().sedaChakosh();
  g().tabligh();
  g().playHelpSound();
  EXPECT_EQ(services.audio()->takeOneShots(), (std::vector<std::string>{"hammer", "button", "help"}));
  // Without an audio source the handler must return quietly. The list was emptied by the take
  // above, so any entry now would come from this call.
  g().AudioSource_ = nullptr;
  g().playHelpSound();
  EXPECT_TRUE(services.audio()->oneShots().empty());
}

}  // namespace kalameh::test
