/*
 * Keeps members sorted by start time and plays them by seeking each to the sequence's time less
 * its own place. A member that completes is marked done and freed at once, and from then on its
 * target no longer matters to the sequence.
 */
#include "platform/tween/SequenceTween.h"

#include <algorithm>
#include <limits>

#include "platform/tween/TweenPool.h"

namespace platform {

void SequenceTween::place(TweenCore& member, double at) {
  member.setNested();
  auto later = [at](const Member& m) { return m.at > at; };
  members_.insert(std::find_if(members_.begin(), members_.end(), later), Member{member.id(), at});
  // The member's delay and loops are counted here once, which is why Tween refuses to change them
  // after joining.
  duration_ = std::max(duration_, at + member.fullDuration());
  lastPlacement_ = at;
}

void SequenceTween::appendInterval(double seconds) {
  // Taken before the end moves, so a following Join starts with the interval, not after it.
  lastPlacement_ = duration_;
  duration_ += seconds;
}

void SequenceTween::render(double time, TweenCallbacks& fired) {
  for (Member& m : members_) {
    if (m.done || time + kTimeEpsilon < m.at) continue;
    TweenCore* core = pool_.resolve(m.id);
    if (core && core->seek(time - m.at, fired) == TweenProgress::Running) continue;
    m.done = true;
    pool_.free(m.id);
  }
}

// Infinite time completes every remaining member in order, and their callbacks are collected
// before the sequence's own.
void SequenceTween::finish(bool, TweenCallbacks& fired) { render(std::numeric_limits<double>::infinity(), fired); }

bool SequenceTween::animates(const Object& target) const {
  return std::any_of(members_.begin(), members_.end(), [&](const Member& m) {
    const TweenCore* core = m.done ? nullptr : pool_.resolve(m.id);
    return core && core->animates(target);
  });
}

bool SequenceTween::targetsAlive() const {
  return std::all_of(members_.begin(), members_.end(), [&](const Member& m) {
    const TweenCore* core = m.done ? nullptr : pool_.resolve(m.id);
    return !core || core->alive();
  });
}

void SequenceTween::releaseMembers(TweenPool& pool) {
  for (Member& m : members_)
    if (!m.done) pool.free(m.id);
  members_.clear();
}

}  // namespace platform
