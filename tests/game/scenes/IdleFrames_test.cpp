// The real menu and level page at rest: an idle frame's Start and Update steps look at a
// handful of components, not at the page's hundreds of buttons, and take no walk of the
// whole tree; the frame fingerprint digests one page's worth of objects.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backends/sdl/FrameFingerprint.h"
#include "backends/sdl/Viewport.h"
#include "game/levels/LevelTables.h"
#include "game/scenes/GameScenes.h"
#include "platform/object/ClassValues.h"
#include "support/RunProcess.h"
#include "support/ScriptRun.h"

namespace kalameh::test {
namespace {

struct IdleFrame {
  platform::Engine::StepWork work;
  std::size_t digested = 0;
  std::size_t objects = 0;
};

class IdleFramesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { LevelTables::LoadAll(ContentDir()); }
  void SetUp() override { platform::ClassValues::instance().ResetAll(); }

  // The frames of the last `idle` frames of the script, as the window would see them.
  std::vector<IdleFrame> Watch(const std::string& script, std::size_t idle) {
    std::vector<IdleFrame> frames;
    platform::sdl::FrameFingerprint fingerprint;
    const platform::sdl::Viewport view(1080, 1920);
    headless::RunnerOptions options;
    options.seed = 7;
    const ScriptRun::Result r = ScriptRun(RegisterGameScenes, options)
                                    .beforeCommands([&](headless::HeadlessRunner& runner) {
                                      runner.setFrameObserver([&] {
                                        fingerprint.of(runner.engine(), view, nullptr);
                                        frames.push_back({runner.engine().lastStepWork(), fingerprint.objectsVisited(),
                                                          runner.engine().allObjects().size()});
                                      });
                                    })
                                    .run(script);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    if (frames.size() > idle) frames.erase(frames.begin(), frames.end() - static_cast<long>(idle));
    return frames;
  }
};

TEST_F(IdleFramesTest, AnIdleFrameLooksAtAHandfulOfComponentsWhateverTheSceneHolds) {
  struct Case {
    const char* what;
    std::string script;
    std::size_t leastObjects;  // the scene is that big
  };
  const std::vector<Case> cases = {
      {"menu", "load start\nwait 3\n", 40},
      {"level page", "load start\nwait 1.6\ntap Canvas/Word\nwait 3\n", 1500},
  };
  for (const Case& c : cases) {
    const std::vector<IdleFrame> frames = Watch(c.script, 60);
    ASSERT_EQ(frames.size(), 60u) << c.what;
    for (const IdleFrame& f : frames) {
      ASSERT_GE(f.objects, c.leastObjects) << c.what;
      ASSERT_EQ(f.work.listsTaken, 0) << c.what;
      ASSERT_LE(f.work.componentsExamined, 16u) << c.what;
      ASSERT_LE(f.work.updatesRun, f.work.componentsExamined) << c.what;
      ASSERT_LT(f.digested, 200u) << c.what;
    }
  }
}

}  // namespace
}  // namespace kalameh::test
