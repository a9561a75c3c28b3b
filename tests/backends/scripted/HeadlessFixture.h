#pragma once
// An engine with the headless services installed, and callers that note, frame by
// frame, when their answers arrive compared with their own Update.

#include <cstdint>
#include <string>
#include <vector>

#include "backends/scripted/HeadlessServices.h"
#include "support/EngineFixture.h"

namespace kalameh::test {

class HeadlessFixture;

// A component waiting for answers; its Update notes "update@<frame>".
class AnswerWaiter : public platform::Component {
 public:
  std::vector<std::string>* events = nullptr;
  void Update() override {
    if (events) events->push_back("update@" + std::to_string(engine().time().frameCount));
  }
};

class HeadlessFixture : public EngineFixture {
 protected:
  AnswerWaiter& NewWaiter(const std::string& name, bool notesUpdates = false) {
    auto& waiter = engine.CreateObject(name).AddComponent<AnswerWaiter>();
    if (notesUpdates) waiter.events = &events;
    return waiter;
  }
  // Notes "<what>@<frame>".
  void Note(const std::string& what) { events.push_back(what + "@" + std::to_string(engine.time().frameCount)); }
  // Runs fn in step 1 of the next frame, once.
  template <class F>
  void InNextFramesInput(F fn) {
    hook_ = engine.addStageHook(platform::FrameStage::Input, [this, fn] {
      engine.removeStageHook(hook_);
      fn();
    });
  }

  platform::HeadlessServices services{engine};
  std::vector<std::string> events;

 private:
  int hook_ = 0;
};

}  // namespace kalameh::test
