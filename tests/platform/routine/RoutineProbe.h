/*
 * Gives tests of routines and scheduled calls a component with ready-made bodies to run, and a
 * fixture that collects what they did. The fixture's probe() adds the component to an object and
 * points it at the fixture's marks and live frame counter. The bodies write to both as the engine
 * steps, and a test reads them back with framesOf, whats, timeOf or liveFrames. The component
 * holds plain pointers, so one added without probe() needs whichever of them its body uses set
 * first. Operations are found by registered name, which is why the fixture registers them before
 * any test body runs.
 */
#pragma once
// A component whose routines and operations note what they do, and when, into a shared
// list; and the fixture its tests share.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/object/TypeRegistry.h"
#include "platform/routine/Behaviour.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/services/Services.h"
#include "support/EngineFixture.h"

namespace kalameh::test {

struct Mark {
  std::string what;
  std::uint64_t frame = 0;
  double time = 0;
};

// Counts routine frames alive: a local of this type dies with the frame that holds it.
class LiveFrame {
 public:
  explicit LiveFrame(int* count) : count_(count) { ++*count_; }
  ~LiveFrame() { --*count_; }
  // A copy would lower the count once more than it was raised.
  LiveFrame(const LiveFrame&) = delete;
  LiveFrame& operator=(const LiveFrame&) = delete;

 private:
  int* count_;
};

class RoutineProbe : public platform::Behaviour {
 public:
  std::vector<Mark>* marks = nullptr;
  int* liveFrames = nullptr;
  std::function<void()> onUpdate;  // runs once, in the next Update
  platform::RoutineHandle self;    // set by the test for routines that stop themselves
  platform::RoutineHandle inner;   // the routine that Outer started
  int chainLeft = 0;

  void Update() override {
    // The callback is taken out before it is called, so it runs once, and one that sets onUpdate
    // again keeps the new value for the next Update.
    if (onUpdate) std::exchange(onUpdate, nullptr)();
  }

  // --- operations, for scheduled calls ---
  void Ping() { note("ping"); }
  void Chain() {
    note("chain");
    // chainLeft includes the call now running: 20 gives 20 marks, while 1 or less gives a single
    // mark and no further call.
    if (--chainLeft > 0) Invoke("Chain", 0.035);
  }
  // Does nothing: it is here to be refused by Invoke because of its argument.
  void Count(int) {}

  // --- routines ---
  platform::Routine Waits(std::vector<double> seconds) {
    note("begins");
    // The list is taken by value so that it lives in the routine's own frame. A reference to the
    // caller's temporary would dangle after the first wait.
    for (double s : seconds) {
      co_await platform::WaitForSeconds{s};
      note("waited");
    }
  }
  platform::Routine RealWait(double seconds) {
    co_await platform::WaitForSecondsRealtime{seconds};
    note("real wait over");
  }
  platform::Routine Repeat(int times, double seconds) {
    for (int i = 0; i < times; ++i) co_await platform::WaitForSeconds{seconds};
    note("chain over");
  }
  platform::Routine Ticks() {
    // The loop never ends by itself, so the count falls only when the routine's frame is destroyed
    // from outside.
    LiveFrame alive(liveFrames);
    for (;;) {
      co_await platform::NextFrame{};
      note("tick");
    }
  }
  platform::Routine AtEndOfFrame() {
    note("waits for the end of the frame");
    co_await platform::WaitForEndOfFrame{};
    note("end of frame");
  }
  platform::Routine Outer(double beforeSeconds, double innerSeconds, double afterSeconds) {
    co_await platform::WaitForSeconds{beforeSeconds};
    note("outer starts the inner routine");
    // The inner routine runs up to its first wait inside this call, so its "begins" is noted
    // before the outer one starts to wait for it.
    inner = StartCoroutine(Waits({innerSeconds}));
    co_await inner;
    note("outer resumes");
    co_await platform::WaitForSeconds{afterSeconds};
    note("outer done");
  }
  platform::Routine AwaitsAnEndedRoutine() {
    inner = StartCoroutine(Waits({}));  // ends before StartCoroutine returns
    co_await inner;
    note("goes on at once");
  }
  platform::Routine OuterOfTicks() {
    inner = StartCoroutine(Ticks());
    co_await inner;
    note("outer resumes");
  }
  platform::Routine StopsItself() {
    LiveFrame alive(liveFrames);
    // This wait must come before self is used: the test can store the handle only once
    // StartCoroutine has returned, and that happens when the body reaches its first wait.
    co_await platform::NextFrame{};
    StopCoroutine(self);
    note("runs on to its next wait");
    co_await platform::NextFrame{};
    note("never");
  }
  platform::Routine HidesItsObject() {
    LiveFrame alive(liveFrames);
    co_await platform::NextFrame{};
    gameObject().SetActive(false);
    note("runs on to its next wait");
    co_await platform::WaitForSeconds{0.0000001};  // already due, yet it must not go on
    note("never");
  }
  platform::Routine DestroysItsObject() {
    LiveFrame alive(liveFrames);
    co_await platform::NextFrame{};
    // The destroy takes effect at the end of the frame, so the end-of-frame wait below is still
    // served, but the next frame is not.
    engine().Destroy(gameObject());
    note("asked for its destroy");
    co_await platform::WaitForEndOfFrame{};
    note("end of frame");
    co_await platform::NextFrame{};
    note("never");
  }
  platform::Routine Throws() {
    LiveFrame alive(liveFrames);
    co_await platform::NextFrame{};
    // Thrown after a wait, so it leaves the body while the engine is stepping and not inside the
    // caller's StartCoroutine.
    throw std::runtime_error("the board is gone");
  }

