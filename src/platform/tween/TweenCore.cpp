/*
 * Turns elapsed time into delay, cycles and completion for every kind of tween. advance serves
 * tweens stepped on their own and seek serves members of a sequence, but both run the same path:
 * wait, begin once, then render or finish.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

void TweenCore::setLink(Object& object) {
  link_ = RefBase(&object);
  hasLink_ = true;
}

double TweenCore::fullDuration() const {
  if (endless()) return std::numeric_limits<double>::infinity();
  return delay_ + duration_ * loops_;
}

TweenProgress TweenCore::advance(double dt, TweenCallbacks& fired) {
  elapsed_ += dt;
  return seek(elapsed_, fired);
}

TweenProgress TweenCore::seek(double time, TweenCallbacks& fired) {
  stepped_ = true;
  elapsed_ = std::max(elapsed_, time);
  if (time + kTimeEpsilon < delay_) return TweenProgress::Running;
  double run = std::max(0.0, time - delay_);
  if (!begun_) {
    begun_ = true;
    begin();
  }
  if (endless() || run + kTimeEpsilon < duration_ * loops_) {
    render(cycleTime(run), fired);
    return TweenProgress::Running;
  }
  finish(lastCycleBackwards(), fired);
  // The callback is copied, so it outlives the tween, which may be freed before it runs.
  if (onComplete_) fired.push_back(onComplete_);
  return TweenProgress::Completed;
}

double TweenCore::cycleTime(double run) const {
  // An endless tween of zero length does get here; progress then answers 1, which shows the end
  // value.
  if (duration_ <= 0) return 0;
  double cycle = std::floor(run / duration_);
  double time = std::clamp(run - cycle * duration_, 0.0, duration_);
  // With 0.5 s cycles, a run of 0.6 is 0.1 into cycle 1, which yoyo mirrors to 0.4.
  bool backwards = loopType_ == LoopType::Yoyo && std::fmod(cycle, 2.0) == 1.0;
  return backwards ? duration_ - time : time;
}

// Two yoyo cycles go out and back, so an even count ends on the start value.
bool TweenCore::lastCycleBackwards() const { return loopType_ == LoopType::Yoyo && loops_ % 2 == 0; }

double TweenCore::progress(double time) const {
  if (duration_ <= 0) return 1;
  return EaseValue(ease_, time / duration_);
}

// The flag tells a link that is gone from one that was never set; link_ is empty in both cases.
bool TweenCore::alive() const { return (!hasLink_ || link_) && targetsAlive(); }

TweenInfo TweenCore::info() const {
  return TweenInfo{what(), delay_, duration_, elapsed_, loops_, loopType_, ease_, unscaled_};
}

}  // namespace platform
