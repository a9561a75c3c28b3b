// The level pages as a player meets them: each category button of the menu opens its
// page with all its levels, the page turns to the saved progress, a locked level takes
// no tap, an open one hands its number to the play scene, and the home control leads back.

#include <gtest/gtest.h>

#include <cmath>

#include "MenuRun.h"

namespace kalameh::test {
namespace {

using nlohmann::json;

// The menu's entrance brings the category buttons in within 1.5 s; a page's buttons pop
// in within about 1.1 s and its slide to the saved page takes 0.45 s.
constexpr const char* kMenuIn = "wait 1.5\n";
constexpr const char* kPageIn = "wait 1.5\n";

struct Category {
  const char* button;  // the menu's button
  const char* scene;
  int number;
  std::size_t levels;
  int pages;
};

class CategoryPageTest : public ::testing::TestWithParam<Category> {};

TEST_P(CategoryPageTest, TheMenuButtonOpensThePageWithEveryLevelAndHomeLeadsBack) {
  const Category& c = GetParam();
  MenuRun run = RunMenu(std::string(kMenuIn) + "tap Canvas/" + c.button + "\n" + kPageIn + "dump\n" +
                        "tap Canvas/Back\nframes 2\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 2u);
  const json& page = run.dumps[0];
  EXPECT_EQ(page["scene"], c.scene);
  EXPECT_EQ(page["values"]["start.dastabandy"], c.number);
  EXPECT_EQ(page["values"]["levelBtns.dastabandy"], c.number);
  std::vector<int> ids;
  for (const auto& o : page["objects"])
    if (o.contains("levelId")) ids.push_back(o["levelId"]);
  ASSERT_EQ(ids.size(), c.levels);
  for (std::size_t i = 0; i < ids.size(); ++i) ASSERT_EQ(ids[i], static_cast<int>(i) + 1) << "button " << i;
  const json& sweep = page["components"]["SweepContoroller"];
  EXPECT_EQ(sweep["maxpage"], c.pages);
  EXPECT_EQ(sweep["currentPage"], 1);
  EXPECT_EQ(run.dumps[1]["scene"], "start");
}

INSTANTIATE_TEST_SUITE_P(Menu, CategoryPageTest,
                         ::testing::Values(Category{"Word", "level", 1, 513, 25},
                                           Category{"Combined", "level2", 2, 174, 9},
                                           Category{"Proverb", "level3", 3, 160, 8}),
                         [](const auto& info) { return std::string(info.param.scene); });

struct Press {
  const char* name;
  const char* progressKey;
  int progress;
  const char* button;  // the menu's category button
  const char* locked;  // path of a level past the progress, under Canvas/Pages
  const char* open;    // path of the level at the progress
  const char* playScene;
  int level;
  int category;
};

class LevelPressTest : public ::testing::TestWithParam<Press> {};

TEST_P(LevelPressTest, ALockedLevelTakesNoTapAndAnOpenOneLoadsItsPlaySceneWithItsNumber) {
  const Press& p = GetParam();
  const std::string pages = "Canvas/Pages/";
  MenuRun run = RunMenu(std::string("pref ") + p.progressKey + " int " + std::to_string(p.progress) + "\n" + kMenuIn +
                        "tap Canvas/" + p.button + "\n" + kPageIn + "tap " + pages + p.locked + "\ndump\n" + "tap " +
                        pages + p.open + "\nframes 1\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 1u);
  const json& afterLocked = run.dumps[0];
  EXPECT_EQ(afterLocked["scene"], "level" + std::string(p.category == 1 ? "" : std::to_string(p.category)));
  EXPECT_EQ(afterLocked["values"]["levelBtns.levelbtn"], 0);
  const json locked = ObjectAt(afterLocked, pages + p.locked);
  ASSERT_FALSE(locked.is_null());
  EXPECT_EQ(locked["picture"], "🔒");
  EXPECT_EQ(locked["interactable"], false);
  EXPECT_EQ(ObjectAt(afterLocked, pages + p.open)["interactable"], true);

  ASSERT_EQ(run.plays.size(), 1u);
  EXPECT_EQ(run.plays[0].scene, p.playScene);
  EXPECT_EQ(run.plays[0].levelbtn, p.level);
  EXPECT_EQ(run.plays[0].levelbtn2, p.level);
  EXPECT_EQ(run.plays[0].dastabandy, p.category);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelPressTest,
    ::testing::Values(Press{"NewPlayer", "level", 0, "Word", "Page 1/Level 2", "Page 1/Level 1", "game", 1, 1},
                      // Progress 36 opens levels 1 to 37; the page turns to the second.
                      Press{"Combined", "level2", 36, "Combined", "Page 2/Level 38", "Page 2/Level 37", "game2", 37, 2},
                      Press{"Proverb", "level3", 2, "Proverb", "Page 1/Level 4", "Page 1/Level 3", "game3", 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

struct Progress {
  int saved;
  int page;
  const char* lastOpen;    // the level at the progress (Level saved + 1)
  const char* firstShut;   // the first locked level, "" when none is
};

class SavedProgressTest : public ::testing::TestWithParam<Progress> {};

TEST_P(SavedProgressTest, ThePageOpensOnTheCurrentLevelWithTheLaterOnesLocked) {
  const Progress& p = GetParam();
  const std::string pages = "Canvas/Pages/";
  MenuRun run = RunMenu("pref level int " + std::to_string(p.saved) + "\n" + kMenuIn + "tap Canvas/Word\n" + kPageIn +
                        "dump\ntap " + pages + p.lastOpen + "\nframes 1\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 1u);
  const json& d = run.dumps[0];
  EXPECT_EQ(d["components"]["SweepContoroller"]["currentPage"], p.page);
  if (*p.firstShut) {
    EXPECT_EQ(ObjectAt(d, pages + p.firstShut)["interactable"], false);
    EXPECT_EQ(ObjectAt(d, pages + p.firstShut)["picture"], "🔒");
  }
  // The level at the progress stands on the screen (the other pages lie a page width
  // or more away): the container has slid to its page.
  const json open = ObjectAt(d, pages + p.lastOpen);
  EXPECT_LE(std::abs(open["pos"][0].get<double>()), 301);
  EXPECT_EQ(open["picture"], "🟦");
  ASSERT_EQ(run.plays.size(), 1u);
  EXPECT_EQ(run.plays[0].levelbtn, p.saved + 1);
}

INSTANTIATE_TEST_SUITE_P(Progress, SavedProgressTest,
                         ::testing::Values(Progress{20, 1, "Page 1/Level 21", "Page 2/Level 22"},
                                           Progress{21, 2, "Page 2/Level 22", "Page 2/Level 23"},
                                           Progress{512, 25, "Page 25/Level 513", ""}),
                         [](const auto& info) { return "Saved" + std::to_string(info.param.saved); });

TEST(LevelPagesTest, NextAndPreviousTurnThePagesWithinTheirBounds) {
  MenuRun run = RunMenu(std::string(kMenuIn) + "tap Canvas/Proverb\n" + kPageIn + "tap Canvas/Previous\nwait 0.6\ndump\n" +
                        "tap Canvas/Next\nwait 0.6\ntap Canvas/Next\nwait 0.6\ndump\n" + "tap Canvas/Previous\nwait 0.6\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 3u);
  const auto page = [&](std::size_t i) { return run.dumps[i]["components"]["SweepContoroller"]["currentPage"]; };
  EXPECT_EQ(page(0), 1);
  EXPECT_EQ(page(1), 3);
  EXPECT_EQ(page(2), 2);
  // The page on view is where its first level stands at the right of the screen.
  EXPECT_NEAR(ObjectAt(run.dumps[2], "Canvas/Pages/Page 2/Level 22")["pos"][0].get<double>(), 300, 1);
  EXPECT_EQ(ObjectAt(run.dumps[0], "Canvas/Page")["text"], "صفحه ۱ از ۸");
  EXPECT_EQ(ObjectAt(run.dumps[2], "Canvas/Page")["text"], "صفحه ۲ از ۸");
}

}  // namespace
}  // namespace kalameh::test
