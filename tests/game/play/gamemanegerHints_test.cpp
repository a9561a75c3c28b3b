// Hints bought in a picture level: price and refusal, the cell chosen, what happens to
// the player's letters and keys, the answer check a hint can trigger; the right letter
// of a cell; the hammer and button sounds.

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "game/play/PicturePlayFixture.h"
#include "game/state/PrefKeys.h"
#include "game/state/emtiyazmanager.h"

namespace kalameh::test {
namespace {

// A generator that answers every integer draw with a chosen value and remembers the
// range it was asked for.
class ScriptedRandom final : public platform::Random {
 public:
  int next = 0;
  std::vector<std::pair<int, int>> asked;
  int Range(int a, int b) override {
    asked.emplace_back(a, b);
    return next;
  }
  float Range(float a, float) override { return a; }
};

class GamemanegerHintsTest : public PicturePlayFixture {
 protected:
  // Level 0 answers "abc de" (cells 0-2 and 3-4); the keys give a b c d e x y.
  PictureScene& BuildLevel(std::int32_t balance = 100, bool collaborators = true, bool scripted = true) {
    PictureSceneOptions options;
    options.table = {PictureLevel(1, {"abc", "de"}, "abcdexy"), PictureLevel(1, {"ab"}, "ab")};
    options.keyCount = 7;
    options.collaborators = collaborators;
    emtiyazmanager::emtiyaz = balance;
    Build(options);
    if (scripted) {
      auto draws = std::make_unique<ScriptedRandom>();
      random = draws.get();
      services.bundle().random = std::move(draws);
    }
    TakeSounds();
    TakeLog();
    return scene;
  }
  // Buys a hint whose draw gives r.
  void Hint(int r) {
    random->next = r;
    game().GetHelp();
  }
  TxtBtn& Cell(int i) { return *game().AllText.at(static_cast<std::size_t>(i))->GetComponent<TxtBtn>(); }
  platform::GameObject& Key(int i) { return *scene.keys.at(static_cast<std::size_t>(i)); }
  bool Green(int i) { return Cell(i).img1->color() == platform::Color{0, 1, 0, 1}; }

  ScriptedRandom* random = nullptr;
};

TEST_F(GamemanegerHintsTest, AHintAtExactlyTheHintPriceRevealsOneCellAndEmptiesThePurse) {
  BuildLevel(10);
  ASSERT_EQ(game().emtiyaz, 10);
  Hint(3);
  EXPECT_EQ(emtiyazmanager::emtiyaz, 0);
  EXPECT_EQ(game().emtiyaz, 0);
  EXPECT_TRUE(SavedDurably(PrefKeys::kMyEmtiyaz, 0));
  EXPECT_EQ(CellLetters(), "|||d|");
  EXPECT_TRUE(Green(3));
  EXPECT_TRUE(Cell(3).isFromHelp);
  EXPECT_FALSE(Cell(3).selfButton->interactable());
  EXPECT_EQ(game().isRevealedByHelp, (std::vector<bool>{false, false, false, true, false}));
  EXPECT_EQ(game().GetAnswer[3], u'd');
  EXPECT_EQ(game().num, 1);
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"help"}));
  EXPECT_EQ(random->asked, (std::vector<std::pair<int, int>>{{0, 5}}));
  // The revealed cell is passed over by typing and refuses a tap.
  ASSERT_TRUE(Type("a"));
  EXPECT_EQ(CellLetters(), "a|||d|");
  TapCell(3);
  EXPECT_EQ(CellLetters(), "a|||d|");
}

