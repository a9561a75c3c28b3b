// The row-by-row pop-in of a level page.

#include "game/menu/LevelPageAnimation.h"

#include <gtest/gtest.h>

#include "game/menu/MenuFixture.h"
#include "platform/tween/TweenShortcuts.h"

namespace kalameh::test {

namespace {
using platform::Vec2;
using platform::Vec3;
}  // namespace

// Each test builds a page of buttons through Page(), which registers and loads a scene, and then
// runs frames until the animation has grouped the buttons into rows and given them scale tweens.
// Delay() reads the start delay of a button's tween, and the log lines show how many buttons and
// rows were found. The grouping tests need no frames: they call the static GroupRows directly and
// compare button names.
class LevelPageAnimationTest : public MenuFixture {
 protected:
  // A page named "Page 1" with buttons at the given anchored positions, named B0, B1, ...
  LevelPageAnimation& Page(const std::vector<Vec2>& places, bool firstHidden = false) {
    Scene("level", [places, firstHidden](platform::Engine& e) {
      auto& canvas = e.CreateUIObject("Canvas");
      auto& page = e.CreateUIObject("Page 1", &canvas);
      page.AddComponent<LevelPageAnimation>();
      for (std::size_t i = 0; i < places.size(); ++i) {
        auto& b = e.CreateUIObject("B" + std::to_string(i), &page);
        b.rectTransform()->setAnchoredPosition(places[i]);
        b.AddComponent<platform::Button>();
        if (i == 0 && firstHidden) b.SetActive(false);
      }
    });
    // Loading runs no frame here, so a test can still act before the animation starts and must
    // call Frames() itself to see any tween.
    Load("level");
    return *engine.FindObjectOfType<LevelPageAnimation>();
  }
  platform::Transform& Button(std::size_t i) { return engine.FindPath("Canvas/Page 1/B" + std::to_string(i))->transform(); }
  double Delay(std::size_t i) {
    // Exactly one tween per button is expected, so a leftover from an earlier start fails here.
    // With no tween the result is -1, which no expected delay matches.
    auto tweens = engine.system<platform::TweenManager>().TweensOf(Button(i));
    EXPECT_EQ(tweens.size(), 1u) << "B" << i;
    return tweens.empty() ? -1 : tweens[0].delay;
  }
  static std::vector<Vec2> Grid(int rows, int columns) {
    std::vector<Vec2> out;
    // Columns run from right to left, so B0 is the rightmost button of its row (x = 390 for 7
    // columns). The row of button i is still i / columns.
    for (int r = 0; r < rows; ++r)
      for (int c = columns - 1; c >= 0; --c) out.push_back({c * 130.0f - 390, 300 - r * 150.0f});
    return out;
  }
  std::vector<std::string> Names(const std::vector<std::vector<platform::Button*>>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) {
      std::string line;
      for (platform::Button* b : row) line += b->gameObject().name() + " ";
      out.push_back(line);
    }
    return out;
  }
};

