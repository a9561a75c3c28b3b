/*
 * Drives the picture-guessing play scene from the outside: it builds a scene around a level table,
 * taps keys and cells, and compares the controller's public state, the scene objects, sounds,
 * logs, animator calls and saved numbers with expected values. A level runs from its start through
 * an entrance, typing and the answer check to a win, and nextMarhala then starts the following
 * one. Statics such as levelBtns::levelbtn, emtiyazmanager::emtiyaz and the saved preferences
 * outlive a single scene, so they are set before Build, and tests that loop over several scenes
 * tear down and usually reset between passes.
 */
#include "game/play/gamemaneger.h"

#include <gtest/gtest.h>

#include <climits>

#include "game/play/PicturePlayFixture.h"
#include "game/play/PlayTexts.h"
#include "game/state/PrefKeys.h"
#include "game/state/emtiyazmanager.h"

namespace kalameh::test {
namespace {

using platform::LogLevel;

// Adds level-building and solving shortcuts to the shared picture-scene fixture. The tests reach
// the scene through scene, the controller through game(), and move time forward only with
// engine.RunFrames or WaitForEntrance.
class GamemanegerTest : public PicturePlayFixture {
 protected:
  // A scene whose level 0 has this answer and these keys.
  PictureScene& BuildWith(const std::vector<std::string>& words, const std::string& keys, int keyCount = 9,
                          int rowCount = 3) {
    PictureSceneOptions options;
    // The second record gives a win on level 0 somewhere to go: with a single record, index 0
    // would already be the last one, and its win would neither pay nor advance the frontier.
    options.table = {PictureLevel(1, words, keys), PictureLevel(1, {"ab"}, "ab")};
    options.keyCount = keyCount;
    options.rowCount = rowCount;
    return Build(options);
  }
  float RowX(int r) { return scene.rows.at(static_cast<std::size_t>(r))->transform().localPosition().x; }
  // Types the current level's answer once its entrance is over.
  void Solve() {
    // Key taps are refused while isStageAnimating is set, so letters typed before the entrance
    // ends would be lost.
    WaitForEntrance();
    std::string letters;
    // The words are joined without a separator because the cells form one run across word borders:
    // {"abc", "de"} is typed as "abcde".
    for (const auto& word : game().Answer) letters += platform::ToUtf8(word);
    // A failed ASSERT leaves only this helper; the calling test carries on, so later failures
    // there may be mere consequences.
    ASSERT_TRUE(Type(letters)) << letters;
  }
  // Reaches the next level only in scenes without a win panel. With one, nextMarhala waits 0.3 s
  // for the panel to close, and the single frame run here is too short for that.
  void SolveAndGoOn() {
    Solve();
    game().nextMarhala();
    engine.RunFrames(1);
  }
};

// ---------------------------------------------------------------- the grid

TEST_F(GamemanegerTest, LaysTheAnswerOutInRowsRightToLeft) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    // The expected x fits (-move - 720) / 2 in integer division, cut toward zero: -709 gives -11 /
    // 2 = -5, -785 gives 65 / 2 = 32, and an opened but empty row gives -360. Rows never reached
    // stay at 0.
    std::vector<float> rowX;  // rows 0..2
    // The grid rises 40 for each row after the first, so three rows give 80.
    float raise;
    // move is the offset at the end of the last row used, and rows is that row's index, not a
    // count.
    int move, rows;
    std::vector<int> firstCellRow;
  };
  const Case cases[] = {
      {"9 letters fit an empty row", {"abcdefghi"}, {-5, 0, 0}, 0, -709, 0, {0}},
      {"10 letters open row 1 and leave row 0 empty", {"abcdefghij"}, {-360, 32, 0}, 40, -785, 1, {1}},
      {"5 and 4 letters share a row", {"abcde", "abcd"}, {7, 0, 0}, 0, -734, 0, {0, 0}},
      {"5 and 5 letters take two rows", {"abcde", "abcde"}, {-157, -157, 0}, 40, -405, 1, {0, 1}},
      {"3 letters", {"abc"}, {-233, 0, 0}, 0, -253, 0, {0}},
      {"three rows", {"abcdefghi", "abcdefghi", "abcdefghi"}, {-5, -5, -5}, 80, -709, 2, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildWith(c.words, "abcdefghij", 10);
    EXPECT_EQ(game().move, c.move);
    EXPECT_EQ(game().RowsConter, c.rows);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(RowX(r), c.rowX[static_cast<std::size_t>(r)]) << "row " << r;
    EXPECT_EQ(scene.grid->transform().localPosition().y, kGridY + c.raise);
    // first is the index in AllText of the current word's first cell. AllText is one flat list, so
    // the index grows by the word's length and ends as the total that NumChar must equal.
    int first = 0, cellMove = 0;
    for (std::size_t w = 0; w < c.words.size(); ++w) {
      platform::GameObject* cell = game().AllText.at(static_cast<std::size_t>(first)).get();
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->parent(), scene.rows[static_cast<std::size_t>(c.firstCellRow[w])]) << "word " << w;
      if (w == 0) {
        EXPECT_EQ(cell->transform().localPosition().x, kCellTemplateX + static_cast<float>(cellMove));
      }
      first += static_cast<int>(c.words[w].size());
    }
    EXPECT_EQ(game().NumChar, first);
    // A cell's Id must equal its place in AllText, because a tap on a cell is answered by emptying
    // the entry with that index.
    for (int i = 0; i < first; ++i)
      EXPECT_EQ(game().AllText[static_cast<std::size_t>(i)]->GetComponent<TxtBtn>()->Id, i);
    // Each case needs a scene of its own, so the fixture is torn down by hand and the class
    // statics are reset. gtest calls TearDown once more after the body, so it has to cope with a
    // second call.
    TearDown();
    platform::ClassValues::instance().ResetAll();
  }
}

