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
#include "platform/object/ClassValues.h"
#include "platform/object/RectTransform.h"
#include "platform/object/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"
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

INSTANTIATE_TEST_SUITE_P(EveryScene, TallScreensTest, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.scene); });

}  // namespace

}  // namespace kalameh::test
