#pragma once
// `co_await WaitForSecondsRealtime{s}`: waits s seconds of real time, which the time scale
// does not touch (it runs on while the game is paused with time scale 0). Measured on
// the routine's own real-time line, like WaitForSeconds; zero or fewer seconds waits for
// the next frame.

#include <coroutine>

#include "platform/routine/RoutinePromise.h"

namespace platform {

struct WaitForSecondsRealtime {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<RoutinePromise> routine) const;
  void await_resume() const noexcept {}
};

}  // namespace platform
