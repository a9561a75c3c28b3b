#pragma once
// Transform: local position, local rotation about z (degrees, counter-clockwise) and
// local scale; world placement through every parent's translation, rotation and scale.
// Every GameObject has exactly one, as its first component.

#include "platform/object/Component.h"
#include "platform/object/Vec.h"

namespace platform {

// A 2D affine map for x and y; z only adds up through the parents.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1;  // [a c; b d] columns: x axis (a,b), y axis (c,d)
  float tx = 0, ty = 0, tz = 0;
  Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
  Affine2D operator*(const Affine2D& o) const;
  Affine2D inverse() const;
};

class Transform : public Component {
 public:
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  float localRotationZ() const { return localRotationZ_; }
  void setLocalRotationZ(float degrees) { localRotationZ_ = degrees; }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }

  // World placement (canvas units for interface objects).
  Vec3 position() const;
  void setPosition(Vec3 world);
  float rotationZ() const;
  Vec3 lossyScale() const;

  Affine2D localMatrix() const;
  Affine2D localToWorld() const;
  Vec3 TransformPoint(Vec3 local) const { return localToWorld().apply(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return localToWorld().inverse().apply(world); }

  Transform* parent() const;
  // Attaches to a new parent (nullptr: a root), keeping world placement or local values.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  // Moves the object to the last place among its siblings, so it is drawn above them.
  void SetAsLastSibling();

  // Copies the placement of another transform (used when an object is copied).
  void copyPlacementFrom(const Transform& other);

 private:
  void setFromWorldMatrix(const Affine2D& world);
  Vec3 localPosition_{};
  float localRotationZ_ = 0;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace platform
