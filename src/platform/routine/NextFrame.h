#pragma once
// `co_await NextFrame{}`: resumes in the routines stage of the next frame.

#include <coroutine>

#include "platform/routine/RoutinePromise.h"

namespace platform {

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<RoutinePromise> routine) const;
  void await_resume() const noexcept {}
};

}  // namespace platform
