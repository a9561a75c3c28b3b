/*
 * Suspends by giving the scheduler the routine's id; a false answer resumes the body at once.
 */
#include "platform/routine/NextFrame.h"

#include "platform/routine/RoutineScheduler.h"

namespace platform {

bool NextFrame::await_suspend(std::coroutine_handle<RoutinePromise> routine) const {
  return routine.promise().scheduler().waitNextFrame(routine.promise().id());
}

}  // namespace platform