TEST_F(LevelPageAnimationTest, TwentyOneButtonsPopInAsThreeRowsWithTheLogLine) {
  Page(Grid(3, 7));
  Frames();
  std::vector<std::string> info = LogLines(platform::LogLevel::Info);
  ASSERT_EQ(info.size(), 1u) << "the start before the first frame replaced the one made when shown";
  EXPECT_EQ(info[0], "Page 1 - تعداد دکمهها: 21 - تعداد ردیفها: 3");
  for (std::size_t i = 0; i < 21; ++i) {
    // Integer division gives the row: B6 is in row 0 with delay 0, B7 in row 1 with 0.12, B20 in
    // row 2 with 0.24.
    EXPECT_NEAR(Delay(i), 0.12 * double(i / 7), 1e-6) << "B" << i;
    EXPECT_EQ(Button(i).localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
  }
  EXPECT_NEAR(Delay(14) - Delay(0), 0.24, 1e-6) << "row 2 starts 0.24 s after row 0";
  // The last row waits 0.24 s and needs 0.35 s to grow; two spare frames cover the frame on which
  // the tweens were made.
  Run(0.12 * 2 + 0.35 + 2 * kStep);
  for (std::size_t i = 0; i < 21; ++i) EXPECT_EQ(Button(i).localScale(), (Vec3{1, 1, 1}));
}

TEST_F(LevelPageAnimationTest, ButtonsExactlyTheToleranceApartShareARow) {
  struct Case {
    float dy;
    std::vector<std::string> rows;
  };
  // B0 stays at y = 0 and x = 100, B1 lies to its left. At 20 they share a row ordered by x, so B1
  // comes first; at 20.5 B1 is the higher row, at -20.5 the lower one.
  const Case cases[] = {
      {20.0f, {"B1 B0 "}},
      {20.5f, {"B1 ", "B0 "}},
      {-20.5f, {"B0 ", "B1 "}},
  };
  for (const Case& c : cases) {
    Page({{100, 0}, {-100, c.dy}});
    std::vector<platform::Button*> buttons = engine.FindPath("Canvas/Page 1")->GetComponentsInChildren<platform::Button>(true);
    EXPECT_EQ(Names(LevelPageAnimation::GroupRows(buttons, 20)), c.rows) << c.dy;
  }
}

TEST_F(LevelPageAnimationTest, RowsOpenTopFirstAndEachRowIsOrderedByX) {
  struct Case {
    const char* name;
    std::vector<Vec2> places;
    std::vector<std::string> rows;
  };
  // In the uneven case the heights 10, 5 and 0 form the upper row, -150 and -160 the lower one.
  const Case cases[] = {
      {"uneven rows in any order", {{200, -160}, {0, 10}, {-200, -150}, {200, 0}, {-200, 5}}, {"B4 B1 B3 ", "B2 B0 "}},
      // A slope: each neighbour is within the tolerance, the ends are not. A button joins
      // the first row whose first button is near enough, so the third opens a row of its own.
      {"a slope", {{0, 0}, {100, 15}, {200, 30}}, {"B0 B1 ", "B2 "}},
  };
  for (const Case& c : cases) {
    Page(c.places);
    std::vector<platform::Button*> buttons =
        engine.FindPath("Canvas/Page 1")->GetComponentsInChildren<platform::Button>(true);
    EXPECT_EQ(Names(LevelPageAnimation::GroupRows(buttons, 20)), c.rows) << c.name;
  }
}

TEST_F(LevelPageAnimationTest, HiddenButtonsAreCollectedToo) {
  Page(Grid(1, 3), true);
  Frames();
  EXPECT_EQ(LogLines(platform::LogLevel::Info).at(0), "Page 1 - تعداد دکمهها: 3 - تعداد ردیفها: 1");
  EXPECT_EQ(Button(0).localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
}

TEST_F(LevelPageAnimationTest, AnEmptyPageWarnsAndChangesNothing) {
  Page({});
  Frames(3);
  EXPECT_EQ(LogLines(platform::LogLevel::Warning),
            (std::vector<std::string>{"هیچ Button ای داخل Page 1 پیدا نشد!"}));
}

TEST_F(LevelPageAnimationTest, ShowingThePageAgainMidwayRestartsEveryButtonFromTheStartScale) {
  Page(Grid(3, 7));
  Frames();
  // Row 0 is done after 0.35 s, while row 2 runs from 0.24 s to 0.59 s, so the restart meets both
  // finished and running tweens.
  Run(0.4);
  EXPECT_EQ(Button(0).localScale(), (Vec3{1, 1, 1})) << "row 0 has arrived, row 2 is still growing";
  platform::GameObject& page = *engine.FindPath("Canvas/Page 1");
  page.SetActive(false);
  page.SetActive(true);
  Frames();
  for (std::size_t i = 0; i < 21; ++i) {
    EXPECT_EQ(Button(i).localScale(), (Vec3{0.5f, 0.5f, 0.5f})) << "B" << i;
    EXPECT_NEAR(Delay(i), 0.12 * double(i / 7), 1e-6) << "no tween of the first start survives";
  }
}

TEST_F(LevelPageAnimationTest, ARestartWhileWaitingForTheFrameEndRunsOnlyOnce) {
  LevelPageAnimation& page = Page(Grid(1, 2));
  Frames();
  // Empties the log, so the line of the first start is not counted with the restarts.
  services.log()->take();
  page.PlayAnimation();
  page.PlayAnimation();
  Frames();
  EXPECT_EQ(LogLines(platform::LogLevel::Info).size(), 1u);
}

}  // namespace kalameh::test
