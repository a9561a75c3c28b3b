// The page controller of the level-select scenes: the start page and the locks.

#include "game/menu/SweepContoroller.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/menu/LevelPageFixture.h"

namespace kalameh::test {

namespace {
// Checks the page controller of three level categories: the page it opens on, the buttons it
// locks, and how Next and Previous slide the container. Visit saves a frontier under the
// category's key and then has the fixture build the page, in that order, because the controller
// reads the saved value while the page is being set up. The frontier is the index of the last open
// button, so higher indices are locked.
struct Category {
  std::int32_t number;
  const char* key;
  int buttons;
  int pages;
  int highestLocked;
};
constexpr Category kWords{1, "level", 513, 25, 512};
constexpr Category kCombined{2, "level2", 174, 9, 173};
constexpr Category kProverbs{3, "level3", 160, 8, 159};
}  // namespace

class SweepContorollerTest : public LevelPageFixture {
 protected:
  SweepContoroller& Visit(const Category& c, std::optional<std::int32_t> saved) {
    // Without a value the key is left as it is, so the case that needs a missing key has to run
    // before another one writes "level".
    if (saved) services.prefs()->SetInt(c.key, *saved);
    return Page(c.number, c.buttons, c.pages);
  }
};

TEST_F(SweepContorollerTest, TheVisitStartsOnThePageOfTheCurrentLevel) {
  struct Case {
    Category category;
    std::optional<std::int32_t> saved;
    int page;
  };
  // The rows agree with saved / 21 + 1 in whole numbers, kept between 1 and the page count: 20
  // gives page 1, 21 gives 2, 504 gives 25. A negative value gives the first page and the largest
  // integer the last.
  const Case cases[] = {
      {kWords, {}, 1},       {kWords, 20, 1},    {kWords, 21, 2},     {kWords, 504, 25},
      {kCombined, 168, 9},   {kProverbs, 159, 8}, {kWords, -7, 1},     {kCombined, 42, 3},
      {kWords, std::numeric_limits<std::int32_t>::max(), 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.category.key) + " = " + (c.saved ? std::to_string(*c.saved) : "none"));
    SweepContoroller& pages = Visit(c.category, c.saved);
    EXPECT_EQ(pages.currentPage, c.page);
    // Each page further moves the container one page width to the left, so page 3 lies at kStartX
    // minus two widths.
    const platform::Vec3 target{kStartX - kPageWidth * float(c.page - 1), 0, 0};
    EXPECT_EQ(pages.targetPos, target);
    Run(0.35);
    EXPECT_NEAR(Container().localPosition().x, target.x, 1e-3) << "the container ends on the last requested page";
  }
}

TEST_F(SweepContorollerTest, LevelsAfterTheFrontierAreLockedUpToTheHighestLockedIndex) {
  struct Case {
    Category category;
    std::int32_t saved;
  };
  // With 37 saved, indices 0 to 37 are open and 38 to 512 locked; with 511 only index 512 is
  // locked.
  const Case cases[] = {{kWords, 0}, {kWords, 37}, {kWords, 511}, {kCombined, 100}, {kProverbs, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.category.key) + " = " + std::to_string(c.saved));
    Visit(c.category, c.saved);
    for (int i = 0; i < c.category.buttons; ++i) ASSERT_EQ(Locked(i), i > c.saved) << "index " << i;
  }
}

TEST_F(SweepContorollerTest, AtOrBeyondTheHighestLockedIndexNothingIsLocked) {
  struct Case {
    Category category;
    std::int32_t saved;
  };
  const Case cases[] = {{kWords, 512}, {kProverbs, 159}, {kWords, std::numeric_limits<std::int32_t>::max()}};
  for (const Case& c : cases) {
    Visit(c.category, c.saved);
    for (int i = 0; i < c.category.buttons; ++i) ASSERT_FALSE(Locked(i)) << c.category.key << " index " << i;
  }
}

TEST_F(SweepContorollerTest, ANegativeFrontierReadsAsZero) {
  SweepContoroller& pages = Visit(kCombined, -30);
  EXPECT_EQ(pages.level2, 0);
  EXPECT_FALSE(Locked(0));
  EXPECT_TRUE(Locked(1));
}

TEST_F(SweepContorollerTest, AButtonListShorterThanTheLockPassNeedsIsLockedAsFarAsItGoes) {
  services.prefs()->SetInt("level", 10);
  // The page has 30 buttons where the category normally has 513, so the lock pass must stop at the
  // end of the list. Indices 11 to 29 are locked.
  Page(1, 30, 25);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(Locked(i), i > 10) << i;
}

TEST_F(SweepContorollerTest, AtTheEndsNextAndPreviousStartNoMove) {
  SweepContoroller& pages = Visit(kCombined, 168);
  // Lets the opening slide finish, so that a tween found after Next could only come from Next.
  Run(0.5);
  const platform::Vec3 last = pages.targetPos;
  pages.Next();
  EXPECT_EQ(pages.currentPage, 9);
  EXPECT_EQ(pages.targetPos, last);
  EXPECT_FALSE(engine.system<platform::TweenManager>().IsTweening(Container()));

  SweepContoroller& first = Visit(kCombined, 0);
  first.Previous();
  EXPECT_EQ(first.currentPage, 1);
  EXPECT_EQ(first.targetPos, (platform::Vec3{kStartX, 0, 0}));
  EXPECT_FALSE(engine.system<platform::TweenManager>().IsTweening(Container()));
}

TEST_F(SweepContorollerTest, NextAndPreviousSlideOnePageEach) {
  SweepContoroller& pages = Visit(kWords, 0);
  // The pages go 1, 2, 3, 2 with no time between the calls. The final position is right only if
  // each step builds on the last target and not on where the container happens to be.
  pages.Next();
  pages.Next();
  pages.Previous();
  EXPECT_EQ(pages.currentPage, 2);
  Run(0.5);
  EXPECT_NEAR(Container().localPosition().x, kStartX - kPageWidth, 1e-3);
}

TEST_F(SweepContorollerTest, WithoutACategoryThePageNeitherMovesNorLocks) {
  // In category 1 a saved 40 would open page 2, so staying on page 1 shows that the key has no
  // effect without a category.
  services.prefs()->SetInt("level", 40);
  SweepContoroller& pages = Page(0, 30, 25);
  EXPECT_EQ(pages.currentPage, 1);
  EXPECT_FALSE(engine.system<platform::TweenManager>().IsTweening(Container()));
  for (int i = 0; i < 30; ++i) EXPECT_FALSE(Locked(i));
}

}  // namespace kalameh::test
