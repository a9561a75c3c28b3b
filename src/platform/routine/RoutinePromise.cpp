/*
 * Builds the Routine that owns a new frame, and gives awaiters the scheduler, asserting first that
 * one has been bound.
 */
#include "platform/routine/RoutinePromise.h"

#include "platform/object/Assert.h"
#include "platform/routine/Routine.h"

namespace platform {

Routine RoutinePromise::get_return_object() noexcept {
  return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

RoutineScheduler& RoutinePromise::scheduler() const {
  KALAMEH_ASSERT(scheduler_ != nullptr, "a wait was awaited outside a started routine");
  return *scheduler_;
}

}  // namespace platform
