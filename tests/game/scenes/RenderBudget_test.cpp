// The real game drawn at a phone's 1080 x 1920 through the runner's --render: a frame
// makes a texture only for a text or picture that has just come into view, never for
// an animation (the menu and level-page entrances, a level's entrance, the hint's pop,
// the win panel), and the off-screen level pages are skipped whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "journeys/ShippedLevels.h"
#include "platform/object/ClassValues.h"
#include "platform/object/RectTransform.h"
#include "platform/object/TypeRegistry.h"
#include "backends/sdl/OffscreenRenderer.h"
#include "backends/sdl/SceneRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"
#include "game/scenes/BurstEffect.h"
#include "game/scenes/GameScenes.h"
#include "game/levels/LevelTables.h"
#include "support/RunProcess.h"
#include "support/ScriptRun.h"

namespace kalameh::test {

namespace {

using platform::GameObject;

// Within this many frames a texture is still cached (the cache frees it later).
constexpr long kRecent = 100;
// How far outside the canvas, in canvas units, an element still counts as in view: as
// far as the renderer still draws it.
constexpr float kViewMargin = platform::sdl::SceneRenderer::kCullMargin;

bool InView(const platform::RectTransform& rect) {
  platform::Bounds2D box = rect.subtreeBounds().through(rect.localToWorld());
  return !box.empty() && box.max.x >= -540 - kViewMargin && box.min.x <= 540 + kViewMargin &&
         box.max.y >= -960 - kViewMargin && box.min.y <= 960 + kViewMargin;
}

float WorldScale(const platform::RectTransform& rect) {
  platform::Affine2D m = rect.localToWorld();
  return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

// The contents an object shows that a texture is made from, as the renderer keys them.
std::vector<std::string> ContentsOf(const GameObject& o) {
  std::vector<std::string> out;
  const platform::RectTransform* rect = o.rectTransform();
  if (!o.activeInHierarchy() || !rect || WorldScale(*rect) <= 0 || !InView(*rect)) return out;
  if (const auto* label = o.GetComponent<platform::Label>();
      label && label->enabled() && !label->text().empty() && label->color().a > 0) {
    std::ostringstream key;
    key << "text " << label->rightToLeft() << " " << label->fontSize() << " " << rect->sizeDelta().x << "x"
        << rect->sizeDelta().y << " " << label->text();
    out.push_back(key.str());
  }
  if (const auto* image = o.GetComponent<platform::Image>();
      image && image->enabled() && !image->picture().isNone())
    out.push_back("picture " + image->picture().name());
  if (const auto* raw = o.GetComponent<platform::RawImage>(); raw && raw->enabled() && !raw->picture().isNone())
    out.push_back("picture " + raw->picture().name());
  return out;
}

struct FrameRecord {
  long frame;
  std::string scene;
  std::uint64_t created;  // textures made in this frame
  int cameIntoView;       // contents not shown in the last kRecent frames
  platform::sdl::SceneRenderer::Stats stats;
};

class RenderBudgetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    LevelTables::LoadAll(ContentDir());
    RegisterBurstEffect(platform::TypeRegistry::instance());
  }
  void SetUp() override { platform::ClassValues::instance().ResetAll(); }

  // Runs the script drawn at 1080 x 1920 and records every frame.
  void Run(const std::string& script) {
    headless::RunnerOptions options;
    options.seed = 7;
    options.clock = "2026-12-22 12:00:00";
    options.render = headless::RunnerOptions::RenderSize{1080, 1920};
    const ScriptRun::Result r = ScriptRun(RegisterGameScenes, options)
                                    .beforeCommands([this](headless::HeadlessRunner& runner) { Record(runner); })
                                    .run(script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }

  // Notes, after each frame the runner draws, the textures it made and the contents that came into view.
  void Record(headless::HeadlessRunner& runner) {
    runner.setFrameObserver([this, &runner, before = std::uint64_t{0}]() mutable {
      platform::Engine& engine = runner.engine();
      const long frame = static_cast<long>(frames.size());
      int fresh = 0;
      for (const GameObject* o : engine.allObjects())
        for (const std::string& key : ContentsOf(*o)) {
          auto [it, added] = lastShown.try_emplace(key, frame);
          if (added || frame - it->second > kRecent) ++fresh;
          it->second = frame;
        }
      auto stats = runner.renderer()->scene().stats();
      frames.push_back({frame, engine.scenes().activeSceneName(), stats.texturesCreated - before, fresh, stats});
      before = stats.texturesCreated;
    });
  }

  // Textures made from frame `from` (inclusive) to `to` (exclusive).
  std::uint64_t MadeBetween(std::size_t from, std::size_t to) const {
    std::uint64_t n = 0;
    for (std::size_t i = from; i < std::min(to, frames.size()); ++i) n += frames[i].created;
    return n;
  }

  std::vector<FrameRecord> frames;
  std::map<std::string, long> lastShown;
};

}  // namespace

TEST_F(RenderBudgetTest, AnimationsMakeNoTexturesOnlyWhatComesIntoViewDoesAndHiddenPagesAreSkipped) {
  const std::vector<ShippedLevel> pictures = ShippedLevels::Pictures();
  ASSERT_GE(pictures.size(), 1u);
  const std::vector<std::string> letters = pictures[0].LetterList();
  std::string allButLast;
  for (std::size_t i = 0; i + 1 < letters.size(); ++i) allButLast += letters[i];
  // Frame numbers below count from the first drawn frame (the first command's).
  const std::string script =
      "load start\n"                       // frame 0
      "wait 1.6\n"                         // the menu's entrance, to frame 96
      "load start\n"                       // the same entrance again, from frame 97
      "wait 1.6\n"                         // to frame 193
      "tap Canvas/Word\n"                  // frame 194: the level page opens
      "wait 1.5\n"                         // its pop-in, to frame 284
      "tap Canvas/Pages/Page 1/Level 1\n"  // frame 285
      "wait 3\n"                           // the level's entrance
      "type " + allButLast + "\n"
      "tap Canvas/Hint\n"                  // the hint pops a cell
      "wait 1\n"
      "type " + letters.back() + "\n"      // solved: the win panel
      "wait 2.5\n";
  ASSERT_NO_FATAL_FAILURE(Run(script));
  ASSERT_GT(frames.size(), 600u);

  // Every frame: no more textures than contents that came into view.
  for (const FrameRecord& f : frames)
    ASSERT_LE(f.created, static_cast<std::uint64_t>(f.cameIntoView))
        << "frame " << f.frame << " in \"" << f.scene << "\" made " << f.created << " textures for "
        << f.cameIntoView << " new contents";

  // The menu's entrance seen a second time makes nothing at all.
  EXPECT_EQ(frames[96].scene, "start");
  EXPECT_EQ(MadeBetween(97, 194), 0u);
  // The level page's pop-in scales all 513 buttons: once its first frames are drawn, nothing.
  EXPECT_EQ(frames[200].scene, "level");
  EXPECT_EQ(MadeBetween(197, 285), 0u);
  // Its 24 hidden pages are skipped whole, and what is drawn is one page's worth.
  const auto& page = frames[280].stats;
  EXPECT_GE(page.subtreesCulled, 24u);
  EXPECT_LT(page.objectsDrawn, 200u);
  // The whole run stays within a few hundred textures, and the cache within its bytes.
  EXPECT_LT(frames.back().stats.texturesCreated, 400u);
  for (const FrameRecord& f : frames) ASSERT_LE(f.stats.textureBytes, platform::sdl::TextureCache::kDefaultByteLimit);
  EXPECT_EQ(frames.back().scene, "game");
}

}  // namespace kalameh::test
