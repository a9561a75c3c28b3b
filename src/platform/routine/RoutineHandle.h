#pragma once
// RoutineHandle: names one started routine, to stop it or to wait for its end.
//
// A handle is a plain number: it never owns the routine and stays safe to keep, copy
// and use after the routine has ended (stopping an ended routine does nothing; waiting
// for it resumes at once). The empty handle names no routine.
//
//   RoutineHandle fade = StartCoroutine(Fade(0.5));
//   co_await fade;  // resumes when Fade has finished or was stopped

#include <coroutine>
#include <cstdint>

#include "platform/routine/RoutinePromise.h"

namespace platform {

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}

  std::uint64_t id() const { return id_; }
  // True when it names a routine that was started (it may have ended since).
  explicit operator bool() const { return id_ != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;

  // Awaiting a handle waits for that routine's end.
  bool await_ready() const noexcept { return id_ == 0; }
  bool await_suspend(std::coroutine_handle<RoutinePromise> waiter) const;
  void await_resume() const noexcept {}

 private:
  std::uint64_t id_ = 0;
};

}  // namespace platform