TEST_F(GamemanegerTest, CellsOfAWordStand76ApartWithA25GapBeforeTheNextWord) {
  BuildWith({"ab", "cde"}, "abcde");
  // The third cell shows the gap: two letters take 2 * 76 = 152, the word end adds 25, and "cde"
  // starts at -177.
  const float xs[] = {0, -76, -177, -253, -329};
  for (std::size_t i = 0; i < 5; ++i) {
    const platform::Vec3 p = game().AllText[i]->transform().localPosition();
    EXPECT_EQ(p.x, kCellTemplateX + xs[i]) << i;
    EXPECT_EQ(p.y, 0);
    EXPECT_TRUE(game().AllText[i]->activeInHierarchy());
  }
  // A zero character marks an empty cell. The three per-cell lists are sized with the grid, one
  // entry for each of the five letters.
  EXPECT_EQ(game().GetAnswer, std::vector<char16_t>(5, 0));
  EXPECT_EQ(game().isRevealedByHelp, std::vector<bool>(5, false));
  EXPECT_EQ(game().EnterBtns.size(), 5u);
}

TEST_F(GamemanegerTest, AnAnswerNeedingMoreRowsThanTheSceneHasStopsAtTheLastAnchorWithAnError) {
  // Three nine-letter words need three rows, but only two row anchors are built.
  BuildWith({"abcdefghi", "abcdefghi", "abcdefghi"}, "abcdefghi", 9, 2);
  auto log = TakeLog();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& l) { return l.level == LogLevel::Error; }));
  // NumChar and AllText cover all 27 letters although 9 have no object. Code that walks AllText
  // must therefore expect null entries: only 2 * 9 = 18 are set.
  EXPECT_EQ(game().NumChar, 27);
  int placed = 0;
  for (const auto& cell : game().AllText) placed += cell.get() != nullptr;
  EXPECT_EQ(placed, 18);
  EXPECT_EQ(RowX(0), -5);
  EXPECT_EQ(RowX(1), -5);
  // The rise follows the rows really used: one row beyond the first gives 40, not the 80 of a full
  // three-row answer.
  EXPECT_EQ(scene.grid->transform().localPosition().y, kGridY + 40);
  // The missing cells still take letters, so the level can be played on and checked.
  EXPECT_TRUE(Type("abcdefghi"));
  EXPECT_EQ(game().num, 9);
}

// ---------------------------------------------------------------- keys

TEST_F(GamemanegerTest, KeysTakeTheLevelsLettersInSceneOrderAsFarAsBothGo) {
  struct Case {
    const char* name;
    std::string keys;
    std::string shown;  // letters of the six keys after the level start
  };
  const Case cases[] = {
      {"fewer letters than keys: the rest keep their letters", "abc", "abcxyz"},
      {"as many letters as keys", "fedcba", "fedcba"},
      {"more letters than keys: only the first ones show", "abcdefgh", "abcdef"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PictureSceneOptions options;
    options.keyCount = 6;
    options.table = {PictureLevel(1, {"ab"}, c.keys)};
    levelBtns::dastabandy = 1;
    // The scene is put together without Build so that the keys can be given recognisable letters
    // before the first frame runs the level start.
    scene = BuildPictureScene(engine, options);
    const std::u16string before = u"uvwxyz";
    for (std::size_t i = 0; i < 6; ++i) scene.keys[i]->GetComponent<btns>()->SetCharacter(before[i]);
    engine.RunFrames(1);
    WaitForEntrance();
    std::string shown;
    for (platform::GameObject* key : scene.keys) {
      shown += platform::ToUtf8(std::u16string(1, key->GetComponent<btns>()->Character));
      // The letter is held twice, as the Character that typing uses and as the text the player
      // sees. Both must change together.
      EXPECT_EQ(key->child(0).GetComponent<platform::Text>()->text(),
                platform::ToUtf8(std::u16string(1, key->GetComponent<btns>()->Character)));
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(game().btnChar.size(), 6u);
    EXPECT_EQ(ShownKeys(), 6);  // the entrance shows every key again
    TearDown();
  }
}

// ---------------------------------------------------------------- typing

TEST_F(GamemanegerTest, TypedLettersFillTheCellsInReadingOrderAndHideTheirKeys) {
  BuildWith({"abc", "de"}, "edcba");
  TakeSounds();
  ASSERT_TRUE(Type("ba"));
  EXPECT_EQ(CellLetters(), "b|a|||");
  EXPECT_EQ(game().num, 2);
  EXPECT_EQ(game().GetAnswer[0], u'b');
  // EnterBtns remembers which key filled a cell. Emptying the cell needs this to show that same
  // key again, since two keys may carry the same letter.
  EXPECT_EQ(game().EnterBtns[0].get(), scene.keys[3]);  // the key that gave 'b'
  EXPECT_FALSE(scene.keys[3]->activeSelf());
  EXPECT_FALSE(scene.keys[4]->activeSelf());
  EXPECT_EQ(ShownKeys(), 7);
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"click", "click"}));
  auto cell = game().AllText[0]->GetComponent<TxtBtn>();
  EXPECT_EQ(cell->img1->color(), (platform::Color{1, 1, 1, 1}));
}

