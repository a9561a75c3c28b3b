/*
 * Plays a punch as a list of segments worked out once in the constructor. Each render walks that
 * list to find the segment holding the current time, eases between the previous offset and its
 * own, and adds that multiple of the punch to start_. begin must have read start_ first.
 */
#include "platform/tween/PunchTween.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr double kMaxSegments = 1000;

double SegmentOffset(int i, int n, double elasticity) {
  if (i == n - 1) return 0;
  if (i == 0) return 1;
  double fade = 1 - static_cast<double>(i) / n;
  return i % 2 == 1 ? -elasticity * fade : fade;
}
}  // namespace

std::vector<PunchTween::Segment> PunchTween::Segments(double duration, int vibrato, double elasticity) {
  // The small allowance keeps products such as 5 * 0.6 from flooring one short; the
  // upper bound keeps an absurd vibrato from asking for more swings than frames.
  double swings = std::floor(vibrato * duration + 1e-9);
  // NaN is replaced before the clamp, which would pass it on to the int conversion.
  int n = static_cast<int>(std::clamp(std::isnan(swings) ? 0.0 : swings, 2.0, kMaxSegments));
  double e = std::clamp(elasticity, 0.0, 1.0);
  double weights = n * (n + 1.0) / 2;
  std::vector<Segment> out;
  // With 0.5 s, vibrato 10 and elasticity 1, n is 5 and the offsets are 1, -0.8, 0.6, -0.4, 0.
  for (int i = 0; i < n; ++i) out.push_back({duration * (i + 1) / weights, SegmentOffset(i, n, e)});
  return out;
}

PunchTween::PunchTween(Transform& target, Vec3 punch, double duration, int vibrato, double elasticity)
    : TweenCore(duration), target_(target), punch_(punch), segments_(Segments(duration, vibrato, elasticity)) {}

double PunchTween::offsetAt(double time) const {
  double from = 0;
  for (const Segment& s : segments_) {
    // The strict comparison skips segments of zero length, so nothing is divided by 0.
    if (time < s.duration) return from + (s.offset - from) * EaseValue(Ease::OutQuad, time / s.duration);
    time -= s.duration;
    from = s.offset;
  }
  return from;
}

void PunchTween::render(double time, TweenCallbacks&) {
  double k = offsetAt(time);
  auto at = [k](float start, float punch) { return static_cast<float>(start + punch * k); };
  target_->setLocalScale({at(start_.x, punch_.x), at(start_.y, punch_.y), at(start_.z, punch_.z)});
}

// Both directions end at offset 0, so the flag makes no difference.
void PunchTween::finish(bool, TweenCallbacks&) { target_->setLocalScale(start_); }

}  // namespace platform
