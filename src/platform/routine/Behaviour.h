#pragma once
// Behaviour: the base of game components that run timed routines or scheduled calls.
//
// Routines and scheduled calls belong to the engine's RoutineScheduler, not to the
// component: a copy made by Instantiate starts with none, and none outlives the
// component. A routine ends when its body returns, when it is stopped, when the
// component is destroyed, or when the object stops being shown in its hierarchy;
// disabling the component alone does not stop it. Scheduled calls go on while the
// object is hidden and end with the component.
//
// All of these are main-thread calls, safe from any lifecycle hook, routine body,
// scheduled call or button handler.

#include <string>

#include "platform/object/Component.h"
#include "platform/routine/NextFrame.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/routine/WaitForEndOfFrame.h"
#include "platform/routine/WaitForSeconds.h"
#include "platform/routine/WaitForSecondsRealtime.h"

namespace platform {

class RoutineScheduler;

class Behaviour : public Component {
 public:
  // Runs the body at once, up to its first wait, and hands back its handle. On a hidden
  // object the routine is refused (logged) and never runs; the handle is then empty.
  RoutineHandle StartCoroutine(Routine routine);
  // Stops one of this component's routines; anything else (another component's routine,
  // one that has ended, the empty handle) is left alone. A routine that stops itself
  // runs on to its next wait and ends there.
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();
  // True while the routine has not ended.
  bool IsCoroutineRunning(RoutineHandle handle) const;

  // Calls this component's registered no-argument operation `operation` once, after
  // `seconds` of game time (zero or fewer: in the next frame). An unknown operation is
  // refused with a logged error.
  void Invoke(const std::string& operation, double seconds);
  void CancelInvoke();
  void CancelInvoke(const std::string& operation);
  bool IsInvoking() const;
  bool IsInvoking(const std::string& operation) const;

 private:
  RoutineScheduler& scheduler() const;
};

}  // namespace platform
