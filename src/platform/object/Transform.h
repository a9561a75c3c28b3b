#pragma once
// Transform: local position, local rotation about z (degrees, counter-clockwise) and
// local scale; world placement through every parent's translation, rotation and scale.
// Every GameObject has exactly one, as its first component.

#include <cstdint>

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

// An axis-aligned box in some transform's local units; empty when min > max.
struct Bounds2D {
  Vec2 min{1, 1}, max{-1, -1};
  bool empty() const { return min.x > max.x || min.y > max.y; }
  void add(Vec2 p);
  void add(const Bounds2D& other);
  // The box around this one carried by m.
  Bounds2D through(const Affine2D& m) const;
};

class Transform : public Component {
 public:
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markChanged();
  }
  float localRotationZ() const { return localRotationZ_; }
  void setLocalRotationZ(float degrees) {
    localRotationZ_ = degrees;
    markChanged();
  }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    markChanged();
  }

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

  // Whether a tween was ever made for this transform (the tween system says so when it
  // makes one): until then no tween can be moving it, and stopping its tweens is free.
  bool everTweened() const { return everTweened_; }
  void markTweened() { everTweened_ = true; }

  // The box, in this transform's local units, around the rectangles of this object and
  // of every object below it, hidden ones included. It is kept from one call to the next
  // and made again only when a placement, size or child somewhere in the subtree has
  // changed since, so an unchanged subtree costs one look.
  Bounds2D subtreeBounds() const;
  // Says that this transform's subtree has changed (placement, size or children): this
  // and every transform above it forget their kept bounds.
  void markChanged();

 private:
  void setFromWorldMatrix(const Affine2D& world);
  Vec3 localPosition_{};
  float localRotationZ_ = 0;
  Vec3 localScale_{1, 1, 1};
  bool everTweened_ = false;
  // Stamps from one engine-wide counter: a kept box is good while its stamp is the
  // subtree's (a new transform never matches a box kept by another).
  std::uint64_t subtreeStamp_ = NextStamp();
  mutable std::uint64_t boundsStamp_ = 0;
  mutable Bounds2D bounds_;
  static std::uint64_t NextStamp();
};

}  // namespace platform
