#pragma once
// RoutineScheduler: the engine's owner of every timed routine and every scheduled call
// (`engine.system<RoutineScheduler>()`; components reach it through Behaviour).
//
// It runs in two stages of the frame: FrameStage::Routines (routines whose wait is
// over, then scheduled calls that are due, in order of due time) and
// FrameStage::EndOfFrame (routines waiting for the end of the frame, before the
// frame's destroys).
//
// Ownership and lifetime: the scheduler owns each routine's frame from StartCoroutine
// to its end, and destroys it when the body returns, when it is stopped, when its
// component is destroyed or when its object stops being shown in its hierarchy. A
// frame is never resumed after that. A routine that stops itself, or hides its own
// object, runs on to its next wait and ends there: a running body is never torn down
// under its own feet. Scheduled calls hold a Ref to their component and are dropped
// with it; they survive hiding, as in the common engines.
//
// Timelines: each routine keeps a game time and a real time of its own, beginning at
// the frame's times when started from ordinary code, or at the starting routine's own
// times when one routine starts another, so nested routines do not drift either. A
// game-time wait moves the game line on exactly and re-reads the real line from the
// frame (a real-time wait the other way round); next-frame and end-of-frame waits
// re-read both; waiting for another routine continues from the later of the two
// lines. Invoke from inside a routine or a scheduled call counts from that routine's
// or call's own time, so chained calls do not drift.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/Engine.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace platform {

class Behaviour;

class RoutineScheduler final : public EngineSystem, private LifecycleListener {
 public:
  explicit RoutineScheduler(Engine& engine);
  ~RoutineScheduler() override;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // --- routines ---
  // Runs the body at once up to its first wait. Refused (logged, empty handle, body
  // never run) when the owner's object is hidden or the routine is empty.
  RoutineHandle start(Behaviour& owner, Routine routine);
  // Stops one of owner's routines; a handle of another component or an ended routine is ignored.
  void stop(const Behaviour& owner, RoutineHandle handle);
  void stopAll(const Behaviour& owner);
  bool isRunning(RoutineHandle handle) const;
  // Routines whose frame is alive.
  std::size_t routineCount() const { return routines_.size(); }

  // --- scheduled calls ---
  // Calls target's registered no-argument operation once, seconds of game time from now
  // (zero or fewer: in the next frame). Refused and logged when there is no such operation.
  void invoke(Component& target, const std::string& operation, double seconds);
  void cancelInvoke(const Component& target);
  void cancelInvoke(const Component& target, const std::string& operation);
  bool isInvoking(const Component& target) const;
  bool isInvoking(const Component& target, const std::string& operation) const;

  // --- for the awaiters only: each returns whether the routine suspends ---
  bool waitGameSeconds(std::uint64_t routine, double seconds);
  bool waitRealSeconds(std::uint64_t routine, double seconds);
  bool waitNextFrame(std::uint64_t routine);
  bool waitEndOfFrame(std::uint64_t routine);
  bool waitRoutine(std::uint64_t routine, RoutineHandle other);

 private:
  enum class Wait { Running, GameTime, RealTime, Frame, EndOfFrame, Routine, Ready };
  struct Entry {
    std::uint64_t id = 0;
    Routine routine;
    Ref<Behaviour> owner;
    const GameObject* object = nullptr;  // the owner's object, for objectHidden
    Wait wait = Wait::Running;
    double due = 0;                // GameTime / RealTime
    std::uint64_t dueFrame = 0;    // Frame / EndOfFrame
    std::uint64_t awaited = 0;     // Routine
    double gameTime = 0;
    double realTime = 0;
    bool running = false;
    bool stopRequested = false;
  };
  struct Call {
    std::uint64_t order = 0;
    Ref<Component> target;
    std::string operation;
    double due = 0;
    std::uint64_t notBeforeFrame = 0;
  };

  void objectHidden(GameObject& object) override;
  void componentDestroyed(Component& component) override;

  void runRoutinesStage();
  void runEndOfFrameStage();
  void resumeDue(bool endOfFrame);
  void drainReady();
  void runDueCalls();
  std::vector<Call>::iterator nextDueCall();
  void runCall(Call call);

  bool isDue(const Entry& e, bool endOfFrame) const;
  void arrive(Entry& e);
  void resume(Entry& e);
  void end(std::uint64_t id);
  void wakeWaitersOf(std::uint64_t id, double gameTime, double realTime);
  void stopEntry(Entry& e);
  void stopWhere(const std::function<bool(const Entry&)>& match);
  Entry* find(std::uint64_t id) const;
  Entry& running(std::uint64_t id) const;
  bool suspend(Entry& e, Wait wait);
  double gameBase() const;
  double realBase() const;

  Engine& engine_;
  std::map<std::uint64_t, std::unique_ptr<Entry>> routines_;  // in start order
  std::vector<Call> calls_;
  std::uint64_t nextRoutineId_ = 1;
  std::uint64_t nextCallOrder_ = 1;
  Entry* current_ = nullptr;            // the routine whose body is running (innermost)
  std::optional<double> callBase_;      // the due time of the scheduled call running
  std::uint64_t endOfFramePassFrame_ = 0;  // the frame whose end-of-frame pass has begun
  int routinesHook_ = 0;
  int endOfFrameHook_ = 0;
};

}  // namespace platform
