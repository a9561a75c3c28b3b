/*
 * Runs coroutine bodies and delayed operation calls from two engine stage hooks. A body runs
 * inside resume until an awaiter calls one of the wait methods, which records in its Entry what it
 * waits for; a later pass finds it due, moves its timelines with arrive and resumes it. When a
 * body finishes or is stopped, end takes the entry out of the table, destroys the frame and marks
 * its waiters Ready for drainReady. Bodies and destructors may change the table, so loops that run
 * them look entries up afresh.
 */
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/object/TypeRegistry.h"
#include "platform/routine/Behaviour.h"
#include "platform/services/Log.h"

namespace platform {

namespace {
// Frame times are sums of doubles: a wait due at 0.7 must count as due in the frame
// whose summed time reads 0.69999999999999996. A microsecond is far below any frame.
constexpr double kDueSlack = 1e-6;

// Rethrows to learn the type, so failure must not be null; end checks that before calling.
std::string Describe(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception of unknown type";
  }
}
}  // namespace

RoutineScheduler::RoutineScheduler(Engine& engine) : engine_(engine) {
  routinesHook_ = engine_.addStageHook(FrameStage::Routines, [this] { runRoutinesStage(); });
  endOfFrameHook_ = engine_.addStageHook(FrameStage::EndOfFrame, [this] { runEndOfFrameStage(); });
  engine_.addListener(this);
}

RoutineScheduler::~RoutineScheduler() {
  // Listener and hooks go first, so the engine stops calling in here before the remaining frames
  // are destroyed.
  engine_.removeListener(this);
  engine_.removeStageHook(routinesHook_);
  engine_.removeStageHook(endOfFrameHook_);
  // One at a time: a body's locals may reach back into the scheduler as they go.
  while (!routines_.empty()) end(routines_.begin()->first);
}

// ---------------------------------------------------------------- routines

RoutineHandle RoutineScheduler::start(Behaviour& owner, Routine routine) {
  if (!routine) {
    engine_.log().error("StartCoroutine refused: the routine is empty");
    return {};
  }
  // objectHidden acts at the moment of hiding, so a routine started on an already hidden object
  // would escape it.
  if (!owner.gameObject().activeInHierarchy()) {
    engine_.log().error("StartCoroutine refused: " + owner.gameObject().path() + " is hidden");
    return {};
  }
  auto entry = std::make_unique<Entry>();
  Entry& e = *entry;
  e.id = nextRoutineId_++;
  e.routine = std::move(routine);
  // Must precede the first resume: the body's first co_await reads the scheduler and the id from
  // the promise.
  e.routine.frame().promise().bind(*this, e.id);
  e.owner = Ref<Behaviour>(owner);
  e.object = &owner.gameObject();
  e.gameTime = gameBase();
  e.realTime = realBase();
  const std::uint64_t id = e.id;
  // In the table before the body runs, because the wait methods find the entry by its id.
  routines_.emplace(id, std::move(entry));
  resume(e);  // a routine that ends at once is freed here, so only its id is read after
  return RoutineHandle(id);
}

void RoutineScheduler::stop(const Behaviour& owner, RoutineHandle handle) {
  Entry* e = find(handle.id());
  if (e && e->owner.get() == &owner) stopEntry(*e);
}

