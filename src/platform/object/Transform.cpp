/*
 * Turns local position, rotation and scale into 2D matrices and chains them through the parents to
 * get world placement. Setters that take world placement go the other way, through the inverse of
 * the parent's matrix, and store only local values. Changing those values stamps the transform and
 * the ones above it, which tells subtreeBounds whether its kept box still holds.
 */
#include "platform/object/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/object/Engine.h"
#include "platform/object/RectTransform.h"

namespace platform {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

// Applies o first, then this map: if this one scales by 2 and moves x by 10, an o.tx of 3 becomes
// 2 * 3 + 10 = 16.
Affine2D Affine2D::operator*(const Affine2D& o) const {
  Affine2D r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  r.tz = o.tz + tz;
  return r;
}

Affine2D Affine2D::inverse() const {
  float det = a * d - b * c;
  Affine2D r;
  if (det == 0) return r;  // a zero scale has no inverse; fall back to identity
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  // Undoes the move in the inverted scale and rotation: a scale of 2 with tx = 10 gives r.a = 0.5
  // and r.tx = -5.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  r.tz = -tz;
  return r;
}

void Bounds2D::add(Vec2 p) {
  // The first point replaces both corners; merging it with the empty marker would pull (1, 1) and
  // (-1, -1) into the box.
  if (empty()) {
    min = max = p;
    return;
  }
  min = {std::min(min.x, p.x), std::min(min.y, p.y)};
  max = {std::max(max.x, p.x), std::max(max.y, p.y)};
}

void Bounds2D::add(const Bounds2D& other) {
  if (other.empty()) return;
  add(other.min);
  add(other.max);
}

Bounds2D Bounds2D::through(const Affine2D& m) const {
  Bounds2D out;
  if (empty()) return out;
  // A turn can make any corner the outermost, so all four are carried: (-2, -1) to (2, 1) turned
  // by 90 degrees becomes (-1, -2) to (1, 2).
  const Vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  for (Vec2 c : corners) out.add(m.apply({c.x, c.y, 0}).xy());
  return out;
}

// Starts at 1, so the initial boundsStamp_ of 0 never counts as current.
std::uint64_t Transform::NextStamp() {
  static std::uint64_t counter = 0;
  return ++counter;
}

void Transform::markChanged() {
  const std::uint64_t stamp = NextStamp();
  for (Transform* t = this; t; t = t->attached() ? t->parent() : nullptr) t->subtreeStamp_ = stamp;
}

Bounds2D Transform::subtreeBounds() const {
  if (boundsStamp_ == subtreeStamp_) return bounds_;
  Bounds2D box;
  const GameObject& object = gameObject();
  if (const RectTransform* rect = object.rectTransform()) {
    // The rectangle is centred on the origin: a size of 100 x 40 gives (-50, -20) to (50, 20).
    Vec2 half{std::abs(rect->sizeDelta().x) / 2, std::abs(rect->sizeDelta().y) / 2};
    box.add(Vec2{-half.x, -half.y});
    box.add(half);
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const Transform& child = object.child(i).transform();
    box.add(child.subtreeBounds().through(child.localMatrix()));
  }
  bounds_ = box;
  boundsStamp_ = subtreeStamp_;
  return box;
}

// Scales first, then turns, then moves: 90 degrees with scale (2, 1) sends the x axis to (0, 2)
// and the y axis to (-1, 0).
Affine2D Transform::localMatrix() const {
  float rad = localRotationZ_ * kDegToRad;
  float cs = std::cos(rad), sn = std::sin(rad);
  Affine2D m;
  m.a = cs * localScale_.x;
  m.b = sn * localScale_.x;
  m.c = -sn * localScale_.y;
  m.d = cs * localScale_.y;
  m.tx = localPosition_.x;
  m.ty = localPosition_.y;
  m.tz = localPosition_.z;
  return m;
}

Affine2D Transform::localToWorld() const {
  Transform* p = parent();
  return p ? p->localToWorld() * localMatrix() : localMatrix();
}

Vec3 Transform::position() const {
  Affine2D m = localToWorld();
  return {m.tx, m.ty, m.tz};
}

void Transform::setPosition(Vec3 world) {
  Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
  markChanged();
}

float Transform::rotationZ() const {
  Transform* p = parent();
  return p ? p->rotationZ() + localRotationZ_ : localRotationZ_;
}

Vec3 Transform::lossyScale() const {
  Transform* p = parent();
  if (!p) return localScale_;
  Vec3 ps = p->lossyScale();
  return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

Transform* Transform::parent() const {
  GameObject* up = gameObject().parent();
  return up ? &up->transform() : nullptr;
}

void Transform::setFromWorldMatrix(const Affine2D& world) {
  Transform* p = parent();
  Affine2D local = p ? p->localToWorld().inverse() * world : world;
  localPosition_ = {local.tx, local.ty, local.tz};
  float sx = std::sqrt(local.a * local.a + local.b * local.b);
  float rot = std::atan2(local.b, local.a) / kDegToRad;
  // Taking sy from the determinant puts a mirror into y: a = -1, d = 1 gives sx = 1, a turn of 180
  // degrees and sy = -1, which is the same map. Any shear is lost.
  float sy = sx == 0 ? 0 : (local.a * local.d - local.b * local.c) / sx;
  localRotationZ_ = rot;
  localScale_ = {sx, sy, localScale_.z};
  markChanged();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  // Read before reparenting, since afterwards it would go through the new parent.
  Affine2D world = localToWorld();
  if (!gameObject().engine().reparent(gameObject(), newParent ? &newParent->gameObject() : nullptr))
    return;
  if (worldPositionStays) setFromWorldMatrix(world);
}

void Transform::SetAsLastSibling() {
  GameObject& object = gameObject();
  Engine& engine = object.engine();
  GameObject* parent = object.parent();
  // The parent stays the same, so nothing changes shown state: no sync is needed.
  engine.adopt(engine.detach(object), parent);
}

void Transform::copyPlacementFrom(const Transform& other) {
  localPosition_ = other.localPosition_;
  localRotationZ_ = other.localRotationZ_;
  localScale_ = other.localScale_;
  markChanged();
}

}  // namespace platform
