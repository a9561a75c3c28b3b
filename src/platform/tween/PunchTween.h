#pragma once
// PunchTween: a damped oscillation of a transform's local scale around the scale it
// has when the punch starts, ending exactly on that scale.
//
// With punch p, duration d, vibrato v and elasticity e (limited to [0, 1]) the punch
// runs n = floor(v * d) segments, at least 2. Segment i lasts d * (i + 1) / (n(n+1)/2),
// so later swings are slower; its target offset from the start scale is +p for i = 0,
// -p * e * (1 - i/n) for odd i, +p * (1 - i/n) for even i > 0, and 0 for the last.
// Each segment eases out-quad from the previous target; the tween's own ease is unused.

#include <vector>

#include "platform/object/Transform.h"
#include "platform/object/Vec.h"
#include "platform/tween/TweenCore.h"

namespace platform {

class PunchTween final : public TweenCore {
 public:
  struct Segment {
    double duration;  // seconds
    double offset;    // the segment's target, as a multiple of the punch
  };
  // The segments of a punch; they add up to `duration`.
  static std::vector<Segment> Segments(double duration, int vibrato, double elasticity);

  PunchTween(Transform& target, Vec3 punch, double duration, int vibrato, double elasticity);

  bool animates(const Object& target) const override { return target_.get() == &target; }

 private:
  bool targetsAlive() const override { return static_cast<bool>(target_); }
  void begin() override { start_ = target_->localScale(); }
  void render(double time, TweenCallbacks& fired) override;
  void finish(bool atStart, TweenCallbacks& fired) override;
  const char* what() const override { return "punchScale"; }
  // The offset, as a multiple of the punch, at `time` seconds into the punch.
  double offsetAt(double time) const;

  Ref<Transform> target_;
  Vec3 punch_;
  std::vector<Segment> segments_;
  Vec3 start_{};
};

}  // namespace platform
