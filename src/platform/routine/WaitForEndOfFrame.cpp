/*
 * Hands the wait to the scheduler, which picks this frame's end or the next one's.
 */
#include "platform/routine/WaitForEndOfFrame.h"

#include "platform/routine/RoutineScheduler.h"

namespace platform {

bool WaitForEndOfFrame::await_suspend(std::coroutine_handle<RoutinePromise> routine) const {
  return routine.promise().scheduler().waitEndOfFrame(routine.promise().id());
}

}  // namespace platform
