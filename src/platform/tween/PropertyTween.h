#pragma once
// PropertyTween: moves one property of one transform to an end value.
//
// The start value is read when the delay has passed, so whatever moved the target
// meanwhile is where the tween starts from. Rotation is about z, in degrees, and
// takes the shortest way round: a difference above 180 degrees goes the other way.
// The anchored position is the x and y of a RectTransform's local position; its z stays.

#include "platform/object/Transform.h"
#include "platform/object/Vec.h"
#include "platform/tween/TweenCore.h"

namespace platform {

enum class TweenProperty { LocalScale, LocalPosition, Position, AnchoredPosition, LocalRotation };

class PropertyTween final : public TweenCore {
 public:
  // For AnchoredPosition the target must be a RectTransform; for LocalRotation only
  // end.x (degrees) counts.
  PropertyTween(Transform& target, TweenProperty property, Vec3 end, double duration);

  bool animates(const Object& target) const override { return target_.get() == &target; }

 private:
  bool targetsAlive() const override { return static_cast<bool>(target_); }
  void begin() override;
  void render(double time, TweenCallbacks& fired) override;
  void finish(bool atStart, TweenCallbacks& fired) override;
  const char* what() const override;

  Vec3 read() const;
  void write(Vec3 value) const;

  Ref<Transform> target_;
  TweenProperty property_;
  Vec3 end_;       // the end value as asked for
  Vec3 start_{};   // read in begin
  Vec3 runEnd_{};  // where the curve heads: end_, or for rotation the nearest turn of it
};

// The signed turn, in degrees, from one angle to another the shortest way: in [-180, 180].
float ShortestTurn(float fromDegrees, float toDegrees);

}  // namespace platform
