#pragma once
// A fresh engine whose log is captured, with helpers to make targets and run time.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/RectTransform.h"
#include "platform/services/Services.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "support/EngineFixture.h"

namespace kalameh::test {

class CapturedLog final : public platform::Log {
 public:
  void write(platform::LogLevel level, std::string_view text) override {
    lines.push_back(std::string(platform::LogLevelName(level)) + ": " + std::string(text));
  }
  bool has(std::string_view level) const {
    for (const auto& line : lines)
      if (line.starts_with(level)) return true;
    return false;
  }
  std::vector<std::string> lines;
};

class TweenFixture : public EngineFixture {
 protected:
  TweenFixture() {
    auto captured = std::make_unique<CapturedLog>();
    log = captured.get();
    services.log = std::move(captured);
    engine.setServices(&services);
  }
  ~TweenFixture() override { engine.setServices(nullptr); }

  platform::TweenManager& tweens() { return engine.system<platform::TweenManager>(); }
  platform::Transform& object(const std::string& name = "Target") { return engine.CreateObject(name).transform(); }
  platform::RectTransform& uiObject(const std::string& name = "Element") {
    return *engine.CreateUIObject(name).rectTransform();
  }
  // Runs frames of dt until `seconds` have passed (dt a power of two keeps sums exact).
  void run(double seconds, double dt = 0.125) { engine.RunFrames(static_cast<int>(std::lround(seconds / dt)), dt); }

  platform::Services services;
  CapturedLog* log = nullptr;
};

}  // namespace kalameh::test
