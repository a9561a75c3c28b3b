#pragma once
// PropertyTween: moves one property of one transform to an end value.
//
// The start value is read when the delay has passed, so whatever moved the target
// meanwhile is where the tween starts from. Rotation is about z, in degrees, and
// takes the shortest way round: a difference above 180 degrees goes the other way.
// The anchored position is the x and y of a RectTransform's local position; its z stays.
// A move of an interface element heads for a place in the layout as it stood when the
// tween was made: when the layout moves the element meanwhile (the screen changed height
// under an element hung from an edge), both ends of its way move by as much.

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
  // How far the layout has moved the target (RectTransform::layoutShift), for the local
  // and anchored moves of an interface element; 0 for every other tween.
  float shift() const;
  // A value of the way, taken at the layout's shift `then`, as it stands at the shift now.
  Vec3 shifted(Vec3 value, float then) const;

  Ref<Transform> target_;
  TweenProperty property_;
  Vec3 end_;       // the end value as asked for
  Vec3 start_{};   // read in begin
  Vec3 runEnd_{};  // where the curve heads: end_, or for rotation the nearest turn of it
  float endShift_ = 0, startShift_ = 0;  // the layout's shift as the end was named, the start read
};

// The signed turn, in degrees, from one angle to another the shortest way: in [-180, 180].
float ShortestTurn(float fromDegrees, float toDegrees);

}  // namespace platform