  // Needs marks to be set. It is public so that hooks and other components in a test can write to
  // the same list, which then shows their order.
  void note(const std::string& what) {
    const platform::Time& t = engine().time();
    marks->push_back({what, t.frameCount, t.time});
  }
};

// Scheduled calls look operations up by these strings, so a new operation must be added here
// before Invoke can find it.
inline void RegisterRoutineProbe() {
  platform::TypeRegistry::instance()
      .add<RoutineProbe>("RoutineProbe")
      .base<platform::Behaviour>()
      .op("Ping", &RoutineProbe::Ping)
      .op("Chain", &RoutineProbe::Chain)
      .op("Count", &RoutineProbe::Count);
}

class CapturedLog final : public platform::Log {
 public:
  void write(platform::LogLevel level, std::string_view text) override {
    // Gives lines such as "error: Invoke refused: ...", which the tests compare whole.
    lines.push_back(std::string(platform::LogLevelName(level)) + ": " + std::string(text));
  }
  std::vector<std::string> lines;
};

class RoutineTest : public EngineFixture {
 protected:
  RoutineTest() {
    RegisterRoutineProbe();
    auto captured = std::make_unique<CapturedLog>();
    // The plain pointer is taken before the move, because afterwards only services owns the log.
    log = captured.get();
    services.log = std::move(captured);
    engine.setServices(&services);
  }
  // services is a member of this class and goes before the base class does, so the engine must let
  // go of it here.
  ~RoutineTest() override { engine.setServices(nullptr); }

  RoutineProbe& probe(platform::GameObject& object) {
    auto& p = object.AddComponent<RoutineProbe>();
    p.marks = &marks;
    p.liveFrames = &liveFrames;
    return p;
  }
  RoutineProbe& probe(const std::string& name) { return probe(engine.CreateObject(name)); }

  // The marks named `what`, as their frame numbers.
  std::vector<std::uint64_t> framesOf(const std::string& what) const {
    // One entry per mark in the order noted, so a frame that ran the same step three times appears
    // three times.
    std::vector<std::uint64_t> out;
    for (const Mark& m : marks)
      if (m.what == what) out.push_back(m.frame);
    return out;
  }
  std::vector<std::string> whats() const {
    std::vector<std::string> out;
    for (const Mark& m : marks) out.push_back(m.what);
    return out;
  }
  std::optional<double> timeOf(const std::string& what) const {
    // Gives the first mark of that name. No value means it was never noted, which a plain 0 could
    // not tell from a mark at time 0.
    for (const Mark& m : marks)
      if (m.what == what) return m.time;
    return std::nullopt;
  }
  // Counts the routines of every component in the engine, not those of one probe.
  std::size_t routinesAlive() { return engine.system<platform::RoutineScheduler>().routineCount(); }

  platform::Services services;
  CapturedLog* log = nullptr;
  std::vector<Mark> marks;
  int liveFrames = 0;
};

}  // namespace kalameh::test
