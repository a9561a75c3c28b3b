#pragma once
// An engine with the headless services, class-wide values back at their process-start
// state, and small helpers to build fixture scenes and run frames.

#include <functional>
#include <string>
#include <vector>

#include "backends/scripted/HeadlessServices.h"
#include "platform/object/ClassValues.h"
#include "platform/object/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "support/EngineFixture.h"

namespace kalameh::test {

class MenuFixture : public EngineFixture {
 protected:
  void SetUp() override { platform::ClassValues::instance().ResetAll(); }

  void Scene(const std::string& name, std::function<void(platform::Engine&)> build) {
    engine.scenes().registerScene(name, std::move(build));
  }
  void Load(const std::string& name) { engine.LoadSceneImmediately(name); }
  void Frames(int n = 1) { engine.RunFrames(n, kStep); }
  // Runs 1/60 s frames until `seconds` of game time have passed.
  void Run(double seconds) {
    const double end = engine.time().time + seconds;
    while (engine.time().time < end - 1e-9) engine.Step(kStep);
  }
  platform::RectTransform& Ui(const std::string& name, platform::GameObject* parent = nullptr) {
    return *engine.CreateUIObject(name, parent).rectTransform();
  }
  // The info / warning lines of the log, in order.
  std::vector<std::string> LogLines(platform::LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& line : services.log()->lines())
      if (line.level == level) out.push_back(line.text);
    return out;
  }

  static constexpr double kStep = 1.0 / 60.0;
  platform::HeadlessServices services{engine};
};

}  // namespace kalameh::test