TEST_F(GamemanegerTest, TypingPassesOverACellRevealedByAHint) {
  BuildWith({"abc"}, "abc");
  // These four lines imitate a hint by hand: the flag, the stored letter, the cell's display and
  // the count belong together. Leaving num at 0 would make the grid look unfinished after the last
  // letter.
  game().isRevealedByHelp[1] = true;
  game().GetAnswer[1] = u'b';
  game().AllText[1]->GetComponent<TxtBtn>()->getCharHelp(u'b');
  game().num = 1;
  ASSERT_TRUE(Type("a"));
  EXPECT_EQ(CellLetters(), "a|b|");
  // num counts filled cells and is not a cursor. With cells 0 and 1 filled, c must go to cell 2;
  // that raises num to 3, equal to NumChar, and starts the answer check.
  ASSERT_TRUE(Type("c"));
  EXPECT_EQ(CellLetters(), "a|b|c");
  EXPECT_EQ(game().CurrenState, GameState::WinGame);
}

TEST_F(GamemanegerTest, KeyTapsAreRefusedDuringTheEntranceAndAfterTheWinWhileCellTapsGoOn) {
  BuildWith({"abc"}, "abcx");
  ASSERT_TRUE(Type("a"));
  // Sets the entrance flag by hand to show that only the key path looks at it: the key tap places
  // nothing and is silent, while the cell tap still empties cell 0 and lowers num.
  game().isStageAnimating = true;
  TakeSounds();
  ASSERT_TRUE(Type("b"));
  EXPECT_EQ(CellLetters(), "a||");
  EXPECT_EQ(game().num, 1);
  EXPECT_TRUE(TakeSounds().empty());
  TapCell(0);
  EXPECT_EQ(CellLetters(), "||");
  EXPECT_EQ(game().num, 0);

  game().isStageAnimating = false;
  ASSERT_TRUE(Type("abc"));
  ASSERT_EQ(game().CurrenState, GameState::WinGame);
  TakeSounds();
  const int num = game().num;
  // The x key is still there after the win, but the state alone now blocks it: the count stays and
  // no sound is played.
  ASSERT_TRUE(Type("x"));
  EXPECT_EQ(game().num, num);
  EXPECT_TRUE(TakeSounds().empty());
}

// ---------------------------------------------------------------- emptying cells

TEST_F(GamemanegerTest, EmptyingACellGivesItsKeyBackAndRefusesWhatItCannotEmpty) {
  BuildWith({"abcd"}, "abcd");
  ASSERT_TRUE(Type("ab"));
  game().isRevealedByHelp[2] = true;  // as a hint leaves it
  game().GetAnswer[2] = u'c';
  game().AllText[2]->GetComponent<TxtBtn>()->getCharHelp(u'c');
  // Two typed letters and one revealed cell make three filled cells.
  game().num = 3;
  struct Case {
    const char* name;
    int id;
    int cleanSounds;
  };
  const Case unchanged[] = {
      {"an empty cell sounds and changes nothing", 3, 1},
      {"a revealed cell is refused in silence", 2, 0},
      {"below the first cell", -1, 0},
      {"past the last cell", 4, 0},
      {"far past the last cell", INT_MAX, 0},
  };
  for (const Case& c : unchanged) {
    TakeSounds();
    game().cleanchar(c.id);
    EXPECT_EQ(CellLetters(), "a|b|c|") << c.name;
    EXPECT_EQ(game().num, 3) << c.name;
    EXPECT_EQ(Count(TakeSounds(), "clean"), c.cleanSounds) << c.name;
  }
  // Emptying undoes each part of typing: the letter returns to 0, the key record to null, the key
  // is shown, the cell's image is turned off and num falls by one.
  TapCell(1);
  EXPECT_EQ(CellLetters(), "a||c|");
  EXPECT_EQ(game().num, 2);
  EXPECT_EQ(game().GetAnswer[1], 0);
  EXPECT_EQ(game().EnterBtns[1].get(), nullptr);
  EXPECT_TRUE(scene.keys[1]->activeSelf());
  EXPECT_FALSE(game().AllText[1]->GetComponent<platform::Image>()->enabled());
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"clean"}));
  // The freed cell is the next to take a letter.
  ASSERT_TRUE(Type("b"));
  EXPECT_EQ(CellLetters(), "a|b|c|");
}

// With no level record there are no cells, so even id 0 is out of range. It must be refused before
// the sound, unlike an empty cell of a real grid, which does sound.
TEST_F(GamemanegerTest, EmptyingWithoutAGridDoesNothing) {
  PictureSceneOptions options;
  options.table = {};
  Build(options);
  TakeSounds();
  game().cleanchar(0);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(game().NumChar, 0);
}

// ---------------------------------------------------------------- the answer check

