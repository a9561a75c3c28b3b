// Every scene on a phone of 9:16, 9:19.5 and 9:22, through the runner's --render: the
// top bar keeps its distance from the visible top and the bottom row from the visible
// bottom, the background covers the screen, nothing parked shows, and nothing drawn
// stands half off the screen (a parked panel peeking in would).

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game/levels/LevelTables.h"
#include "game/scenes/BurstEffect.h"
#include "game/scenes/GameScenes.h"
#include "platform/anim/Animator.h"
#include "platform/object/ClassValues.h"
#include "platform/object/RectTransform.h"
#include "platform/object/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Screen.h"
#include "support/RunProcess.h"
#include "support/ScriptRun.h"

namespace kalameh::test {

namespace {

using platform::Bounds2D;
using platform::GameObject;

constexpr int kHeights[] = {1920, 2340, 2640};
// Less than this much overlap with the screen's edge is a rounding, not a peek.
constexpr float kTolerance = 0.5f;

struct SceneCase {
  const char* scene;
  std::vector<std::string> topBar;
  std::vector<std::string> bottomRow;
  std::vector<std::string> parked;
};

const std::vector<std::string> kPlayParked = {"Canvas/AnswerOverlay/Ribbon", "Canvas/Promotion/Panel",
                                               "Canvas/UpdatePrompt/Panel", "Canvas/CoinNotice/Panel",
                                               "Canvas/SettingsMenu/Panel"};

const SceneCase kScenes[] = {
    {"start", {"Canvas/Settings", "Canvas/Quit", "Canvas/Coins"}, {"Canvas/NativeAd"}, {}},
    {"level", {"Canvas/Back", "Canvas/Title", "Canvas/Coins"}, {"Canvas/Next", "Canvas/Previous", "Canvas/Page"}, {}},
    {"level2", {"Canvas/Back", "Canvas/Title", "Canvas/Coins"}, {"Canvas/Next", "Canvas/Previous", "Canvas/Page"}, {}},
    {"level3", {"Canvas/Back", "Canvas/Title", "Canvas/Coins"}, {"Canvas/Next", "Canvas/Previous", "Canvas/Page"}, {}},
    {"game",
     {"Canvas/Back", "Canvas/Caption", "Canvas/Coins", "Canvas/FreeCoins"},
     {"Canvas/Hint", "Canvas/Settings"},
     kPlayParked},
    {"game2",
     {"Canvas/Back", "Canvas/Caption", "Canvas/Coins", "Canvas/FreeCoins"},
     {"Canvas/Hint", "Canvas/Settings"},
     kPlayParked},
    {"game3",
     {"Canvas/Back", "Canvas/Caption", "Canvas/Coins", "Canvas/FreeCoins"},
     {"Canvas/Hint", "Canvas/Reveal", "Canvas/Settings"},
     kPlayParked},
};

Bounds2D OwnBounds(const platform::RectTransform& rect) {
  platform::Vec3 corners[4];
  rect.worldCorners(corners);
  Bounds2D box;
  for (const platform::Vec3& c : corners) box.add(c.xy());
  return box;
}

Bounds2D DrawnBounds(const platform::RectTransform& rect) {
  return rect.subtreeBounds().through(rect.localToWorld());
}

bool Overlaps(const Bounds2D& box, const Bounds2D& screen) {
  return box.max.x > screen.min.x + kTolerance && box.min.x < screen.max.x - kTolerance &&
         box.max.y > screen.min.y + kTolerance && box.min.y < screen.max.y - kTolerance;
}

bool Within(const Bounds2D& box, const Bounds2D& screen) {
  return box.min.x >= screen.min.x - kTolerance && box.max.x <= screen.max.x + kTolerance &&
         box.min.y >= screen.min.y - kTolerance && box.max.y <= screen.max.y + kTolerance;
}

bool Shown(const GameObject& o) {
  const platform::RectTransform* rect = o.rectTransform();
  if (!o.activeInHierarchy() || !rect) return false;
  const platform::Affine2D m = rect->localToWorld();
  return m.a * m.d - m.b * m.c != 0;
}

// Whether the object paints anything of its own.
bool Paints(const GameObject& o) {
  if (const auto* label = o.GetComponent<platform::Label>(); label && label->enabled() && !label->text().empty())
    return true;
  if (const auto* image = o.GetComponent<platform::Image>(); image && image->enabled() &&
                                                             (!image->picture().isNone() || image->color().a > 0))
    return true;
  const auto* raw = o.GetComponent<platform::RawImage>();
  return raw && raw->enabled() && !raw->picture().isNone();
}

std::string Describe(const Bounds2D& b) {
  return "[" + std::to_string(b.min.x) + ", " + std::to_string(b.min.y) + "] .. [" + std::to_string(b.max.x) + ", " +
         std::to_string(b.max.y) + "]";
}

// Each named element's distance from the screen's top (or bottom) edge, by path.
using Gaps = std::map<std::string, float>;

struct Seen {
  Gaps top, bottom;
};

class TallScreensTest : public ::testing::TestWithParam<SceneCase> {
 protected:
  static void SetUpTestSuite() {
    LevelTables::LoadAll(ContentDir());
    RegisterBurstEffect(platform::TypeRegistry::instance());
  }
  void SetUp() override { platform::ClassValues::instance().ResetAll(); }

