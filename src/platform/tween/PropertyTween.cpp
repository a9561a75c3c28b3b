/*
 * Moves one property of a transform by reading its start value once, mixing that with an end value
 * on each render and writing the result back. The base class drives the order: begin has to come
 * before render and finish, because both rely on start_. The switches in read and write must agree
 * on how a property is packed into a Vec3; rotation travels in x alone.
 */
#include "platform/tween/PropertyTween.h"

#include <cmath>

#include "platform/object/RectTransform.h"

namespace platform {

namespace {
// The fraction is not limited here, so a curve that leaves 0..1 carries the value past either end.
Vec3 Lerp(Vec3 a, Vec3 b, double f) {
  auto mix = [f](float x, float y) { return static_cast<float>(x + (static_cast<double>(y) - x) * f); };
  return {mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z)};
}
}  // namespace

float ShortestTurn(float fromDegrees, float toDegrees) {
  // fmod drops whole turns first, so one correction is enough: 350 to 10 gives -340, then 20.
  double turn = std::fmod(static_cast<double>(toDegrees) - fromDegrees, 360.0);
  if (turn > 180) turn -= 360;
  if (turn < -180) turn += 360;
  return static_cast<float>(turn);
}

PropertyTween::PropertyTween(Transform& target, TweenProperty property, Vec3 end, double duration)
    : TweenCore(duration), target_(target), property_(property), end_(end) {}

void PropertyTween::begin() {
  start_ = read();
  runEnd_ = end_;
  // From 350 to 10 the run heads for 370 instead of sweeping back through 180; finish then writes
  // the plain 10.
  if (property_ == TweenProperty::LocalRotation) runEnd_ = {start_.x + ShortestTurn(start_.x, end_.x), 0, 0};
}

void PropertyTween::render(double time, TweenCallbacks&) { write(Lerp(start_, runEnd_, progress(time))); }

void PropertyTween::finish(bool atStart, TweenCallbacks&) { write(atStart ? start_ : end_); }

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