TEST_F(GamemanegerTest, AWrongAnswerTellsEveryWrongLetterOfTheFirstWrongWordOnly) {
  struct Case {
    const char* typed;
    int misses;
  };
  const Case cases[] = {
      {"xyzxy", 3},  // three wrong in the first word; the second is not examined
      {"xbcxy", 1},
      {"abcxy", 2},
      {"abcdx", 1},
  };
  // x and y are on two keys each because a used key is hidden until its cell is emptied, and
  // "xyzxy" needs both letters twice.
  BuildWith({"abc", "de"}, "abcdexyzxy", 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    engine.system<platform::AnimatorRecord>().clear();
    TakeSounds();
    ASSERT_TRUE(Type(c.typed));
    EXPECT_EQ(AnimCalls("Canvas/Grid", "SetTrigger", "miss"), c.misses);
    EXPECT_EQ(Count(TakeSounds(), "wrong"), c.misses);
    EXPECT_EQ(game().CurrenState, GameState::InGame);
    EXPECT_EQ(game().num, 5);
    // Emptying the cells gives the next case an empty grid and all its keys. The clean sounds made
    // here are dropped by the TakeSounds at the top of the loop.
    for (int i = 0; i < 5; ++i) game().cleanchar(i);  // the letters stay until the player takes them
  }
}

// When num already equals NumChar, a tap goes straight to the check. No click is heard, only one
// wrong sound for each of the three letters, and the tapped key is not used up.
TEST_F(GamemanegerTest, AKeyTapOnAFullGridPlacesNothingButChecksAgain) {
  BuildWith({"abc"}, "xyzab");
  ASSERT_TRUE(Type("xyz"));
  engine.system<platform::AnimatorRecord>().clear();
  TakeSounds();
  ASSERT_TRUE(Type("a"));
  EXPECT_EQ(CellLetters(), "x|y|z");
  EXPECT_EQ(game().num, 3);
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>(3, "wrong")));
  EXPECT_EQ(AnimCalls("Canvas/Grid", "SetTrigger", "miss"), 3);
  EXPECT_TRUE(scene.keys[3]->activeSelf());  // the tapped key stays
}

// ---------------------------------------------------------------- the win

TEST_F(GamemanegerTest, ARightAnswerShowsTheOverlayClearsTheGridAndGivesTheKeysBack) {
  BuildWith({"abcde", "abcde"}, "abcdeabcde", 10);
  const platform::Vec3 start = game().initialPosition;
  EXPECT_EQ(scene.grid->transform().localPosition().y, kGridY + 40);
  // The list is copied so that the references can still be examined after the win. They read null
  // once a frame has run, since the cells are destroyed.
  std::vector<platform::Ref<platform::GameObject>> cells = game().AllText;
  emtiyazmanager::chakoshTedad = 9;
  TakeSounds();
  ASSERT_TRUE(Type("abcdeabcde"));
  EXPECT_EQ(game().CurrenState, GameState::WinGame);
  EXPECT_EQ(Count(TakeSounds(), "win"), 1);
  EXPECT_EQ(game().Imgjavab->picture().name(), "q.png");
  EXPECT_EQ(game().AnswerBaranda->text(), "answer");
  EXPECT_EQ(game().chakoshTedadText->text(), "9");
  EXPECT_EQ(ShownKeys(), 10);
  EXPECT_EQ(scene.grid->transform().position(), start);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(RowX(r), 0) << r;
  EXPECT_EQ(scene.rows[1]->transform().localPosition().y, -100);
  EXPECT_FALSE(game().btnhelp->interactable());

  std::vector<platform::GameObject*> bursts;
  for (std::size_t i = 0; i < scene.grid->childCount(); ++i)
    if (scene.grid->child(i).name().rfind("Burst", 0) == 0) bursts.push_back(&scene.grid->child(i));
  // Ten letters give eleven bursts, one more than the answer's length. They form a single line in
  // steps of 76 with no word gap or second row, so their positions do not match the cells.
  ASSERT_EQ(bursts.size(), 11u);
  for (std::size_t k = 0; k < 11; ++k) {
    const platform::Vec3 p = bursts[k]->transform().localPosition();
    EXPECT_EQ(p.x, kBurstX - 76.0f * static_cast<float>(k)) << k;
    EXPECT_EQ(p.y, kBurstY + 150) << k;
  }

  engine.RunFrames(1);
  for (const auto& cell : cells) EXPECT_EQ(cell.get(), nullptr);
  EXPECT_EQ(game().EnterBtns.size(), 10u);  // the records stay until the next level start
}

// The saved number is a zero-based index and the caption adds one, so 172 is shown as 173. The
// case ending in 100 covers the step to three digits, zeros included.
TEST_F(GamemanegerTest, TheLevelCaptionCountsFromOneInPersianDigits) {
  struct Case {
    int category;
    int saved;
    const char* caption;
  };
  const Case cases[] = {{1, 0, "مرحله ۱"}, {2, 172, "مرحله ۱۷۳"}, {1, 99, "مرحله ۱۰۰"}};
  for (const Case& c : cases) {
    PictureSceneOptions options;
    options.category = c.category;
    options.table = PictureTable(c.category, 200);
    Store(c.category == 1 ? PrefKeys::kLevel : PrefKeys::kLevel2, c.saved);
    Build(options);
    EXPECT_EQ(game().levelText->text(), c.caption);
    EXPECT_EQ(std::string(PlayTexts::kLevelCaption) + gamemaneger::ToPersianNumber(c.saved + 1), c.caption);
    TearDown();
  }
}

