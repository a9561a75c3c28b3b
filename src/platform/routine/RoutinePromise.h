#pragma once
// The promise of a Routine coroutine (the compiler's side of `Routine Body(args)`).
//
// A body starts suspended; the scheduler binds the promise to itself and to the
// routine's number when StartCoroutine hands it over, then runs it. The awaiters reach
// the scheduler through the promise, so they work only inside a Routine body. An
// exception that escapes the body ends the routine; the scheduler reports it.

#include <coroutine>
#include <cstdint>
#include <exception>

namespace platform {

class Routine;
class RoutineScheduler;

class RoutinePromise {
 public:
  Routine get_return_object() noexcept;
  std::suspend_always initial_suspend() const noexcept { return {}; }
  // Ends suspended, so the scheduler destroys the frame itself after the body returns.
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  void unhandled_exception() noexcept { failure_ = std::current_exception(); }

  void bind(RoutineScheduler& scheduler, std::uint64_t id) {
    scheduler_ = &scheduler;
    id_ = id;
  }
  // Only once bound, i.e. once the body runs.
  RoutineScheduler& scheduler() const;
  std::uint64_t id() const { return id_; }
  std::exception_ptr failure() const { return failure_; }

 private:
  RoutineScheduler* scheduler_ = nullptr;
  std::uint64_t id_ = 0;
  std::exception_ptr failure_;
};

}  // namespace platform