void RoutineScheduler::stopAll(const Behaviour& owner) {
  stopWhere([&owner](const Entry& e) { return e.owner.get() == &owner; });
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const { return find(handle.id()) != nullptr; }

// A body may start another routine, which nests a second resume in this one, so the outer current_
// is kept and put back.
void RoutineScheduler::resume(Entry& e) {
  Entry* outer = current_;
  current_ = &e;
  e.running = true;
  e.wait = Wait::Running;
  e.routine.frame().resume();
  e.running = false;
  current_ = outer;
  // An escaped exception also leaves the frame done. A stop requested while the body ran takes
  // effect here, where the frame is suspended and may be destroyed; e is gone afterwards.
  if (e.routine.frame().done() || e.stopRequested) end(e.id);
}

void RoutineScheduler::end(std::uint64_t id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  std::unique_ptr<Entry> e = std::move(it->second);
  routines_.erase(it);
  if (std::exception_ptr failure = e->routine.frame().promise().failure())
    engine_.log().error("a routine of " + (e->owner ? e->owner->gameObject().path() : std::string("a freed object")) +
                        " ended by an exception: " + Describe(failure));
  // Copied now, as the waiters need the end times after the entry is gone.
  double gameTime = e->gameTime;
  double realTime = e->realTime;
  e.reset();  // the frame goes here, out of the table, so its locals may call back safely
  wakeWaitersOf(id, gameTime, realTime);
}

// Only marks the waiters, so no body runs while the table is being walked. A waiter whose line
// stands at 1.0 goes on from 1.5 when the awaited routine ended at 1.5; one already at 2.0 stays
// there.
void RoutineScheduler::wakeWaitersOf(std::uint64_t id, double gameTime, double realTime) {
  for (auto& [_, e] : routines_)
    if (e->wait == Wait::Routine && e->awaited == id) {
      e->wait = Wait::Ready;
      e->gameTime = std::max(e->gameTime, gameTime);
      e->realTime = std::max(e->realTime, realTime);
    }
}

void RoutineScheduler::stopEntry(Entry& e) {
  // Also true of an outer routine whose body is in the middle of starting this one, so its stop is
  // put off too.
  if (e.running)
    e.stopRequested = true;  // ends at its next wait
  else
    end(e.id);
}

// Ids are collected first because end erases from the table, and a frame's locals may stop further
// routines as they go; an id already gone is skipped.
void RoutineScheduler::stopWhere(const std::function<bool(const Entry&)>& match) {
  std::vector<std::uint64_t> ids;
  for (const auto& [id, e] : routines_)
    if (match(*e)) ids.push_back(id);
  for (std::uint64_t id : ids)
    if (Entry* e = find(id)) stopEntry(*e);
}

RoutineScheduler::Entry* RoutineScheduler::find(std::uint64_t id) const {
  auto it = routines_.find(id);
  return it == routines_.end() ? nullptr : it->second.get();
}

RoutineScheduler::Entry& RoutineScheduler::running(std::uint64_t id) const {
  Entry* e = find(id);
  KALAMEH_ASSERT(e != nullptr && e->running, "a wait was awaited by a routine that is not running");
  return *e;
}

// The innermost running routine comes before the scheduled call. A routine started by a call due
// at 3.0 begins at 3.0, and from then on its own line counts.
double RoutineScheduler::gameBase() const {
  if (current_) return current_->gameTime;
  if (callBase_) return *callBase_;
  return engine_.time().time;
}

// Scheduled calls carry no real time, so a routine started from one takes the frame's.
double RoutineScheduler::realBase() const {
  return current_ ? current_->realTime : engine_.time().unscaledTime;
}

// ---------------------------------------------------------------- waits

bool RoutineScheduler::suspend(Entry& e, Wait wait) {
  // With a stop pending the state stays Running, which is never due; suspending hands control back
  // to resume, which ends the entry.
  e.wait = e.stopRequested ? Wait::Running : wait;
  return true;
}

bool RoutineScheduler::waitGameSeconds(std::uint64_t routine, double seconds) {
  Entry& e = running(routine);
  if (seconds <= 0) return waitNextFrame(routine);
  // Counted from the routine's line: at 1.0, a wait of 0.5 is due at 1.5. If the frame that
  // resumes it reads 1.52, the next wait of 0.5 is due at 2.0, not 2.02.
  e.due = e.gameTime + seconds;
  // Set before isDue and arrive, which both read it to choose the clock.
  e.wait = Wait::GameTime;
  // A pending stop suspends even when the time has passed, since returning false would let the
  // body run on.
  if (e.stopRequested || !isDue(e, false)) return suspend(e, Wait::GameTime);
  arrive(e);  // already behind its timeline: go on within this frame
  return false;
}

bool RoutineScheduler::waitRealSeconds(std::uint64_t routine, double seconds) {
  Entry& e = running(routine);
  if (seconds <= 0) return waitNextFrame(routine);
  e.due = e.realTime + seconds;
  e.wait = Wait::RealTime;
  if (e.stopRequested || !isDue(e, false)) return suspend(e, Wait::RealTime);
  arrive(e);
  return false;
}

bool RoutineScheduler::waitNextFrame(std::uint64_t routine) {
  Entry& e = running(routine);
  // Awaited in frame 10, it is due from frame 11 on, so it cannot resume twice in one frame.
  e.dueFrame = engine_.time().frameCount + 1;
  return suspend(e, Wait::Frame);
}

bool RoutineScheduler::waitEndOfFrame(std::uint64_t routine) {
  Entry& e = running(routine);
  std::uint64_t frame = engine_.time().frameCount;
  // In frame 10 before its end pass, the wait is due in frame 10; once that pass has begun, in
  // frame 11. A body looping on this wait therefore runs once a frame.
  bool thisFrame = engine_.inFrame() && endOfFramePassFrame_ != frame;
  e.dueFrame = thisFrame ? frame : frame + 1;
  return suspend(e, Wait::EndOfFrame);
}

bool RoutineScheduler::waitRoutine(std::uint64_t routine, RoutineHandle other) {
  Entry& e = running(routine);
  // Only the routine's own end would wake it, so such a wait could never finish.
  if (other.id() == routine) {
    engine_.log().error("a routine of " + e.object->path() + " waited for itself; it goes on instead");
    return false;
  }
  if (!find(other.id())) return false;  // already over
  e.awaited = other.id();
  return suspend(e, Wait::Routine);
}

// endOfFrame tells which pass is asking. Timed and frame waits answer to their own pass, while
// Ready answers to both. A routine waiting for another is not due until wakeWaitersOf turns it
// Ready.
bool RoutineScheduler::isDue(const Entry& e, bool endOfFrame) const {
  const Time& t = engine_.time();
  switch (e.wait) {
    case Wait::GameTime: return !endOfFrame && t.time >= e.due - kDueSlack;
    case Wait::RealTime: return !endOfFrame && t.unscaledTime >= e.due - kDueSlack;
    case Wait::Frame: return !endOfFrame && t.frameCount >= e.dueFrame;
    case Wait::EndOfFrame: return endOfFrame && t.frameCount >= e.dueFrame;
    case Wait::Ready: return true;
    case Wait::Running:
    case Wait::Routine: return false;
  }
  return false;
}

// Moves the routine's timelines to the moment its wait ended.
void RoutineScheduler::arrive(Entry& e) {
  // Needs the finished wait still in e.wait, so it comes before resume, which overwrites it.
  const Time& t = engine_.time();
  switch (e.wait) {
    case Wait::GameTime:
      e.gameTime = e.due;
      e.realTime = t.unscaledTime;
      break;
    case Wait::RealTime:
      e.realTime = e.due;
      e.gameTime = t.time;
      break;
    case Wait::Frame:
    case Wait::EndOfFrame:
      e.gameTime = t.time;
      e.realTime = t.unscaledTime;
      break;
    case Wait::Ready:  // the waited routine's end already set the lines
    case Wait::Running:
    case Wait::Routine:
      break;
  }
}

// ---------------------------------------------------------------- the stages

void RoutineScheduler::runRoutinesStage() {
  resumeDue(false);
  // Lets waiters of routines that just ended go on before the scheduled calls; the second drain
  // serves those whose awaited routine ended during a call.
  drainReady();
  runDueCalls();
  drainReady();
}

void RoutineScheduler::runEndOfFrameStage() {
  // Recorded before any body runs, so that waitEndOfFrame sees this pass as begun.
  endOfFramePassFrame_ = engine_.time().frameCount;
  resumeDue(true);
  drainReady();
}

// In start order, over a snapshot: bodies may start, stop or end any routine.
void RoutineScheduler::resumeDue(bool endOfFrame) {
  std::vector<std::uint64_t> due;
  for (const auto& [id, e] : routines_)
    if (isDue(*e, endOfFrame)) due.push_back(id);
  for (std::uint64_t id : due) {
    Entry* e = find(id);
    // An earlier body in this pass may have ended the routine, so the snapshot alone is not
    // enough.
    if (!e || e->running || !isDue(*e, endOfFrame)) continue;
    arrive(*e);
    resume(*e);
  }
}

// Routines whose awaited routine ended during this pass go on in the same pass.
void RoutineScheduler::drainReady() {
  for (;;) {
    // Searches from the start each time: the last body may have erased entries or readied a
    // routine with a lower id.
    auto it = std::find_if(routines_.begin(), routines_.end(),
                           [](const auto& p) { return p.second->wait == Wait::Ready && !p.second->running; });
    if (it == routines_.end()) return;
    resume(*it->second);
  }
}

// ---------------------------------------------------------------- scheduled calls

void RoutineScheduler::invoke(Component& target, const std::string& operation, double seconds) {
  const TypeInfo* info = target.typeInfo();
  const Operation* op = info ? info->findOperation(operation) : nullptr;
  // Checked at scheduling time because runCall drops an unknown operation without a log line.
  if (!op || op->takesInt) {
    std::string type = info ? info->name : std::string("an unregistered type");
    engine_.log().error("Invoke refused: " + type + " has no operation \"" + operation + "\" without an argument");
    return;
  }
  Call call{nextCallOrder_++, Ref<Component>(target), operation, gameBase(), 0};
  if (seconds > 0)
    call.due += seconds;
  else
    call.notBeforeFrame = engine_.time().frameCount + 1;
  calls_.push_back(std::move(call));
}

void RoutineScheduler::cancelInvoke(const Component& target) {
  std::erase_if(calls_, [&](const Call& c) { return c.target.get() == &target; });
}

void RoutineScheduler::cancelInvoke(const Component& target, const std::string& operation) {
  std::erase_if(calls_, [&](const Call& c) { return c.target.get() == &target && c.operation == operation; });
}

bool RoutineScheduler::isInvoking(const Component& target) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return c.target.get() == &target; });
}