TEST_F(GamemanegerTest, AChosenLevelIsPlayedFromItsNumberAndConsumed) {
  // A chosen level is counted from one, so 10 plays index 9, and 0 means that nothing was chosen.
  // The choice is cleared on use; otherwise a later scene start would play it again.
  levelBtns::levelbtn = 10;
  levelBtns::levelbtn2 = 10;
  PictureSceneOptions options;
  options.table = PictureTable(1, 20);
  Build(options);
  EXPECT_EQ(game().Level, 9);
  EXPECT_EQ(levelBtns::levelbtn, 0);
  EXPECT_EQ(game().levelbtns, 0);
  EXPECT_EQ(levelBtns::levelbtn2, 10);  // category 1 leaves the other category's choice
  EXPECT_EQ(game().ImgSoal->picture().name(), "q9.png");
  EXPECT_EQ(game().levelText->text(), "مرحله ۱۰");
  TakeLog();
  SolveAndGoOn();
  EXPECT_EQ(game().Level, 10);
  EXPECT_EQ(game().ImgSoal->picture().name(), "q10.png");
  // The saved frontier is 0 and the level played is 9. Only a win on the frontier itself counts as
  // a first win, so the saved value stays and the balance keeps its starting 20.
  EXPECT_EQ(Saved(PrefKeys::kLevel), 0);  // a level beyond the frontier moves nothing
  EXPECT_EQ(emtiyazmanager::emtiyaz, 20);
}

// Category 2 uses its own pair of fields: a choice of 4 becomes index 3 in Level2, and both
// levelbtns2 and the static choice go back to 0.
TEST_F(GamemanegerTest, ACategoryTwoChoiceIsLoggedAtTheSceneStart) {
  levelBtns::levelbtn2 = 4;
  PictureSceneOptions options;
  options.category = 2;
  options.table = PictureTable(2, 20);
  Build(options);
  EXPECT_TRUE(Logged(TakeLog(), LogLevel::Info, "4"));
  EXPECT_EQ(game().Level2, 3);
  EXPECT_EQ(game().levelbtns2, 0);
  EXPECT_EQ(levelBtns::levelbtn2, 0);
  EXPECT_EQ(game().ImgSoal->picture().name(), "q3.png");
}

// The frontier is 5 and the choice of 3 plays index 2. The win moves Level on to 3 but leaves the
// frontier and the 20 coins alone.
TEST_F(GamemanegerTest, AReplayedLevelIsLoggedAndPaysNothing) {
  Store(PrefKeys::kLevel, 5);
  levelBtns::levelbtn = 3;
  PictureSceneOptions options;
  options.table = PictureTable(1, 20);
  options.missionManager = true;
  Build(options);
  TakeLog();
  Solve();
  auto log = TakeLog();
  EXPECT_TRUE(Logged(log, LogLevel::Info, PlayTexts::kReplayedLevel));
  EXPECT_FALSE(game().IsFirstTimeCompletingLevel());
  EXPECT_EQ(Saved(PrefKeys::kLevel), 5);
  EXPECT_EQ(emtiyazmanager::emtiyaz, 20);
  EXPECT_EQ(game().Level, 3);
}

// Reporting the win to the mission manager is separate from paying for it: without a manager there
// is a warning, yet the 5 coins and the advance to 1 still happen.
TEST_F(GamemanegerTest, AFirstWinIsReportedWhenAMissionManagerIsLiveAndWarnedOtherwise) {
  for (bool withManager : {true, false}) {
    SCOPED_TRACE(withManager ? "with a manager" : "without a manager");
    PictureSceneOptions options;
    options.missionManager = withManager;
    Build(options);
    TakeLog();
    Solve();
    auto log = TakeLog();
    EXPECT_EQ(Logged(log, LogLevel::Warning, PlayTexts::kNoMissionManager), !withManager);
    EXPECT_FALSE(Logged(log, LogLevel::Info, PlayTexts::kReplayedLevel));
    EXPECT_EQ(emtiyazmanager::emtiyaz, 25);  // coins and progress either way
    EXPECT_EQ(Saved(PrefKeys::kLevel), 1);
    TearDown();
    // The saved level is removed so that the second pass begins at level 0 again and its expected
    // save of 1 proves an advance.
    services.prefs()->DeleteKey(PrefKeys::kLevel);
    platform::ClassValues::instance().ResetAll();
  }
}

// ---------------------------------------------------------------- progress and caps

struct FrontierCase {
  const char* name;
  int category;
  int tableSize;
  int saved;          // the saved frontier, also the level played
  int savedAfterWin;  // the frontier after the win
  int coinsAfterWin;
  int nextLevelPlayed;  // the index the next level start plays
  bool capPathNext;     // whether that start meets the cap
};

class GamemanegerFrontierTest : public GamemanegerTest, public ::testing::WithParamInterface<FrontierCase> {};

