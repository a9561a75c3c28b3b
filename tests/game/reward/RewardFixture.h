#pragma once
// An engine with the headless services and the reward scene, started (the first frame
// has run), the device clock at 2026-12-22 12:00 and the class-wide balance at 20.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RewardScene.h"
#include "backends/scripted/HeadlessServices.h"
#include "platform/object/ClassValues.h"
#include "game/state/emtiyazmanager.h"
#include "support/EngineFixture.h"

namespace kalameh::test {

class RewardFixture : public EngineFixture {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    platform::ClassValues::instance().ResetAll();
    SetDeviceClock("2026-12-22 12:00:00");
    BuildScene();
  }
  // Builds the scene and runs its first frame, so every Start has run. Tests that change
  // the scene or the store before the start call this themselves after TearDownScene.
  void BuildScene() {
    {
      platform::Engine::BuildScope scope(engine);
      BuildRewardScene(engine);
    }
    engine.RunFrames(1);
  }

  void SetDeviceClock(const std::string& text) {
    services.clock()->setLocal(*platform::DateText::ParseExact(text, "yyyy-MM-dd HH:mm:ss"));
  }

  // Runs whole frames for this much time (rounded to the nearest frame).
  void Run(double seconds) { engine.RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

  DailyRewardManager& manager() { return RewardManagerOf(engine); }
  platform::HeadlessHttp& http() { return *services.http(); }
  platform::Prefs& prefs() { return *services.bundle().prefs; }
  platform::GameObject& object(const std::string& path) {
    platform::GameObject* o = engine.FindPath(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
  bool claimPressable() { return manager().getRewardButton->interactable(); }

  // A claim answered by the time source with this Date, then the whole celebration
  // (the day advance at 0.9 s and the closing after it). Returns the coins it paid.
  int ClaimWith(const std::string& date) {
    const int before = emtiyazmanager::emtiyaz;
    http().answerStatus(200, date);
    manager().ClaimReward();
    Run(1.5);
    return emtiyazmanager::emtiyaz - before;
  }

  platform::HeadlessServices services{engine};
};

}  // namespace kalameh::test