  // Opens the scene on a 1080-wide screen of that height, lets its entrance come to
  // rest, checks what stands where, and gives the edge distances of its rows.
  Seen Look(const SceneCase& c, int height) {
    headless::RunnerOptions options;
    options.seed = 7;
    options.clock = "2026-12-22 12:00:00";
    options.render = headless::RunnerOptions::RenderSize{1080, height};
    Seen seen;
    const std::string at = std::string(c.scene) + " at 1080x" + std::to_string(height);
    const ScriptRun::Result r =
        ScriptRun(RegisterGameScenes, options)
            .afterCommands([&](headless::HeadlessRunner& runner) { seen = Check(runner.engine(), c, height, at); })
            .run(std::string("load ") + c.scene + "\nwait 4\n");
    EXPECT_EQ(r.exitCode, 0) << at << ": " << r.err;
    return seen;
  }

  static Seen Check(platform::Engine& engine, const SceneCase& c, int height, const std::string& at) {
    const float half = static_cast<float>(height) / 2;
    Bounds2D screen;
    screen.add(platform::Vec2{-540, -half});
    screen.add(platform::Vec2{540, half});
    for (const GameObject* o : engine.allObjects()) {
      if (!Shown(*o) || !Paints(*o)) continue;
      const Bounds2D box = OwnBounds(*o->rectTransform());
      EXPECT_TRUE(!Overlaps(box, screen) || Within(box, screen))
          << at << ": " << o->path() << " stands half off the screen, " << Describe(box);
    }
    for (const std::string& path : c.parked) {
      const GameObject* parked = engine.FindPath(path);
      if (!parked) {
        ADD_FAILURE() << at << ": no " << path;
        continue;
      }
      const Bounds2D box = DrawnBounds(*parked->rectTransform());
      EXPECT_FALSE(Shown(*parked) && Overlaps(box, screen)) << at << ": parked " << path << " shows, " << Describe(box);
    }
    const GameObject* background = engine.FindPath("Canvas/Background");
    if (background) EXPECT_TRUE(Within(screen, OwnBounds(*background->rectTransform()))) << at << ": the background";
    else ADD_FAILURE() << at << ": no background";
    Seen seen;
    auto measure = [&](const std::vector<std::string>& paths, Gaps& gaps, bool top) {
      for (const std::string& path : paths) {
        const GameObject* o = engine.FindPath(path);
        if (!o) {
          ADD_FAILURE() << at << ": no " << path;
          continue;
        }
        if (!o->activeInHierarchy()) continue;  // the quit button of a program that cannot quit
        const Bounds2D box = OwnBounds(*o->rectTransform());
        gaps[path] = top ? half - box.max.y : box.min.y + half;
      }
    };
    measure(c.topBar, seen.top, true);
    measure(c.bottomRow, seen.bottom, false);
    return seen;
  }
};

TEST_P(TallScreensTest, RowsHugTheEdgesAndNothingParkedShowsAtEveryHeight) {
  const SceneCase& c = GetParam();
  const Seen layout = Look(c, kHeights[0]);
  ASSERT_FALSE(layout.top.empty()) << c.scene;
  for (const auto& [path, gap] : layout.top) {
    EXPECT_GE(gap, 0) << c.scene << ": " << path;
    EXPECT_LT(gap, 100) << c.scene << ": " << path << " is no top bar";
  }
  for (int height : kHeights) {
    const Seen tall = Look(c, height);
    for (const auto& [path, gap] : layout.top)
      EXPECT_FLOAT_EQ(tall.top.at(path), gap) << c.scene << " at 1080x" << height << ": " << path;
    for (const auto& [path, gap] : layout.bottom)
      EXPECT_FLOAT_EQ(tall.bottom.at(path), gap) << c.scene << " at 1080x" << height << ": " << path;
  }
}

// A screen that changes height while the scene still comes in (a phone's browser hides
// its bar as the page starts): the rows end as far from the edges as on a screen that
// had that height all along, though their entrances were set off on the other.
TEST_F(TallScreensTest, RowsComingInWhileTheScreenChangesHeightEndAtTheEdges) {
  struct Turn {
    int madeFor, then;
  };
  const Turn turns[] = {{2340, 1920}, {1920, 2640}};
  // The edge distances once the scene has come to rest on a screen of `then`.
  auto settle = [](const SceneCase& c, int madeFor, int then) {
    Seen seen;
    const std::string at = std::string(c.scene) + " made for 1080x" + std::to_string(madeFor) + ", then 1080x" +
                           std::to_string(then);
    headless::RunnerOptions options;
    options.seed = 7;
    options.clock = "2026-12-22 12:00:00";
    const ScriptRun::Result r =
        ScriptRun(RegisterGameScenes, options)
            .beforeCommands([&](headless::HeadlessRunner& runner) {
              runner.engine().system<platform::Screen>().set({1080, static_cast<float>(madeFor)});
            })
            .afterCommands([&](headless::HeadlessRunner& runner) {
              platform::Engine& engine = runner.engine();
              engine.system<platform::Screen>().set({1080, static_cast<float>(then)});
              for (int frame = 0; frame < 240; ++frame) engine.Step(1.0 / 60);
              seen = Check(engine, c, then, at);
            })
            .run(std::string("load ") + c.scene + "\nwait 0.3\n");
    EXPECT_EQ(r.exitCode, 0) << at << ": " << r.err;
    return seen;
  };
  for (const SceneCase& c : {kScenes[0], kScenes[1], kScenes[4]}) {
    for (const Turn& turn : turns) {
      const Seen steady = settle(c, turn.then, turn.then);
      const Seen turned = settle(c, turn.madeFor, turn.then);
      const std::string at = std::string(c.scene) + " from 1080x" + std::to_string(turn.madeFor) + " to 1080x" +
                             std::to_string(turn.then);
      ASSERT_FALSE(steady.top.empty()) << at;
      for (const auto& [path, gap] : steady.top) EXPECT_NEAR(turned.top.at(path), gap, kTolerance) << at << ": " << path;
      for (const auto& [path, gap] : steady.bottom)
        EXPECT_NEAR(turned.bottom.at(path), gap, kTolerance) << at << ": " << path;
    }
  }
}

// The play scene's settings panel, open, while the phone turns or its browser's bar
// hides or shows: it stays open over the whole screen at each new height, and stays
// there as the frames go on, while the panels still parked stay out of sight.
TEST_F(TallScreensTest, AnOpenPanelStaysOpenAndTheParkedOnesHiddenWhenTheScreenChangesHeight) {
  struct Height {
    float height, insetTop, insetBottom;
  };
  const Height heights[] = {{2340, 90, 60}, {2640, 0, 0}, {1920, 0, 0}, {2340, 0, 0}};
  SceneCase rest = kScenes[4];
  const std::string open = "Canvas/SettingsMenu/Panel";
  std::erase(rest.parked, open);
  headless::RunnerOptions options;
  options.seed = 7;
  options.clock = "2026-12-22 12:00:00";
  const ScriptRun::Result r =
      ScriptRun(RegisterGameScenes, options)
          .afterCommands([&](headless::HeadlessRunner& runner) {
            platform::Engine& engine = runner.engine();
            const GameObject* panel = engine.FindPath(open);
            const GameObject* card = engine.FindPath(open + "/Card");
            ASSERT_TRUE(panel && card && Shown(*panel));
            ASSERT_NEAR(panel->rectTransform()->anchoredPosition().y, 0, kTolerance) << "the panel did not open";
            for (const Height& h : heights) {
              const std::string at = "1080x" + std::to_string(static_cast<int>(h.height));
              engine.system<platform::Screen>().set({1080, h.height}, h.insetTop, h.insetBottom);
              for (int frame = 0; frame < 30; ++frame) engine.Step(1.0 / 60);
              Bounds2D screen;
              screen.add(platform::Vec2{-540, -h.height / 2});
              screen.add(platform::Vec2{540, h.height / 2});
              const Bounds2D covers = OwnBounds(*panel->rectTransform());
              EXPECT_TRUE(Within(covers, screen) && Within(screen, covers)) << at << ": the open panel, "
                                                                            << Describe(covers);
              EXPECT_TRUE(Within(OwnBounds(*card->rectTransform()), screen)) << at << ": its card";
              Check(engine, rest, static_cast<int>(h.height), at);
            }
          })
          .run("load game\nwait 4\ntap Canvas/Settings\nwait 2\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

// The answer ribbon comes in as far under the visible top as the layout has it, on the
// screen the scene was made for or one that grew since, and keeps that place as the
// height changes while it shows; slid away, it waits beyond the top again.
TEST_F(TallScreensTest, TheAnswerRibbonComesInUnderTheVisibleTopAndStaysThere) {
  struct Run {
    int madeFor;
    float shownOn, insetTop;
  };
  const Run runs[] = {{1920, 1920, 0}, {1920, 2340, 90}, {2640, 2640, 0}, {2640, 1920, 0}};
  constexpr float kLayoutGap = 960 - (700 + 75);  // the ribbon at 700, 150 high, under a 1920 screen's top
  for (const Run& run : runs) {
    const std::string at = "made for 1080x" + std::to_string(run.madeFor) + ", shown on 1080x" +
                           std::to_string(static_cast<int>(run.shownOn));
    headless::RunnerOptions options;
    options.seed = 7;
    const ScriptRun::Result r =
        ScriptRun(RegisterGameScenes, options)
            .beforeCommands([&](headless::HeadlessRunner& runner) {
              runner.engine().system<platform::Screen>().set({1080, static_cast<float>(run.madeFor)});
            })
            .afterCommands([&](headless::HeadlessRunner& runner) {
              platform::Engine& engine = runner.engine();
              auto& screen = engine.system<platform::Screen>();
              GameObject* holder = engine.FindPath("Canvas/AnswerOverlay");
              const GameObject* ribbon = engine.FindPath("Canvas/AnswerOverlay/Ribbon");
              ASSERT_TRUE(holder && ribbon) << at;
              auto gap = [&] { return screen.top() - screen.insetTop() - OwnBounds(*ribbon->rectTransform()).max.y; };
              auto steps = [&](int frames) {
                for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
              };
              screen.set({1080, run.shownOn}, run.insetTop, 0);
              holder->GetComponent<platform::Animator>()->SetInteger("do", 1);
              steps(60);
              EXPECT_NEAR(gap(), kLayoutGap, kTolerance) << at;
              screen.set({1080, 2640 + 1920 - run.shownOn}, 0, 40);
              steps(10);
              EXPECT_NEAR(gap(), kLayoutGap, kTolerance) << at << ", then turned";
              holder->GetComponent<platform::Animator>()->SetInteger("do", 2);
              steps(60);
              EXPECT_GT(OwnBounds(*ribbon->rectTransform()).min.y, screen.top()) << at << ", slid away";
            })
            .run("load game\nwait 4\n");
    EXPECT_EQ(r.exitCode, 0) << at << ": " << r.err;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, TallScreensTest, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.scene); });

}  // namespace

}  // namespace kalameh::test