TEST_P(GamemanegerFrontierTest, AFirstWinAdvancesTheFrontierAndPaysUpToTheCap) {
  const FrontierCase& c = GetParam();
  const char* key = c.category == 1 ? PrefKeys::kLevel : PrefKeys::kLevel2;
  Store(key, c.saved);
  PictureSceneOptions options;
  options.category = c.category;
  options.table = PictureTable(c.category, c.tableSize);
  options.collaborators = true;
  Build(options);
  auto startLog = TakeLog();
  const int warnings = static_cast<int>(std::count_if(startLog.begin(), startLog.end(), [](const auto& l) {
    return l.level == LogLevel::Warning;
  }));
  // A full table has 513 records for category 1 and 174 for category 2, one more than the last
  // index. A shorter table lowers the cap, and the start warns once, naming the new last index: 9
  // for ten records.
  const bool shortTable = c.tableSize < (c.category == 1 ? 513 : 174);
  EXPECT_EQ(warnings, shortTable ? 1 : 0);
  for (const auto& line : startLog) {
    if (line.level != LogLevel::Warning) continue;
    EXPECT_NE(line.text.find("index " + std::to_string(c.tableSize - 1)), std::string::npos) << line.text;
  }
  const int played = c.category == 1 ? game().Level : game().Level2;
  ASSERT_EQ(played, c.saved);
  EXPECT_TRUE(game().IsFirstTimeCompletingLevel());

  Solve();
  EXPECT_EQ(Saved(key), c.savedAfterWin);
  EXPECT_TRUE(SavedDurably(key, c.savedAfterWin));
  EXPECT_EQ(emtiyazmanager::emtiyaz, c.coinsAfterWin);
  // The level in memory goes one past the level played even at the cap, so 512 becomes 513. The
  // next start brings it back, and until then it must not be used as a table index.
  EXPECT_EQ(c.category == 1 ? game().Level : game().Level2, c.saved + 1);
  EXPECT_FALSE(Logged(TakeLog(), LogLevel::Info, PlayTexts::kReplayedLevel));

  game().nextMarhala();
  EXPECT_EQ(c.category == 1 ? game().Level : game().Level2, c.nextLevelPlayed);
  EXPECT_EQ(game().ImgSoal->picture().name(), "q" + std::to_string(c.nextLevelPlayed) + ".png");
  // The cap path plays the update animation and switches the help button off. Starting on the last
  // index itself is ordinary play; only an index beyond it takes this path.
  EXPECT_EQ(AnimCalls("Canvas/Update", "SetBool", "update"), c.capPathNext ? 1 : 0);
  EXPECT_EQ(game().btnhelp->interactable(), !c.capPathNext);
  // At the cap the start writes the last index as the frontier, so the saved value can never lead
  // past the table.
  EXPECT_EQ(Saved(key), c.capPathNext ? c.nextLevelPlayed : c.savedAfterWin);
}

// The pairs sit on both sides of each limit. From 511 the win saves 512, pays and goes on to 512
// normally; from 512 nothing is paid and the next start meets the cap. gtest builds test names
// from the strings, so they must stay unique and free of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Caps, GamemanegerFrontierTest,
    ::testing::Values(
        FrontierCase{"Cat1At511", 1, 513, 511, 512, 25, 512, false},
        FrontierCase{"Cat1At512", 1, 513, 512, 512, 20, 512, true},
        FrontierCase{"Cat1At0", 1, 513, 0, 1, 25, 1, false},
        FrontierCase{"Cat2At172", 2, 174, 172, 173, 25, 173, false},
        FrontierCase{"Cat2At173", 2, 174, 173, 173, 20, 173, true},
        FrontierCase{"ShortTableBelowItsEnd", 1, 10, 8, 9, 25, 9, false},
        FrontierCase{"ShortTableAtItsEnd", 1, 10, 9, 9, 20, 9, true},
        FrontierCase{"ShortCat2TableAtItsEnd", 2, 4, 3, 3, 20, 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamemanegerTest, ASavedFrontierPastTheCapIsBroughtBackAtTheSceneStart) {
  // 600 lies past the last index 512. The start itself corrects both the level and the saved
  // value, without waiting for a win.
  Store(PrefKeys::kLevel, 600);
  PictureSceneOptions options;
  options.table = PictureTable(1, 513);
  options.collaborators = true;
  Build(options);
  EXPECT_EQ(game().Level, 512);
  EXPECT_EQ(Saved(PrefKeys::kLevel), 512);
  EXPECT_TRUE(SavedDurably(PrefKeys::kLevel, 512));
  EXPECT_FALSE(game().btnhelp->interactable());
  EXPECT_EQ(AnimCalls("Canvas/Update", "SetBool", "update"), 1);
}

// The start treats -7 as 0, and the win saves 0 + 1 = 1. Adding one to the raw value would save -6
// and keep the player stuck below zero.
TEST_F(GamemanegerTest, ANegativeSavedFrontierReadsAsTheFirstLevelAndTheFirstWinHealsIt) {
  for (int category : {1, 2}) {
    SCOPED_TRACE(category);
    const char* key = category == 1 ? PrefKeys::kLevel : PrefKeys::kLevel2;
    Store(key, -7);
    PictureSceneOptions options;
    options.category = category;
    options.table = PictureTable(category, 5);
    Build(options);
    EXPECT_EQ(category == 1 ? game().Level : game().Level2, 0);
    EXPECT_EQ(game().ImgSoal->picture().name(), "q0.png");
    EXPECT_TRUE(game().IsFirstTimeCompletingLevel());
    Solve();
    EXPECT_EQ(Saved(key), 1);
    EXPECT_EQ(emtiyazmanager::emtiyaz, 25);
    TearDown();
    platform::ClassValues::instance().ResetAll();
  }
}

TEST_F(GamemanegerTest, AFirstWinStopsTheBalanceAtItsUpperLimit) {
  // A first win pays 5, which would go 3 past INT_MAX. Signed overflow is undefined in C++, so the
  // payment has to stop at the limit, in memory and in the saved balance alike.
  emtiyazmanager::emtiyaz = INT_MAX - 2;
  Build();
  Solve();
  EXPECT_EQ(emtiyazmanager::emtiyaz, INT_MAX);
  EXPECT_EQ(Saved(PrefKeys::kMyEmtiyaz), INT_MAX);
}

// An empty table leaves no index to fall back on, so the start logs an error and builds no cells.
TEST_F(GamemanegerTest, ALevelWithoutARecordLoadsNothingAndSaysSo) {
  PictureSceneOptions options;
  options.table = {};
  Build(options);
  auto log = TakeLog();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& l) { return l.level == LogLevel::Error; }));
  EXPECT_EQ(game().NumChar, 0);
  EXPECT_TRUE(game().AllText.empty());
}

