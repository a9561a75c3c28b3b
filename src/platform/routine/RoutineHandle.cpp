/*
 * Suspends the awaiting routine until the named one ends, or lets it run on when that one is
 * already over.
 */
#include "platform/routine/RoutineHandle.h"

#include "platform/routine/RoutineScheduler.h"

namespace platform {

bool RoutineHandle::await_suspend(std::coroutine_handle<RoutinePromise> waiter) const {
  return waiter.promise().scheduler().waitRoutine(waiter.promise().id(), *this);
}

}  // namespace platform
