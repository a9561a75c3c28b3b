/*
 * Maps the centred rectangle to world space for its corners, and maps world points back for hit
 * tests.
 */
#include "platform/object/RectTransform.h"

namespace platform {

void RectTransform::worldCorners(Vec3 out[4]) const {
  Affine2D m = localToWorld();
  float hw = size_.x / 2, hh = size_.y / 2;
  out[0] = m.apply({-hw, -hh, 0});
  out[1] = m.apply({hw, -hh, 0});
  out[2] = m.apply({hw, hh, 0});
  out[3] = m.apply({-hw, hh, 0});
}

bool RectTransform::containsWorldPoint(Vec2 world) const {
  Affine2D m = localToWorld();
  if (m.a * m.d - m.b * m.c == 0) return false;  // squashed flat: nothing to hit
  Vec3 local = m.inverse().apply({world.x, world.y, 0});
  // Edges count as inside: a width of 100 accepts local x from -50 to 50.
  return std::abs(local.x) <= size_.x / 2 && std::abs(local.y) <= size_.y / 2;
}

void RectTransform::copyPlacementFrom(const RectTransform& other) {
  Transform::copyPlacementFrom(other);
  size_ = other.size_;
  // Marked again because the size changes after the base copy.
  markChanged();
}

}  // namespace platform
