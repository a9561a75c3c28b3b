/*
 * Forwards routine and scheduled-call requests to the engine's RoutineScheduler, nearly all with
 * this component as the owner; nothing about them is stored here.
 */
#include "platform/routine/Behaviour.h"

#include "platform/routine/RoutineScheduler.h"

namespace platform {

RoutineScheduler& Behaviour::scheduler() const { return engine().system<RoutineScheduler>(); }

// The routine is handed on by move, so its frame keeps a single owner.
RoutineHandle Behaviour::StartCoroutine(Routine routine) { return scheduler().start(*this, std::move(routine)); }

void Behaviour::StopCoroutine(RoutineHandle handle) { scheduler().stop(*this, handle); }

void Behaviour::StopAllCoroutines() { scheduler().stopAll(*this); }

// Passes only the handle, so unlike the stop calls it does not name an owner.
bool Behaviour::IsCoroutineRunning(RoutineHandle handle) const { return scheduler().isRunning(handle); }

void Behaviour::Invoke(const std::string& operation, double seconds) {
  scheduler().invoke(*this, operation, seconds);
}

void Behaviour::CancelInvoke() { scheduler().cancelInvoke(*this); }

void Behaviour::CancelInvoke(const std::string& operation) { scheduler().cancelInvoke(*this, operation); }

bool Behaviour::IsInvoking() const { return scheduler().isInvoking(*this); }

bool Behaviour::IsInvoking(const std::string& operation) const { return scheduler().isInvoking(*this, operation); }

}  // namespace platform
