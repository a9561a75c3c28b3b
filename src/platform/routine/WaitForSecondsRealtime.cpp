/*
 * Passes the wait to the scheduler, which suspends the body unless its real-time line is already
 * behind.
 */
#include "platform/routine/WaitForSecondsRealtime.h"

#include "platform/routine/RoutineScheduler.h"

namespace platform {

bool WaitForSecondsRealtime::await_suspend(std::coroutine_handle<RoutinePromise> routine) const {
  return routine.promise().scheduler().waitRealSeconds(routine.promise().id(), seconds);
}

}  // namespace platform
