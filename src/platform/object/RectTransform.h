#pragma once
// RectTransform: the transform of interface objects. Its pivot is at its centre and its
// anchors at the parent's centre, so the anchored position is the local x and y.

#include "platform/object/Transform.h"

namespace platform {

class RectTransform : public Transform {
 public:
  Vec2 sizeDelta() const { return size_; }
  void setSizeDelta(Vec2 size) {
    size_ = size;
    markChanged();
  }
  Vec2 anchoredPosition() const { return localPosition().xy(); }
  void setAnchoredPosition(Vec2 p) { setLocalPosition({p.x, p.y, localPosition().z}); }
  // The rectangle's four corners in world units, counter-clockwise from bottom-left.
  void worldCorners(Vec3 out[4]) const;
  // Whether a world point falls inside the rectangle (through world scale and rotation).
  bool containsWorldPoint(Vec2 world) const;

  void copyPlacementFrom(const RectTransform& other);

 private:
  Vec2 size_{100, 100};
};

}  // namespace platform