TEST_F(GamemanegerHintsTest, TooFewCoinsPlayTheAlarmAndBringThePromotionOnlyWhileItsRewardIsUntaken) {
  struct Case {
    const char* name;
    int rewardTaken;
    int promotions;
  };
  const Case cases[] = {{"reward not taken", 0, 1}, {"reward taken", 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store(PrefKeys::kAdpelorin, c.rewardTaken);
    BuildLevel(9);
    engine.system<platform::AnimatorRecord>().clear();
    Hint(0);
    EXPECT_EQ(AnimCalls("Canvas/Alarm", "Play", "alarm"), 1);
    EXPECT_EQ(game().adrewardpelorin, c.rewardTaken);
    EXPECT_EQ(emtiyazmanager::emtiyaz, 9);
    EXPECT_EQ(CellLetters(), "||||");
    EXPECT_EQ(game().num, 0);
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_TRUE(random->asked.empty());
    // The promotion comes 2 s later, not before.
    engine.RunFrames(118);
    EXPECT_EQ(AnimCalls("Canvas/Promotion", "SetTrigger", "adin"), 0);
    engine.RunFrames(3);
    EXPECT_EQ(AnimCalls("Canvas/Promotion", "SetTrigger", "adin"), c.promotions);
    TearDown();
    platform::ClassValues::instance().ResetAll();
  }
}

TEST_F(GamemanegerHintsTest, TooFewCoinsInASceneWithoutAlarmOrPromotionChangeNothing) {
  BuildLevel(3, false);
  Hint(0);
  engine.RunFrames(130);
  EXPECT_EQ(emtiyazmanager::emtiyaz, 3);
  EXPECT_EQ(CellLetters(), "||||");
  EXPECT_TRUE(engine.system<platform::AnimatorRecord>().calls().empty());
}

TEST_F(GamemanegerHintsTest, AHintOnATypedCellLocksItGreenAndGivesThePlayersKeyBack) {
  struct Case {
    const char* name;
    std::string typed;  // into cells 0 and 1
    int key;            // the key that gave cell 1's letter
  };
  const Case cases[] = {{"the right letter", "ab", 1}, {"a wrong letter", "ax", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildLevel();
    ASSERT_TRUE(Type(c.typed));
    ASSERT_FALSE(Key(c.key).activeSelf());
    Hint(1);  // candidates 0..4: cell 1
    EXPECT_EQ(CellLetters(), "a|b|||");
    EXPECT_TRUE(Green(1));
    EXPECT_TRUE(Key(c.key).activeSelf());
    EXPECT_EQ(game().EnterBtns[1].get(), nullptr);
    EXPECT_EQ(game().num, 2);  // the cell was full before and after
    EXPECT_EQ(emtiyazmanager::emtiyaz, 90);
    TearDown();
    platform::ClassValues::instance().ResetAll();
  }
}

TEST_F(GamemanegerHintsTest, AfterAHintTheKeysOfTheOtherTypedLettersShowWhileTheLettersStay) {
  BuildLevel();
  ASSERT_TRUE(Type("ab"));  // keys 0 and 1 hide
  Hint(4);                  // cell 4, empty
  EXPECT_EQ(CellLetters(), "a|b|||e");
  EXPECT_TRUE(Key(0).activeSelf());
  EXPECT_TRUE(Key(1).activeSelf());
  EXPECT_EQ(game().EnterBtns[0].get(), &Key(0));  // the records stay
  EXPECT_EQ(game().EnterBtns[1].get(), &Key(1));
  EXPECT_EQ(game().num, 3);
  // Such a key places its letter once more in the next empty cell.
  ASSERT_TRUE(Type("a"));
  EXPECT_EQ(CellLetters(), "a|b|a||e");
  EXPECT_EQ(game().num, 4);
}

TEST_F(GamemanegerHintsTest, AHintThatFillsTheLastEmptyCellChecksTheAnswerAtOnce) {
  struct Case {
    const char* name;
    std::string typed;  // into every cell; cell 3 is then emptied for the hint
    bool wins;
    int misses;
  };
  const Case cases[] = {{"right letters: the level is won", "abcxe", true, 0},
                        {"a wrong letter: the wrong feedback, play goes on", "xbcye", false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildLevel();
    ASSERT_TRUE(Type(c.typed));
    ASSERT_EQ(game().CurrenState, GameState::InGame);
    TapCell(3);  // cell 3 empty again
    ASSERT_EQ(game().num, 4);
    engine.system<platform::AnimatorRecord>().clear();
    TakeSounds();
    Hint(3);  // candidates 0..4: cell 3
    EXPECT_EQ(game().num, 5);
    EXPECT_EQ(game().CurrenState, c.wins ? GameState::WinGame : GameState::InGame);
    EXPECT_EQ(AnimCalls("Canvas/Grid", "SetTrigger", "miss"), c.misses);
    const auto sounds = TakeSounds();
    EXPECT_EQ(Count(sounds, "wrong"), c.misses);
    EXPECT_EQ(Count(sounds, "win"), c.wins ? 1 : 0);
    if (!c.wins) {
      EXPECT_EQ(CellLetters(), "x|b|c|d|e");
    }
    TearDown();
    services.prefs()->DeleteKey(PrefKeys::kLevel);
    platform::ClassValues::instance().ResetAll();
  }
}

TEST_F(GamemanegerHintsTest, AHintOnAFullWrongGridRevealsAndChecksAgain) {
  BuildLevel();
  ASSERT_TRUE(Type("xbcde"));
  ASSERT_EQ(game().CurrenState, GameState::InGame);
  TakeSounds();
  Hint(2);
  EXPECT_TRUE(Green(2));
  EXPECT_EQ(game().num, 5);
  EXPECT_EQ(Count(TakeSounds(), "wrong"), 1);
  EXPECT_EQ(emtiyazmanager::emtiyaz, 90);
  // A hint on the wrong cell puts its right letter in, and the check finds the answer.
  Hint(0);  // candidates 0 1 3 4 -> cell 0
  EXPECT_EQ(game().CurrenState, GameState::WinGame);
  EXPECT_TRUE(Key(5).activeSelf());  // the key of the wrong letter came back
}

TEST_F(GamemanegerHintsTest, TheChosenCellIsCandidateRAmongTheUnrevealedCellsInOrder) {
  BuildLevel();
  Hint(1);  // candidates 0 1 2 3 4 -> cell 1
  Hint(1);  // candidates 0 2 3 4 -> cell 2
  Hint(2);  // candidates 0 3 4 -> cell 4
  EXPECT_EQ(game().isRevealedByHelp, (std::vector<bool>{false, true, true, false, true}));
  EXPECT_EQ(random->asked, (std::vector<std::pair<int, int>>{{0, 5}, {0, 4}, {0, 3}}));
  EXPECT_EQ(CellLetters(), "|b|c||e");
  Hint(0);  // candidates 0 3 -> cell 0
  Hint(0);  // candidate 3, the last: the level is won
  EXPECT_EQ(game().CurrenState, GameState::WinGame);
  EXPECT_EQ(emtiyazmanager::emtiyaz, 100 - 50 + 5);
}

TEST_F(GamemanegerHintsTest, WithASeededGeneratorTheHintTakesItsDrawFromTheGamesRandomService) {
  for (std::uint64_t seed : {1u, 2u, 3u, 99u}) {
    SCOPED_TRACE(seed);
    BuildLevel(100, true, false);
    game().isRevealedByHelp[0] = true;  // candidates 1 2 3 4
    services.random()->Seed(seed);
    platform::MersenneRandom same(seed);
    const int r = same.Range(0, 4);
    game().GetHelp();
    std::vector<bool> expected{true, false, false, false, false};
    expected[static_cast<std::size_t>(1 + r)] = true;
    EXPECT_EQ(game().isRevealedByHelp, expected);
    TearDown();
    platform::ClassValues::instance().ResetAll();
  }
}

TEST_F(GamemanegerHintsTest, WithEveryCellRevealedAHintChargesNothing) {
  BuildLevel();
  for (int i = 0; i < 5; ++i) {
    game().isRevealedByHelp[static_cast<std::size_t>(i)] = true;
  }
  TakeSounds();
  Hint(0);
  EXPECT_EQ(emtiyazmanager::emtiyaz, 100);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_TRUE(random->asked.empty());
}

TEST_F(GamemanegerHintsTest, HintsAreRefusedAfterTheWinAndWhileTheEntranceRuns) {
  BuildLevel();
  game().isStageAnimating = true;
  Hint(0);
  EXPECT_EQ(emtiyazmanager::emtiyaz, 100);
  EXPECT_EQ(CellLetters(), "||||");
  game().isStageAnimating = false;
  ASSERT_TRUE(Type("abcde"));
  ASSERT_EQ(game().CurrenState, GameState::WinGame);
  const std::int32_t afterWin = emtiyazmanager::emtiyaz;
  TakeSounds();
  Hint(0);
  EXPECT_EQ(emtiyazmanager::emtiyaz, afterWin);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_TRUE(random->asked.empty());
}

TEST_F(GamemanegerHintsTest, ALevelStartsEntranceRefusesAHintUntilItEnds) {
  PictureSceneOptions options;
  emtiyazmanager::emtiyaz = 100;
  BuildAndStart(options);
  engine.RunFrames(1);
  game().GetHelp();
  EXPECT_EQ(emtiyazmanager::emtiyaz, 100);
  WaitForEntrance();
  game().GetHelp();
  EXPECT_EQ(emtiyazmanager::emtiyaz, 90);
}

TEST_F(GamemanegerHintsTest, TheRightLetterOfACellIsFoundAcrossWordBoundaries) {
  BuildLevel();
  game().Answer = {u"ab", u"", u"cde", u"f"};
  struct Case {
    int index;
    char16_t letter;
  };
  const Case cases[] = {{0, u'a'}, {1, u'b'}, {2, u'c'}, {4, u'e'}, {5, u'f'},
                        {6, u' '}, {100, u' '}, {-1, u' '}, {INT32_MIN, u' '}};
  for (const Case& c : cases) EXPECT_EQ(game().GetCorrectCharAtIndex(c.index), c.letter) << c.index;
}

TEST_F(GamemanegerHintsTest, TheHammerAndTheButtonClickPlayTheirSounds) {
  BuildLevel();
  game().sedaChakosh();
  game().tabligh();
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"hammer", "button"}));
}

}  // namespace
}  // namespace kalameh::test
