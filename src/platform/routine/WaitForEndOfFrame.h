#pragma once
// `co_await WaitForEndOfFrame{}`: resumes at the end of this frame, after every Update and
// the tweens and before the frame's destroys take effect; awaited outside a frame or once
// this frame's end has begun, at the end of the next frame.

#include <coroutine>

#include "platform/routine/RoutinePromise.h"

namespace platform {

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<RoutinePromise> routine) const;
  void await_resume() const noexcept {}
};

}  // namespace platform