// ---------------------------------------------------------------- going on

TEST_F(GamemanegerTest, TheNextButtonWithoutAWinPanelStartsTheNextLevelAtOnce) {
  PictureSceneOptions options;
  options.table = {PictureLevel(1, {"ab"}, "abxy"), PictureLevel(1, {"xyz", "y"}, "xyzy")};
  options.keyCount = 4;
  Build(options);
  Solve();
  // Without a win panel the new level starts inside this call: the checks below read the new state
  // before another frame has run.
  game().nextMarhala();
  EXPECT_EQ(game().Level, 1);
  EXPECT_EQ(game().CurrenState, GameState::InGame);
  EXPECT_EQ(game().NumChar, 4);
  EXPECT_EQ(game().num, 0);
  EXPECT_FALSE(game().answerChecked);
  EXPECT_TRUE(game().btnhelp->interactable());
  WaitForEntrance();
  EXPECT_EQ(ShownKeys(), 4);
  EXPECT_EQ(game().levelText->text(), "مرحله ۲");
  // The key records of the level just won are replaced by four null ones, matching the new answer.
  // Records left over would tie the new cells to keys used before.
  EXPECT_EQ(game().EnterBtns, std::vector<platform::Ref<platform::GameObject>>(4));
  engine.RunFrames(1);
  EXPECT_EQ(CellLetters(), "|||");
  ASSERT_TRUE(Type("xyzy"));
  EXPECT_EQ(game().CurrenState, GameState::WinGame);
}

TEST_F(GamemanegerTest, TheNextButtonClosesTheWinPanelThenGoesOn) {
  PictureSceneOptions options;
  options.winPanel = true;
  Build(options);
  EXPECT_FALSE(scene.winPanel->activeSelf());
  Solve();
  EXPECT_TRUE(scene.winPanel->activeSelf());
  game().nextMarhala();
  // The panel shrinks away for 0.3 s; the next level waits for it.
  engine.RunFrames(17);
  EXPECT_TRUE(scene.winPanel->activeSelf());
  EXPECT_EQ(game().CurrenState, GameState::WinGame);
  engine.RunFrames(2);
  EXPECT_FALSE(scene.winPanel->activeSelf());
  EXPECT_EQ(game().Level, 1);
  EXPECT_EQ(game().CurrenState, GameState::InGame);
  // The scene entry counts once and the transition once more, which makes 2.
  EXPECT_EQ(game().shemareshClick, 2);
}

// The counter rises by one at the scene entry and at each transition. A transition that finds 5 or
// more sets it to 0 and shows an interstitial instead; reaching 4 brings the promotion. From the
// entry's 1 the first reset comes at the fifth transition, and later ones after six more.
TEST_F(GamemanegerTest, TheTransitionCounterSpacesInterstitialsAndThePromotion) {
  PictureSceneOptions options;
  options.table = PictureTable(1, 20);
  options.collaborators = true;
  options.ads = true;
  Build(options);
  engine.RunFrames(5);  // the interstitial loads
  EXPECT_EQ(Saved(PrefKeys::kShemareshClick), 1);
  EXPECT_TRUE(SavedDurably(PrefKeys::kShemareshClick, 1));
  // Drops the calls made while the ad was loading, so that the first pass sees only its own.
  services.ads()->takeCalls();
  const int expected[] = {2, 3, 4, 5, 0, 1, 2, 3, 4};
  int promotions = 0;
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    SolveAndGoOn();
    EXPECT_EQ(game().shemareshClick, expected[i]);
    EXPECT_TRUE(SavedDurably(PrefKeys::kShemareshClick, expected[i]));
    engine.RunFrames(70);  // past the promotion's 1-second delay
    const int shown = AnimCalls("Canvas/Promotion", "SetTrigger", "adin");
    // The animator record is never cleared in this loop, so each pass compares with the total of
    // the one before.
    EXPECT_EQ(shown - promotions, expected[i] == 4 ? 1 : 0);
    promotions = shown;
    auto calls = services.ads()->takeCalls();
    const bool interstitial = std::any_of(calls.begin(), calls.end(), [](const auto& call) {
      return call.operation == "showFullScreen";
    });
    EXPECT_EQ(interstitial, expected[i] == 0);
  }
}

