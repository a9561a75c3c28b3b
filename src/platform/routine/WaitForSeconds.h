#pragma once
// `co_await WaitForSeconds{s}`: waits s seconds of game time (scaled by the time scale).
//
// The wait is measured on the routine's own timeline, not from the frame it happens to
// resume in: begun at routine time T, it resumes in the first frame whose game time is
// at least T + s (at once, within the same frame, when that time has already passed) and
// the routine's time goes on from T + s, so chains of waits do not drift with the frame
// rate. A wait of zero or fewer seconds waits for the next frame: a routine never spins
// inside one frame.

#include <coroutine>

#include "platform/routine/RoutinePromise.h"

namespace platform {

struct WaitForSeconds {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<RoutinePromise> routine) const;
  void await_resume() const noexcept {}
};

}  // namespace platform
