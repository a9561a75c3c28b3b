#include "platform/object/Transform.h"

#include <cmath>
#include <numbers>

#include "platform/object/Engine.h"

namespace platform {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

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
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  r.tz = -tz;
  return r;
}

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
  float sy = sx == 0 ? 0 : (local.a * local.d - local.b * local.c) / sx;
  localRotationZ_ = rot;
  localScale_ = {sx, sy, localScale_.z};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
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
}

}  // namespace platform
