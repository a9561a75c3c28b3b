/*
 * Builds a timeline through a handle, checking each request before any state changes. Append, Join
 * and Insert all lead to the private place, which first asks editable for the timeline and then
 * joinable for the member. A refused call returns the same handle, so a chain carries on without
 * that item.
 */
#include "platform/tween/Sequence.h"

#include <cmath>
#include <string>

#include "platform/object/Engine.h"
#include "platform/services/Log.h"
#include "platform/tween/SequenceTween.h"
#include "platform/tween/TweenPool.h"

namespace platform {

// An ended sequence gives null without a log entry; only a live one that is closed to changes
// reports an error.
SequenceTween* Sequence::editable() const {
  TweenCore* c = core();
  if (!c) return nullptr;
  if (c->stepped() || c->nested()) {
    refuse("a sequence takes no changes once it has started or joined another sequence");
    return nullptr;
  }
  return static_cast<SequenceTween*>(c);
}

TweenCore* Sequence::joinable(const Tween& tween) const {
  TweenCore* member = tween.core();
  if (!member || tween.pool_.lock() != pool_.lock()) {
    refuse("a sequence takes only a running tween of its own engine");
    return nullptr;
  }
  if (member == core() || member->stepped() || member->nested()) {
    refuse("a sequence takes only a fresh tween: not started, in no sequence, not itself");
    return nullptr;
  }
  // This must happen before placing: an endless member has an infinite full duration, which would
  // push the timeline's end to infinity.
  if (member->endless()) {
    if (auto pool = pool_.lock()) pool->engine().log().warning("Tween: an endless tween in a sequence plays once");
    member->setLoops(1, LoopType::Restart);
  }
  return member;
}

Sequence Sequence::place(const Tween& tween, double at, bool join) const {
  SequenceTween* timeline = editable();
  if (!timeline) return *this;
  TweenCore* member = joinable(tween);
  if (!member) return *this;
  // After a 0.7 s tween and a 0.2 s interval, Join places at 0.7, where the interval began, while
  // Append places at 0.9.
  timeline->place(*member, join ? timeline->lastPlacement() : at);
  return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
  SequenceTween* timeline = editable();
  return timeline ? place(tween, timeline->end(), false) : *this;
}

Sequence Sequence::Join(const Tween& tween) const { return place(tween, 0, true); }

Sequence Sequence::Insert(double at, const Tween& tween) const {
  // NaN passes a plain "less than 0" test, hence the finiteness check.
  if (!std::isfinite(at) || at < 0) {
    refuse("a sequence inserts at a finite time of at least 0 seconds; the tween was not added");
    return *this;
  }
  return place(tween, at, false);
}

Sequence Sequence::AppendInterval(double seconds) const {
  if (!std::isfinite(seconds) || seconds < 0) {
    refuse("an interval must be a finite number of seconds, at least 0; none was added");
    return *this;
  }
  if (SequenceTween* timeline = editable()) timeline->appendInterval(seconds);
  return *this;
}

}  // namespace platform
