/*
 * Passes the wait to the scheduler; a false answer continues the body at once, without suspending.
 */
#include "platform/routine/WaitForSeconds.h"

#include "platform/routine/RoutineScheduler.h"

namespace platform {

bool WaitForSeconds::await_suspend(std::coroutine_handle<RoutinePromise> routine) const {
  return routine.promise().scheduler().waitGameSeconds(routine.promise().id(), seconds);
}

}  // namespace platform
