// Proverb play: the level start, typing and clearing, checking, the win record with the
// completed list, moving on, the level cap and the transition counter.

#include "ProverbTestScene.h"
#include "game/menu/levelBtns.h"
#include "game/missions/DailyMissionManager.h"
#include "backends/scripted/HeadlessAdSdk.h"

namespace kalameh::test {

using platform::LogLevel;

namespace {
// Plays proverb levels from the scene start to the next level and checks what each step leaves in
// the scene, the store and the log. A level comes from the pressed level button if there is one,
// otherwise from the stored progress. Typed letters fill the free cells from the left, a full grid
// is checked at once, and a win records the level, pays, raises the progress and moves the level
// index on. Going on then builds that next level. The two texts here are log lines that tell a
// counted solution from a replay.
const std::string kNoMission = "DailyMissionManager در صحنه یافت نشد! ماموریت ضربالمثل ثبت نشد.";
// The index of the replayed level follows this text directly in the log line.
const std::string kAgain = "این مرحله قبلاً حل شده است: ";
}  // namespace

class ProverbPlayTest : public ProverbTest {};

// Coins are paid only when the level is unlisted and not below the progress: 20 + 5 = 25. An
// unlisted level below the progress is still listed and counted for the mission, but pays nothing.
// The progress never falls: playing 1 at progress 4 keeps 4, while playing 3 at progress 1 jumps
// to 4.
TEST_F(ProverbPlayTest, ASolutionIsRecordedPaidOnlyOnceAtOrBeyondTheProgressAndLeadsToTheNextIndex) {
  struct Case {
    const char* name;
    int progress;
    const char* list;
    int chosen;  // level button number, 0 for none
    int played;
    int coinsAfter;
    int progressAfter;
    const char* listAfter;
    bool replayLogged;
    bool missionCounted;
  };
  const Case cases[] = {
      {"first solution at the progress", 3, "", 0, 3, 25, 4, "3", false, true},
      {"replay of a listed level", 4, "1", 2, 1, 20, 4, "1", true, false},
      {"unlisted level below the progress", 4, "", 2, 1, 20, 4, "1", false, true},
      {"first solution beyond the progress", 1, "0", 4, 3, 25, 4, "0,3", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    // Without a stored balance the round starts from 20 coins, the base of the expected sums.
    prefs().DeleteKey("myEmtiyaz");
    prefs().SetInt("level3", c.progress);
    prefs().SetString("Proverb_Completed_Levels", c.list);
    levelBtns::levelbtn = c.chosen;
    services.log()->take();
    ProverbSceneSetup setup;
    setup.table = SmallTable(8);
    Play(setup);
    ASSERT_EQ(g().Level, c.played);
    // The start uses the button's choice up; left in place, it would send the next scene start to
    // the same level again.
    EXPECT_EQ(levelBtns::levelbtn, 0);
    Solve(c.played);
    EXPECT_EQ(g().CurrenState, GameState3::WinGame);
    EXPECT_EQ(coins(), c.coinsAfter);
    EXPECT_EQ(prefs().GetInt("myEmtiyaz"), c.coinsAfter);
    EXPECT_EQ(prefs().GetInt("level3"), c.progressAfter);
    EXPECT_EQ(prefs().GetString("Proverb_Completed_Levels", "?"), c.listAfter);
    EXPECT_EQ(logged(LogLevel::Info, kAgain + std::to_string(c.played)), c.replayLogged);
    EXPECT_EQ(logged(LogLevel::Warning, kNoMission), c.missionCounted);
    // The index moves on in the win itself. Going on must not add another step, which is why the
    // same value is expected again below.
    EXPECT_EQ(g().Level, c.played + 1);
    GoOn();
    EXPECT_EQ(g().Level, c.played + 1);
    EXPECT_EQ(g().CurrenState, GameState3::InGame);
    EXPECT_EQ(at("Canvas/Question").GetComponent<platform::Image>()->picture().name(),
              "p" + std::to_string(c.played + 1) + ".png");
  }
}

// The win leaves num at 30 although the answer has three letters, so after a win num is no longer
// the number of filled cells.
TEST_F(ProverbPlayTest, AWinShowsTheOverlayPanelAndBurstDestroysTheCellsAndGivesTheKeysBack) {
  Play();
  ASSERT_EQ(g().Level, 0);
  Solve(0);
  EXPECT_EQ(g().num, 30);
  EXPECT_TRUE(g().currentLevelFinished);
  EXPECT_EQ(soundCount("win"), 1u);
  EXPECT_EQ(at("Canvas/Hammers").GetComponent<platform::Text>()->text(), "12");
  EXPECT_EQ(at("Canvas/Answer").GetComponent<platform::Label>()->text(), "proverb 0");
  EXPECT_EQ(at("Canvas/AnswerPicture").GetComponent<platform::Image>()->picture().name(), "p0.png");
  EXPECT_EQ(animated("Canvas/Overlay", "SetInteger", "do"), 1u);
  EXPECT_TRUE(at("Canvas/WinPanel").activeSelf());
  EXPECT_FALSE(g().btnhelp->interactable());
  // All twelve keys can be found by their tag again, including the three that were used up by the
  // answer.
  EXPECT_EQ(engine.FindGameObjectsWithTag("btnCharacter").size(), 12u);
  for (const auto& key : g().EnterBtns) EXPECT_FALSE(key);
  // The burst: eleven copies 76 apart, 150 above the template, under the grid.
  platform::GameObject& grid = at("Canvas/Grid");
  EXPECT_NE(grid.FindChild("Burst (11)"), nullptr);
  // The third copy lies two steps left of the middle, -2 * 76 = -152. Its height of 250 is the
  // template's 100 plus 150.
  EXPECT_FLOAT_EQ(grid.FindChild("Burst (3)")->transform().localPosition().x, -152);
  EXPECT_FLOAT_EQ(grid.FindChild("Burst (3)")->transform().localPosition().y, 250);
  // Destroyed objects last until the end of the frame, so the cells can be seen gone only after
  // one more.
  engine.RunFrames(1);
  for (const auto& cell : g().AllText) EXPECT_FALSE(cell);
  // A second win of the same level changes only the state.
  g().GetState(2);
  EXPECT_EQ(soundCount("win"), 1u);
  EXPECT_EQ(grid.FindChild("Burst (12)"), nullptr);
}

// The first proverb's layout raises the grid from 300 to 340. If the win did not undo such shifts,
// the next level would add its own on top of them; here the nine-letter row ends at -5, measured
// from a clean 0.
TEST_F(ProverbPlayTest, TheGridAndItsRowsAreBackInPlaceAfterAWin) {
  ProverbSceneSetup setup;
  setup.table = {ProverbOfLengths({4, 4, 1}), ProverbOfLengths({9})};
  Play(setup);
  EXPECT_FLOAT_EQ(at("Canvas/Grid").transform().localPosition().y, 340);
  Solve(0);
  EXPECT_FLOAT_EQ(at("Canvas/Grid").transform().localPosition().y, 300);
  for (const auto& row : g().Rows) EXPECT_FLOAT_EQ(row->localPosition().x, 0);
  EXPECT_FLOAT_EQ(g().Rows[1]->localPosition().y, -110);
  GoOn();
  EXPECT_FLOAT_EQ(g().Rows[0]->localPosition().x, -5);
}

TEST_F(ProverbPlayTest, AMissionManagerInTheSceneTakesTheSolutionWithoutTheWarning) {
  // The manager has to be part of the registered scene, so that it is there when the round looks
  // for it at the win.
  engine.scenes().registerScene("game3", [](platform::Engine& e) {
    BuildProverbScene(e, ProverbSceneSetup{});
    e.CreateObject("Missions").AddComponent<DailyMissionManager>();
  });
  engine.LoadSceneImmediately("game3");
  engine.RunFrames(1);
  WaitForEntrance();
  Solve(0);
  EXPECT_FALSE(logged(LogLevel::Warning, kNoMission));
  EXPECT_EQ(prefs().GetString("Proverb_Completed_Levels", ""), "0");
}

// Button 7 opens index 6, and the caption shows the number counted from 1 in Persian digits. The
// stored progress of 2 stays, since opening a level solves nothing.
TEST_F(ProverbPlayTest, ALevelButtonOpensItsLevelWhateverTheProgress) {
  prefs().SetInt("level3", 2);
  levelBtns::levelbtn = 7;
  ProverbSceneSetup setup;
  setup.table = SmallTable(10);
  Build(setup);
  engine.RunFrames(1);
  EXPECT_EQ(g().Level, 6);
  EXPECT_EQ(levelBtns::levelbtn, 0);
  EXPECT_EQ(g().levelbtns, 0);
  EXPECT_EQ(at("Canvas/Caption").GetComponent<platform::RtlText>()->text(), "مرحله ۷");
  EXPECT_EQ(prefs().GetInt("level3"), 2);
}

// The highest playable index is 64, shown as level 65. The table holds 70 proverbs on purpose, so
// the limit seen here cannot come from the size of the table.
TEST_F(ProverbPlayTest, AProgressBeyondTheLastProverbShowsTheUpdatePromptAndPlaysTheLastOne) {
  prefs().SetInt("level3", 65);
  ProverbSceneSetup setup;
  setup.table = SmallTable(70);
  Build(setup);
  engine.RunFrames(1);
  EXPECT_EQ(g().Level, 64);
  EXPECT_EQ(at("Canvas/Caption").GetComponent<platform::RtlText>()->text(), "مرحله ۶۵");
  EXPECT_EQ(prefs().GetInt("level3"), 64);
  EXPECT_TRUE(at("Canvas/Update").GetComponent<platform::Animator>()->GetBool("update"));
  EXPECT_FALSE(g().btnhelp->interactable());
  // Solving the last proverb stores 65, which the next level start brings back to 64.
  WaitForEntrance();
  Solve(64);
  EXPECT_EQ(prefs().GetInt("level3"), 65);
  GoOn();
  EXPECT_EQ(g().Level, 64);
  EXPECT_EQ(prefs().GetInt("level3"), 64);
}

// The answer is "باد" and the typed grid "داب", so only the middle letter is right. Retyping the
// same letter shows that each refill triggers a fresh check, and swapping the two outer letters
// then wins.
TEST_F(ProverbPlayTest, AWrongGridIsToldAndCorrectedCellByCellAndCheckedAgainAtOnce) {
  Play();  // level 0: "باد"
  Type(u"\u062F\u0627\u0628");
  EXPECT_EQ(soundCount("wrong"), 1u);
  EXPECT_EQ(animated("Canvas/Grid", "SetTrigger", "miss"), 1u);
  EXPECT_EQ(g().CurrenState, GameState3::InGame);
  EXPECT_EQ(Utf8(std::u16string(g().GetAnswer.begin(), g().GetAnswer.end())), "داب");
  EXPECT_EQ(cell(0)->Txt1->text(), "د");
  // Remembers the key that filled the first cell, because clearing the cell gives the key back and
  // the test must still see it reappear.
  platform::GameObject* dal = g().EnterBtns[0].get();
  ASSERT_NE(dal, nullptr);
  EXPECT_FALSE(dal->activeSelf());

  // Pressing a filled cell empties it and gives its key back.
  g().AllText[0]->GetComponent<platform::Button>()->Press();
  EXPECT_EQ(soundCount("clean"), 1u);
  EXPECT_EQ(g().GetAnswer[0], 0);
  EXPECT_EQ(cell(0)->Txt1->text(), "");
  EXPECT_TRUE(dal->activeSelf());
  EXPECT_EQ(g().num, 2);
  // Pressing an empty cell only plays the clear sound.
  g().AllText[0]->GetComponent<platform::Button>()->Press();
  EXPECT_EQ(soundCount("clean"), 2u);
  EXPECT_EQ(g().num, 2);

  Type(u"\u062F");  // the grid is full again, still wrong, and checked at once
  EXPECT_EQ(soundCount("wrong"), 2u);
  EXPECT_EQ(animated("Canvas/Grid", "SetTrigger", "miss"), 2u);
  // With cells 0 and 2 free, the letters go in from the left: the first typed one lands in 0, the
  // second in 2.
  g().cleanchar(0);
  g().cleanchar(2);
  Type(u"\u0628\u062F");
  EXPECT_EQ(soundCount("wrong"), 2u);
  EXPECT_EQ(g().CurrenState, GameState3::WinGame);
}

// The answer has three letters, so 3 is the first index past the grid. These requests end before
// the clear sound, unlike a press on an empty cell, which does play it.
TEST_F(ProverbPlayTest, CellRequestsOutsideTheGridOrOnHintedCellsAreIgnored) {
  Play();
  for (int id : {-1, 3, 1000}) g().cleanchar(id);
  EXPECT_EQ(soundCount("clean"), 0u);
  g().helpLocked[1] = true;
  g().cleanchar(1);
  EXPECT_EQ(soundCount("clean"), 0u);
}

// A win leaves num at 30, below the 35 letters of this answer. A guard that only asked whether the
// grid is full would therefore let further keys through, so the state itself has to stop them.
TEST_F(ProverbPlayTest, AfterAWinKeyPressesChangeNothingWhateverTheAnswersLength) {
  // 35 letters: more than the filled count a win leaves behind.
  const std::u16string letters = u"\u0628\u0627\u062F\u0633\u0644\u0645\u06A9";
  ProverbSceneSetup setup;
  setup.table = {Proverb({letters, letters, letters, letters, letters})};
  setup.keys = 40;
  Play(setup);
  Solve(0);
  ASSERT_EQ(g().CurrenState, GameState3::WinGame);
  const std::vector<char16_t> before = g().GetAnswer;
  const std::size_t clicks = soundCount("click");
  // In the very frame of the win the cells still exist, waiting for their destruction.
  Type(u"\u0628\u0627");
  engine.RunFrames(1);
  Type(u"\u062F");
  EXPECT_EQ(g().num, 30);
  EXPECT_EQ(g().GetAnswer, before);
  EXPECT_EQ(soundCount("click"), clicks);
  for (const auto& key : g().EnterBtns) EXPECT_FALSE(key);
  EXPECT_EQ(engine.FindGameObjectsWithTag("btnCharacter").size(), 40u);
}

// Pieces are compared as exact text, so "-0", " 0" and "00" are not level 0. The level counts as
// new, pays 5 on 20, and is added after the old text, which is kept letter for letter.
TEST_F(ProverbPlayTest, ADamagedCompletedListNeverMatchesAndKeepsItsPieces) {
  prefs().SetString("Proverb_Completed_Levels", "x,,0a,-0,+0, 0,00");
  Play();
  Solve(0);
  EXPECT_EQ(coins(), 25);
  EXPECT_EQ(prefs().GetString("Proverb_Completed_Levels", ""), "x,,0a,-0,+0, 0,00,0");
  EXPECT_TRUE(g().IsProverbLevelCompleted(0));
}

TEST_F(ProverbPlayTest, TheCompletedListJoinsLevelsInTheOrderOfFirstSolution) {
  ProverbSceneSetup setup;
  setup.table = SmallTable(6);
  Build(setup);
  engine.RunFrames(1);
  // The repeated 1 adds nothing, so the list keeps each level once.
  for (int level : {0, 1, 4, 1}) g().SaveProverbLevelCompleted(level);
  EXPECT_EQ(prefs().GetString("Proverb_Completed_Levels", ""), "0,1,4");
  // Whole pieces are compared: "10" must not count as level 1 or level 0.
  prefs().SetString("Proverb_Completed_Levels", "3,10");
  EXPECT_FALSE(g().IsProverbLevelCompleted(1));
  EXPECT_FALSE(g().IsProverbLevelCompleted(0));
  EXPECT_TRUE(g().IsProverbLevelCompleted(10));
}

// Entering the scene raises the stored 4 to 5 and the first step onward makes it 6, which shows
// the advert and sets the counter back to 0. The next step only brings it to 1, so no advert
// follows.
TEST_F(ProverbPlayTest, TheSceneEntryCountsAndEveryNextActionFromSixOffersAnInterstitial) {
  prefs().SetInt("shemareshClick", 4);
  Play();
  EXPECT_EQ(prefs().GetInt("shemareshClick"), 5);
  // Drops the calls made while the scene started, so only those of the next step are searched.
  services.ads()->takeCalls();
  Solve(0);
  GoOn();
  EXPECT_EQ(g().shemareshClick, 0);
  EXPECT_EQ(prefs().GetInt("shemareshClick"), 0);
  bool shown = false;
  for (const auto& call : services.ads()->takeCalls()) shown = shown || call.operation == "showFullScreen";
  EXPECT_TRUE(shown);
  WaitForEntrance();
  Solve(1);
  GoOn();
  EXPECT_EQ(prefs().GetInt("shemareshClick"), 1);
  for (const auto& call : services.ads()->takeCalls()) EXPECT_NE(call.operation, "showFullScreen");
}

TEST_F(ProverbPlayTest, TheBackControlPlaysItsClickAndLoadsTheMenu) {
  engine.scenes().registerScene("start", [](platform::Engine& e) { e.CreateObject("Menu"); });
  levelBtns::levelbtn = 3;
  Play();
  // The scene start has used up the first choice. It is set again so that the reset to 0 can only
  // come from the back control.
  levelBtns::levelbtn = 3;
  at("Canvas/Back").GetComponent<platform::Button>()->Press();
  EXPECT_EQ(soundCount("button"), 1u);
  EXPECT_EQ(levelBtns::levelbtn, 0);
  // The scene change takes effect in the following frame, not inside the press.
  engine.RunFrames(1);
  EXPECT_EQ(engine.scenes().activeSceneName(), "start");
}

// The current state must survive an unknown number, and the error has to be the latest log line.
TEST_F(ProverbPlayTest, AStateNumberOutsideTheStatesIsRefusedWithAnError) {
  Play();
  g().GetState(7);
  EXPECT_EQ(g().CurrenState, GameState3::InGame);
  EXPECT_EQ(services.log()->lines().back().level, LogLevel::Error);
}

}  // namespace kalameh::test
