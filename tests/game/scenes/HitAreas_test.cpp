// Every control of every scene is as easy to hit as a fingertip is wide on a phone
// 360 px across (the canvas's 1080 units: 3 units a pixel), but where the layout packs
// controls closer; and the larger hit areas never take a press from a neighbour that
// was hit squarely, nor stop the runner's taps at a control's centre.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "game/scenes/PlayPanels.h"
#include "game/scenes/PlayRunner.h"
#include "game/scenes/ProverbScene.h"
#include "game/scenes/SceneKit.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputSystem.h"

namespace kalameh::test {
namespace {

using platform::GameObject;
using platform::Vec2;

constexpr float kUnitsPerPixel = 1080.0f / 360.0f;
constexpr float kFingertipPx = 44;

// The controls the layout packs closer than a fingertip, each with the least hit area
// (in px on the 360-px phone) the room between its neighbours leaves it.
struct Narrow {
  const char* what;
  std::regex scene;
  std::regex path;
  float widthPx;
  float heightPx;
};

const std::vector<Narrow>& NarrowControls() {
  static const std::vector<Narrow> narrow = {
      // The answer cells stand 76 units apart in a row: their whole pitch across, a
      // fingertip high (the rows' overlap goes to the nearer row).
      {"answer cell: the row's 76-unit pitch", std::regex("game.*"), std::regex("Canvas/(Cell|Grid/Shake/Row\\d+/Cell.*)"),
       76 / kUnitsPerPixel, kFingertipPx},
      // The proverb's 28 keys stand 124 units apart each way: their whole step.
      {"proverb key: the keyboard's 124-unit step", std::regex("game3"), std::regex("Canvas/Keys/Key\\d+"),
       124 / kUnitsPerPixel, 124 / kUnitsPerPixel},
  };
  return narrow;
}

const Narrow* NarrowFor(const std::string& scene, const std::string& path) {
  for (const Narrow& n : NarrowControls())
    if (std::regex_match(scene, n.scene) && std::regex_match(path, n.path)) return &n;
  return nullptr;
}

struct Control {
  std::string path;
  bool shown = false;
  float widthPx = 0;
  float heightPx = 0;
};

// Every button of the scene, shown or not, with its hit area on the phone.
std::vector<Control> ControlsOf(platform::Engine& engine) {
  std::vector<Control> out;
  for (GameObject* o : engine.allObjects()) {
    const platform::Button* button = o->GetComponent<platform::Button>();
    if (!button || !o->rectTransform()) continue;
    const platform::Affine2D m = o->transform().localToWorld();
    const Vec2 hit = button->hitSize();
    out.push_back({o->path(), o->activeInHierarchy(), hit.x * std::hypot(m.a, m.b) / kUnitsPerPixel,
                   hit.y * std::hypot(m.c, m.d) / kUnitsPerPixel});
  }
  return out;
}

// A path with its numbers folded, so the level buttons, keys and cells list as one line each.
std::string Kind(const std::string& path) { return std::regex_replace(path, std::regex("\\d+"), "#"); }

const char* const kScenes[] = {"start", "level", "level2", "level3", "game", "game2", "game3"};

class HitAreasTest : public PlayRunnerTest {
 protected:
  void RegisterMore(platform::SceneManager& scenes) override {
    scenes.registerScene("game3", &ProverbScene::Build);
  }

  // The picture scenes are reached as a player reaches them, so a level stands in them.
  static std::string ScriptFor(const std::string& scene) {
    if (scene == "game") return ThroughTheMenu("Word", 1);
    if (scene == "game2") return ThroughTheMenu("Combined", 1);
    return "load " + scene + "\nwait 3\n";
  }

