/*
 * Animates one transform property from the value it has at begin to a given end. begin records the
 * start, render writes a blend of start and end, and finish writes one of the two exactly. For
 * local and anchored positions, each end is stored with the layout shift of its time, so a layout
 * that moves during the tween carries both ends along.
 */
#include "platform/tween/PropertyTween.h"

#include <cmath>

#include "platform/object/RectTransform.h"

namespace platform {

namespace {
Vec3 Lerp(Vec3 a, Vec3 b, double f) {
  auto mix = [f](float x, float y) { return static_cast<float>(x + (static_cast<double>(y) - x) * f); };
  return {mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z)};
}
}  // namespace

float ShortestTurn(float fromDegrees, float toDegrees) {
  // From 350 to 10, fmod leaves -340 and adding 360 gives a turn of 20; from 10 to 350 it is -20.
  double turn = std::fmod(static_cast<double>(toDegrees) - fromDegrees, 360.0);
  if (turn > 180) turn -= 360;
  if (turn < -180) turn += 360;
  return static_cast<float>(turn);
}

PropertyTween::PropertyTween(Transform& target, TweenProperty property, Vec3 end, double duration)
    : TweenCore(duration), target_(target), property_(property), end_(end) {
  // The end belongs to the layout at construction, while the start's shift is taken in begin,
  // which may come later.
  endShift_ = shift();
}

void PropertyTween::begin() {
  start_ = read();
  startShift_ = shift();
  runEnd_ = end_;
  // Going from 350 to 10 runs to 370, so the blend takes the short way round.
  if (property_ == TweenProperty::LocalRotation) runEnd_ = {start_.x + ShortestTurn(start_.x, end_.x), 0, 0};
}

void PropertyTween::render(double time, TweenCallbacks&) {
  write(Lerp(shifted(start_, startShift_), shifted(runEnd_, endShift_), progress(time)));
}

void PropertyTween::finish(bool atStart, TweenCallbacks&) {
  // Uses end_, not runEnd_, so that rotation finishes at 10 rather than 370.
  write(atStart ? shifted(start_, startShift_) : shifted(end_, endShift_));
}

float PropertyTween::shift() const {
  if (property_ != TweenProperty::AnchoredPosition && property_ != TweenProperty::LocalPosition) return 0;
  const auto* rect = dynamic_cast<const RectTransform*>(target_.get());
  return rect ? rect->layoutShift() : 0;
}

Vec3 PropertyTween::shifted(Vec3 value, float then) const {
  if (property_ != TweenProperty::AnchoredPosition && property_ != TweenProperty::LocalPosition) return value;
  // If the shift was 5 when the value was taken and is 30 now, y moves by 25.
  return {value.x, value.y + (shift() - then), value.z};
}

Vec3 PropertyTween::read() const {
  Transform& t = *target_;
  switch (property_) {
    case TweenProperty::LocalScale: return t.localScale();
    case TweenProperty::LocalPosition: return t.localPosition();
    case TweenProperty::Position: return t.position();
    case TweenProperty::AnchoredPosition: return t.localPosition();
    case TweenProperty::LocalRotation: return {t.localRotationZ(), 0, 0};
  }
  return {};
}

void PropertyTween::write(Vec3 value) const {
  Transform& t = *target_;
  switch (property_) {
    case TweenProperty::LocalScale: t.setLocalScale(value); break;
    case TweenProperty::LocalPosition: t.setLocalPosition(value); break;
    case TweenProperty::Position: t.setPosition(value); break;
    // The cast is unchecked, so this property needs a target that is a RectTransform; z is not
    // written.
    case TweenProperty::AnchoredPosition: static_cast<RectTransform&>(t).setAnchoredPosition(value.xy()); break;
    case TweenProperty::LocalRotation: t.setLocalRotationZ(value.x); break;
  }
}

const char* PropertyTween::what() const {
  switch (property_) {
    case TweenProperty::LocalScale: return "localScale";
    case TweenProperty::LocalPosition: return "localPosition";
    case TweenProperty::Position: return "position";
    case TweenProperty::AnchoredPosition: return "anchoredPosition";
    case TweenProperty::LocalRotation: return "localRotation";
  }
  return "property";
}

}  // namespace platform
