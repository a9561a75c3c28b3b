// The proverb grid: cells laid right to left by the picture grid's row rule, rows
// centred, the grid raised by its row count, and answers too tall for the scene.

#include "ProverbTestScene.h"

namespace kalameh::test {

namespace {

struct GridCase {
  const char* name;
  std::vector<int> words;
  // Needs no more entries than the scene has anchors, since rowX() reads them with at(); a 0 marks
  // a row the layout did not move.
  std::vector<float> rowX;  // each anchor's local x after the build
  float raise;
  int lastRow;
};

}  // namespace

class ProverbGridTest : public ProverbTest {
 protected:
  void BuildLevel(const std::vector<int>& words, int rows = 5) {
    ProverbSceneSetup setup;
    setup.table = {ProverbOfLengths(words)};
    setup.rows = rows;
    // The longest answer here is five rows of nine, 45 letters, so 60 keys can hold every letter
    // with fillers to spare.
    setup.keys = 60;
    Build(setup);
    engine.RunFrames(1);
  }
  float rowX(std::size_t r) { return g().Rows.at(r)->localPosition().x; }
  // The scene places Canvas/Grid at y 300; taking that off leaves the raise alone.
  float gridY() { return at("Canvas/Grid").transform().localPosition().y - 300; }
};

TEST_F(ProverbGridTest, RowsAreCentredAndTheGridRaisedByItsNumberOfRowBreaks) {
  // The x values agree with (used width - 720) / 2 cut toward zero, where a cell uses 76 and a
  // word adds 25. Nine letters use 709, giving -5; 4+4 uses 658, giving -31; the lone letter uses
  // 101, giving -309. A first word of ten breaks out of the empty row 0, which gets -360, and its
  // 785 gives 32 on row 1.
  const GridCase cases[] = {
      {"4+4+1", {4, 4, 1}, {-31, -309, 0, 0, 0}, 40, 1},
      {"9 letters", {9}, {-5, 0, 0, 0, 0}, 0, 0},
      {"first word of 10", {10}, {-360, 32, 0, 0, 0}, 40, 1},
      {"three rows", {9, 9, 9}, {-5, -5, -5, 0, 0}, 80, 2},
      {"four rows", {9, 9, 9, 9}, {-5, -5, -5, -5, 0}, 110, 3},
      {"five rows", {9, 9, 9, 9, 9}, {-5, -5, -5, -5, -5}, 0, 4},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    BuildLevel(c.words);
    for (std::size_t r = 0; r < c.rowX.size(); ++r) EXPECT_FLOAT_EQ(rowX(r), c.rowX[r]) << "row " << r;
    EXPECT_FLOAT_EQ(gridY(), c.raise);
    EXPECT_EQ(g().RowsConter, c.lastRow);
    // Each case builds a whole scene, so the fixture is torn down by hand in between. gtest calls
    // TearDown again after the body, so it has to bear repeated calls.
    TearDown();
  }
}

TEST_F(ProverbGridTest, CellsRunLeftwardInReadingOrderWithAGapAfterEachWord) {
  BuildLevel({4, 4, 1});
  WaitForEntrance();
  ASSERT_EQ(g().NumChar, 9);
  ASSERT_EQ(g().AllText.size(), 9u);
  struct Expect {
    std::size_t cell;
    std::size_t row;
    float x;
  };
  // The template stands at world x 300; a cell's local x is that plus its offset.
  const Expect expected[] = {{0, 0, 300}, {3, 0, 72}, {4, 0, -29}, {7, 0, -257}, {8, 1, 300}};
  // Cells step left by 76 and a word end adds 25: cell 3 is at 300 - 3 * 76 = 72, cell 4 at 72 -
  // 101 = -29, and cell 8 starts row 1 back at 300.
  for (const Expect& e : expected) {
    platform::GameObject* object = g().AllText[e.cell].get();
    ASSERT_NE(object, nullptr) << e.cell;
    EXPECT_EQ(object->parent(), &g().Rows[e.row]->gameObject()) << e.cell;
    EXPECT_FLOAT_EQ(object->transform().localPosition().x, e.x) << e.cell;
    EXPECT_FLOAT_EQ(object->transform().localPosition().y, 0) << e.cell;
    EXPECT_TRUE(object->activeInHierarchy()) << "copies of the hidden template are shown";
  }
  for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(cell(i)->Id, static_cast<int>(i));
  // The offset is left ready for a next cell: one letter on row 1 gives -(76 + 25).
  EXPECT_EQ(g().move, -101);
  EXPECT_EQ(g().counter, 9);
}

TEST_F(ProverbGridTest, AnAnswerNeedingMoreRowsThanAnchorsStopsTheLayoutWithAnError) {
  BuildLevel({9, 9, 9}, 2);
  EXPECT_TRUE(logged(platform::LogLevel::Error,
                     "gamemaneger3: level 0 needs row 3 but the scene has 2 usable row anchors; the grid stops here"))
      << ::testing::PrintToString(logTexts());
  EXPECT_FLOAT_EQ(rowX(0), -5);
  EXPECT_FLOAT_EQ(rowX(1), -5);
  EXPECT_FLOAT_EQ(gridY(), 0);  // the layout stopped before the raise
  ASSERT_EQ(g().AllText.size(), 27u);
  // Two anchors take nine cells each, so slots 0 to 17 are filled; the list still has all 27
  // slots, the rest empty.
  for (std::size_t i = 0; i < 27; ++i) EXPECT_EQ(static_cast<bool>(g().AllText[i]), i < 18) << i;
  // The level still starts, and its keys come in.
  EXPECT_EQ(g().CurrenState, GameState3::InGame);
  WaitForEntrance();
  EXPECT_EQ(engine.FindGameObjectsWithTag("btnCharacter").size(), 60u);
}

TEST_F(ProverbGridTest, ASceneWithoutRowAnchorsGetsNoCellsAndTheSameError) {
  BuildLevel({3}, 0);
  EXPECT_EQ(services.log()->lines().front().level, platform::LogLevel::Error);
  // The slot exists but is empty; at() would throw if the list were not sized to the answer.
  EXPECT_FALSE(g().AllText.at(0));
  WaitForEntrance();
  // Typing into a level without cells records the letter and touches no object.
  Type(std::u16string(3, u'\u0627'));
  EXPECT_EQ(g().CurrenState, GameState3::WinGame);
}

TEST_F(ProverbGridTest, TheKeysGetTheAnswersLettersAndNewFillersAtEveryBuild) {
  ProverbSceneSetup setup;
  setup.table = {Proverb({u"\u0628\u0627\u062F", u"\u0633\u0644\u0627\u0645"}), Proverb({u"\u0628\u0627\u062F", u"\u0633\u0644\u0627\u0645"})};
  setup.keys = 24;
  Build(setup);
  engine.RunFrames(1);
  std::vector<char16_t> first = g().BtnCharacter;
  ASSERT_EQ(first.size(), 24u);
  for (std::size_t i = 0; i < 24; ++i)
    EXPECT_EQ(at("Canvas/Keys/Key" + std::to_string(i)).GetComponent<btns3>()->Character, first[i]);
  EXPECT_EQ(at("Canvas/Keys/Key0/Label").GetComponent<platform::Text>()->text(), Utf8(std::u16string(1, first[0])));
  g().helpjavab();  // balance 20 is too low: nothing
  emtiyazmanager::emtiyaz = 100;
  // The controller works from its own copy of the balance, refreshed by a frame; without this the
  // reveal would still see 20.
  engine.RunFrames(1);
  g().helpjavab();
  GoOn();
  EXPECT_EQ(g().Level, 1);
  // Both records hold the same answer, so the lists can differ only through new fillers or a new
  // order.
  EXPECT_NE(g().BtnCharacter, first);
}

TEST_F(ProverbGridTest, ASpaceAndAZeroWidthNonJoinerGetTheirOwnCellsAndKeys) {
  ProverbSceneSetup setup;
  setup.table = {Proverb({u"\u0628 \u0627\u200C\u062F"})};
  setup.keys = 5;
  Build(setup);
  engine.RunFrames(1);
  EXPECT_EQ(g().NumChar, 5);
  EXPECT_TRUE(g().AllText.at(4));
  std::u16string keys(g().BtnCharacter.begin(), g().BtnCharacter.end());
  // Five keys for five characters leave no room for fillers; sorting removes the dealt order, so
  // the sets can be compared.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::u16string{u' ', u'\u0627', u'\u0628', u'\u062F', u'\u200C'}));
  WaitForEntrance();
  Type(u"\u0628 \u0627\u200C\u062F");
  EXPECT_EQ(g().CurrenState, GameState3::WinGame);
}

TEST_F(ProverbGridTest, AnEmptyTableIsLoggedAndNothingIsBuilt) {
  ProverbSceneSetup setup;
  setup.table = {};
  Build(setup);
  engine.RunFrames(1);
  EXPECT_TRUE(logged(platform::LogLevel::Error, "DB is empty in gamemaneger3"));
  EXPECT_EQ(g().CurrenState, GameState3::Redy);
  EXPECT_TRUE(g().AllText.empty());
  // The counter reaches 1 although no level was built, so the empty table does not hold it back.
  EXPECT_EQ(prefs().GetInt("shemareshClick"), 1);
}

TEST_F(ProverbGridTest, NoShownKeyIsWarnedAndTheLettersStay) {
  ProverbSceneSetup setup;
  setup.keys = 0;
  Build(setup);
  engine.RunFrames(1);
  EXPECT_TRUE(logged(platform::LogLevel::Warning, "هیچ دکمهای با Tag = btnCharacter پیدا نشد."));
  EXPECT_TRUE(g().BtnCharacter.empty());
  // Finding no keys is a warning, not a stop: the level still goes into play.
  EXPECT_EQ(g().CurrenState, GameState3::InGame);
}

TEST_F(ProverbGridTest, ALevelBeyondTheTableIsBroughtBackToItsLastIndexAndSaved) {
  prefs().SetInt("level3", 9);
  Build();  // five proverbs
  engine.RunFrames(1);
  EXPECT_EQ(g().Level, 4);
  // Five proverbs have indices 0 to 4, so the stored 9 becomes 4 in the prefs too, not just in the
  // controller.
  EXPECT_EQ(prefs().GetInt("level3"), 4);
  EXPECT_EQ(at("Canvas/Question").GetComponent<platform::Image>()->picture().name(), "p4.png");
}

}  // namespace kalameh::test