TEST_F(GamemanegerTest, ThePromotionWaitsNoLongerOnceItsRewardWasTaken) {
  Store(PrefKeys::kAdpelorin, 1);
  // The entry raises 2 to 3 and the transition raises it to 4, the value that would otherwise
  // bring the promotion. Only the stored reward mark holds it back.
  Store(PrefKeys::kShemareshClick, 2);
  PictureSceneOptions options;
  options.collaborators = true;
  Build(options);
  SolveAndGoOn();
  ASSERT_EQ(game().shemareshClick, 4);
  EXPECT_EQ(game().adrewardpelorin, 1);
  engine.RunFrames(70);
  EXPECT_EQ(AnimCalls("Canvas/Promotion", "SetTrigger", "adin"), 0);
}

// The entry only adds, so 5 becomes 6 without a reset or an ad. The reset must therefore test for
// 5 or more: a test for exactly 5 would miss 6 and the counter would climb for good.
TEST_F(GamemanegerTest, ASceneEntryAtFiveMakesSixAndTheNextTransitionShowsAnInterstitial) {
  Store(PrefKeys::kShemareshClick, 5);
  PictureSceneOptions options;
  options.ads = true;
  Build(options);
  engine.RunFrames(5);
  EXPECT_EQ(game().shemareshClick, 6);
  auto entry = services.ads()->takeCalls();
  EXPECT_FALSE(std::any_of(entry.begin(), entry.end(), [](const auto& c) { return c.operation == "showFullScreen"; }));
  SolveAndGoOn();
  EXPECT_EQ(Saved(PrefKeys::kShemareshClick), 0);
  auto calls = services.ads()->takeCalls();
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const auto& c) { return c.operation == "showFullScreen"; }));
}

TEST_F(GamemanegerTest, ADamagedCounterAtTheTopOfTheRangeNeverOverflows) {
  Store(PrefKeys::kShemareshClick, INT_MAX);
  Build();
  // The entry must not add to INT_MAX, so it leaves the value as it is. The next transition finds
  // it above 5 and returns it to 0.
  EXPECT_EQ(game().shemareshClick, INT_MAX);
  SolveAndGoOn();
  EXPECT_EQ(game().shemareshClick, 0);
}

// The milestone is compared with the level after the win, so a saved 6 is checked as 7. Each
// category has its own list and its own level field, and mixing them would open the notice at the
// wrong place.
TEST_F(GamemanegerTest, TheCoinNoticeOpensAtTheMilestonesOfTheScenesOwnCategory) {
  struct Case {
    int category;
    int saved;
    bool opens;
  };
  const Case cases[] = {
      {1, 6, true},    // 7 is a category-1 milestone
      {1, 174, true},  // 175
      {1, 0, false},   // category 1 leaves Level2 at 3, a category-2 milestone
      {1, 14, false},
      {2, 2, true},    // 3
      {2, 37, true},   // 38
      {2, 6, false},   // 7 belongs to category 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.category) + " at " + std::to_string(c.saved));
    Store(c.category == 1 ? PrefKeys::kLevel : PrefKeys::kLevel2, c.saved);
    PictureSceneOptions options;
    options.category = c.category;
    options.table = PictureTable(c.category, 200);
    options.collaborators = true;
    Build(options);
    // Clears what the scene start recorded, so the count covers only the win and the transition.
    engine.system<platform::AnimatorRecord>().clear();
    SolveAndGoOn();
    EXPECT_EQ(AnimCalls("Canvas/Notice", "SetInteger", "do"), c.opens ? 1 : 0);
    TearDown();
    platform::ClassValues::instance().ResetAll();
  }
}

TEST_F(GamemanegerTest, TheBackControlAsksForTheMainMenuAndForgetsTheChoice) {
  engine.scenes().registerScene("start", [](platform::Engine&) {});
  Build();
  levelBtns::levelbtn = 4;
  TakeSounds();
  game().shafhaStart();
  // The request only marks a load as pending; the scene changes in the next frame. The choice is
  // already cleared by then.
  EXPECT_TRUE(engine.scenes().loadPending());
  EXPECT_EQ(levelBtns::levelbtn, 0);
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"button"}));
  engine.RunFrames(1);
  EXPECT_EQ(engine.scenes().activeSceneName(), "start");
}

TEST_F(GamemanegerTest, TheSceneStartShowsTheBannerAndTheCoinCopyFollowsTheBalance) {
  PictureSceneOptions options;
  options.ads = true;
  Build(options);
  auto calls = services.ads()->takeCalls();
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const auto& c) { return c.operation == "showBanner"; }));
  emtiyazmanager::emtiyaz = 77;
  engine.RunFrames(1);
  // The controller keeps its own copy of the balance, refreshed by a frame. Code that reads the
  // copy right after changing the static sees the old value.
  EXPECT_EQ(game().emtiyaz, 77);
  EXPECT_EQ(emtiyazmanager::chakoshTedad, 5);
}

TEST_F(GamemanegerTest, GetStateByNumberRefusesAnUnknownState) {
  Build();
  // 7 names no state, so it is logged as an error and the current state stays.
  game().GetStateByNumber(7);
  EXPECT_EQ(game().CurrenState, GameState::InGame);
  auto log = TakeLog();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& l) { return l.level == LogLevel::Error; }));
  game().GetStateByNumber(0);  // a fresh start of the same level
  EXPECT_EQ(game().CurrenState, GameState::InGame);
  // Two cells, not four, show that a restart rebuilds the grid rather than adding to it.
  EXPECT_EQ(game().NumChar, 2);
}

}  // namespace
}  // namespace kalameh::test