  // Loads the scene, lets its entrance settle, and hands its engine to `look` while it stands.
  void InScene(const std::string& scene, const std::function<void(platform::Engine&)>& look) {
    headless::RunnerOptions options;
    options.seed = 7;
    const ScriptRun::Result r =
        ScriptRun([this](platform::SceneManager& scenes) { RegisterScenes(scenes); }, options)
            .afterCommands([&](headless::HeadlessRunner& runner) {
              look(runner.engine());
              ScriptRun::EndTheScene(runner);
            })
            .run(ScriptFor(scene));
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
};

TEST_F(HitAreasTest, EveryControlOfEverySceneIsAFingertipWideButWhereTheLayoutPacksItCloser) {
  std::map<std::string, int> narrowSeen;
  for (const char* scene : kScenes) {
    SCOPED_TRACE(scene);
    std::vector<Control> controls;
    InScene(scene, [&](platform::Engine& engine) { controls = ControlsOf(engine); });
    ASSERT_FALSE(controls.empty());

    // The list, one line per kind of control: how many, and the smallest hit area.
    std::map<std::string, Control> smallest;
    std::map<std::string, int> count;
    for (const Control& c : controls) {
      const std::string kind = Kind(c.path);
      auto [it, fresh] = smallest.emplace(kind, c);
      if (!fresh) {
        it->second.widthPx = std::min(it->second.widthPx, c.widthPx);
        it->second.heightPx = std::min(it->second.heightPx, c.heightPx);
      }
      ++count[kind];
    }
    for (const auto& [kind, c] : smallest) {
      char line[64];
      std::snprintf(line, sizeof line, "%5.1f x %5.1f px", c.widthPx, c.heightPx);
      std::cout << "  " << scene << "  " << line << "  " << kind << (count[kind] > 1 ? "  (" + std::to_string(count[kind]) + ")" : "")
                << "\n";
    }

    for (const Control& c : controls) {
      const Narrow* narrow = NarrowFor(scene, c.path);
      const float needW = narrow ? narrow->widthPx : kFingertipPx;
      const float needH = narrow ? narrow->heightPx : kFingertipPx;
      // A hundredth of a pixel for the float sums of the world scale.
      EXPECT_TRUE(c.widthPx >= needW - 0.01f && c.heightPx >= needH - 0.01f)
          << scene << ": " << c.path << " is hit over " << c.widthPx << " x " << c.heightPx << " px, under "
          << needW << " x " << needH << (narrow ? std::string(" (") + narrow->what + ")" : std::string(" (a fingertip)"));
      if (narrow) ++narrowSeen[narrow->what];
    }
  }
  // Each allowance still names controls that exist: a stale one would excuse nothing.
  for (const Narrow& n : NarrowControls()) EXPECT_GT(narrowSeen[n.what], 1) << n.what;
}

// The points just inside a control's drawn rectangle, at its corners and edge middles.
std::vector<Vec2> InsideEdges(const platform::RectTransform& rect) {
  const Vec2 half = rect.sizeDelta() * 0.5f - Vec2{1, 1};
  std::vector<Vec2> out;
  for (float x : {-half.x, 0.0f, half.x})
    for (float y : {-half.y, 0.0f, half.y}) out.push_back(rect.TransformPoint({x, y, 0}).xy());
  return out;
}

// What a press at the point lands on by the drawn rectangles alone: the top-most element
// drawn there that takes presses.
GameObject* DrawnTakerAt(const std::vector<platform::DrawItem>& order, Vec2 point) {
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const GameObject& o = *it->object;
    const auto* image = o.GetComponent<platform::Image>();
    const bool takes = o.GetComponent<platform::Button>() || (image && image->enabled() && image->blocksPresses());
    if (it->reachable && takes && o.rectTransform() && o.rectTransform()->containsWorldPoint(point)) return it->object;
  }
  return nullptr;
}

TEST_F(HitAreasTest, APressOnAControlsDrawnRectangleIsItsWhateverHitAreasReachOverIt) {
  for (const char* scene : kScenes) {
    SCOPED_TRACE(scene);
    int checked = 0;
    InScene(scene, [&](platform::Engine& engine) {
      auto& input = engine.system<platform::InputSystem>();
      const std::vector<platform::DrawItem> order = platform::DrawOrder::Walk(engine);
      for (const platform::DrawItem& item : order) {
        GameObject& o = *item.object;
        if (!o.GetComponent<platform::Button>() || !o.rectTransform()) continue;
        for (Vec2 p : InsideEdges(*o.rectTransform())) {
          GameObject* drawn = DrawnTakerAt(order, p);
          if (drawn != &o) continue;  // covered there by something drawn above it
          ++checked;
          EXPECT_EQ(input.HitTest(p), &o) << o.path() << " at " << p.x << ", " << p.y;
        }
      }
    });
    EXPECT_GT(checked, 0);
  }
}

// A play scene's cells and keys, hit beside their drawn squares: a cell over its whole
// pitch and a fingertip high, a key over its whole step; and the runner's tap, at the
// centre, on each.
TEST_F(HitAreasTest, CellsAndKeysAreHitAcrossTheirPitchAndTheRunnersTapLandsOnTheirCentre) {
  struct Case {
    const char* scene;
    float keyStep;
  };
  const Case cases[] = {{"game", 140}, {"game2", 140}, {"game3", 124}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    int cells = 0, keys = 0, upAndDown = 0;
    InScene(c.scene, [&](platform::Engine& engine) {
      auto& input = engine.system<platform::InputSystem>();
      for (GameObject* o : engine.allObjects()) {
        if (!o->activeInHierarchy() || !o->GetComponent<platform::Button>()) continue;
        const std::string path = o->path();
        const bool cell = std::regex_match(path, std::regex("Canvas/Grid/Shake/Row\\d+/Cell.*"));
        const bool key = std::regex_match(path, std::regex("Canvas/Keys/Key\\d+"));
        if (!cell && !key) continue;
        const Vec2 at = o->transform().position().xy();
        // Just short of half the pitch each way across, where the neighbour in the row
        // is nearer than a fingertip; and up and down, a cell a fingertip, a key its step,
        // where no other control's hit area reaches (between rows, the nearer row's).
        const float across = (cell ? PlayPanels::kCellPitch : c.keyStep) / 2 - 1;
        const float up = (cell ? SceneKit::kFingertip : c.keyStep) / 2 - 1;
        std::vector<Vec2> points = {at, {at.x - across, at.y}, {at.x + across, at.y}};
        const auto contested = [&](Vec2 p) {
          for (GameObject* other : engine.allObjects()) {
            const auto* b = other->GetComponent<platform::Button>();
            if (other == o || !b || !other->activeInHierarchy()) continue;
            const platform::Vec3 local = other->transform().InverseTransformPoint({p.x, p.y, 0});
            if (std::abs(local.x) <= b->hitSize().x / 2 && std::abs(local.y) <= b->hitSize().y / 2) return true;
          }
          return false;
        };
        for (Vec2 p : {Vec2{at.x, at.y + up}, Vec2{at.x, at.y - up}})
          if (!contested(p)) {
            points.push_back(p);
            ++upAndDown;
          }
        for (Vec2 p : points) {
          GameObject* taker = input.HitTest(p);
          EXPECT_EQ(taker, o) << path << " at " << p.x << ", " << p.y << " went to "
                              << (taker ? taker->path() : std::string("nothing"));
        }
        (cell ? cells : keys) += 1;
      }
    });
    EXPECT_GT(cells, 1);
    EXPECT_GT(keys, 1);
    EXPECT_GT(upAndDown, 1);
  }
}

TEST_F(HitAreasTest, TheDumpGivesEachButtonsHitAreaOnTheCanvas) {
  struct Case {
    const char* scene;
    const char* path;
    Vec2 hit;
  };
  const Case cases[] = {
      {"start", "Canvas/Word", {760, 150}},           {"start", "Canvas/FreeCoins", {760, 132}},
      {"start", "Canvas/Settings", {132, 132}},       {"game3", "Canvas/FreeCoins", {132, 132}},
      {"game3", "Canvas/Hint", {150, 150}},           {"game3", "Canvas/Keys/Key1", {124, 124}},
      {"game3", "Canvas/Cell", {76, 132}},            {"level", "Canvas/Pages/Page 1/Level 1", {200, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.path);
    const std::vector<nlohmann::json> d = Run("load " + std::string(c.scene) + "\nwait 3\ndump\n");
    ASSERT_EQ(d.size(), 1u) << errors_;
    const nlohmann::json hit = Object(d[0], c.path)["hitSize"];
    ASSERT_TRUE(hit.is_array()) << hit.dump();
    EXPECT_FLOAT_EQ(hit[0].get<float>(), c.hit.x);
    EXPECT_FLOAT_EQ(hit[1].get<float>(), c.hit.y);
  }
}

}  // namespace
}  // namespace kalameh::test
