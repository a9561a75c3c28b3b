#pragma once
// Routine: the body of a timed routine, a C++20 coroutine that a component starts
// with Behaviour::StartCoroutine.
//
//   Routine Blink(int times) {
//     for (int i = 0; i < times; ++i) {
//       gameObject().SetActive(...);
//       co_await WaitForSeconds{0.2};
//     }
//   }
//   StartCoroutine(Blink(3));
//
// Write routines as member functions of their component that take their arguments by
// value (GCC 12 mishandles capturing coroutine lambdas and references to temporaries),
// and keep every temporary out of `co_await` expressions except the small waits
// themselves: start a nested routine into a local handle first, then `co_await handle`.
//
// A Routine owns its frame until StartCoroutine takes it; one that is never started
// is destroyed without its body having run. Move-only.

#include <coroutine>

#include "platform/routine/RoutinePromise.h"

namespace platform {

class Routine {
 public:
  using promise_type = RoutinePromise;
  using Handle = std::coroutine_handle<RoutinePromise>;

  Routine() = default;
  explicit Routine(Handle frame) noexcept : frame_(frame) {}
  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(frame_); }
  // The frame, still owned by this Routine (the scheduler resumes it through this).
  Handle frame() const { return frame_; }
  // Destroys the frame now (the body's locals go with it). Never while the body runs.
  void reset();

 private:
  Handle frame_{};
};

}  // namespace platform