bool RoutineScheduler::isInvoking(const Component& target, const std::string& operation) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return c.target.get() == &target && c.operation == operation; });
}

// One at a time, earliest first: a call may schedule or cancel others.
void RoutineScheduler::runDueCalls() {
  // A late frame catches up: a call due at 1.0 that invokes itself every 0.1 runs for 1.0, 1.1 and
  // 1.2 in a frame at 1.25, and the one due at 1.3 stays.
  for (auto it = nextDueCall(); it != calls_.end(); it = nextDueCall()) {
    // Moved out before it runs, since the operation may add or erase calls and so invalidate the
    // iterator.
    Call call = std::move(*it);
    calls_.erase(it);
    runCall(std::move(call));
  }
}

std::vector<RoutineScheduler::Call>::iterator RoutineScheduler::nextDueCall() {
  const Time& t = engine_.time();
  auto best = calls_.end();
  for (auto it = calls_.begin(); it != calls_.end(); ++it) {
    if (it->due > t.time + kDueSlack || it->notBeforeFrame > t.frameCount) continue;
    if (best == calls_.end() || it->due < best->due) best = it;  // ties keep scheduling order
  }
  return best;
}

void RoutineScheduler::runCall(Call call) {
  Component* target = call.target.get();
  const TypeInfo* info = target ? target->typeInfo() : nullptr;
  const Operation* op = info ? info->findOperation(call.operation) : nullptr;
  if (!op) return;
  std::optional<double> outer = callBase_;
  // gameBase reads this, so an Invoke of 1 second from a call due at 3.0 falls due at 4.0 even if
  // the frame reads 3.02.
  callBase_ = call.due;
  // invoke admits only operations without an argument, so the 0 is a filler.
  op->call(*target, 0);
  callBase_ = outer;
}

// ---------------------------------------------------------------- lifecycle

void RoutineScheduler::objectHidden(GameObject& object) {
  stopWhere([&object](const Entry& e) { return e.object == &object; });
}

void RoutineScheduler::componentDestroyed(Component& component) {
  // Routines go before calls, so a call that a local's destructor schedules on this component here
  // is cancelled as well.
  stopWhere([&component](const Entry& e) { return e.owner.get() == &component; });
  cancelInvoke(component);
}

}  // namespace platform
