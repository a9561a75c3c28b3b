#pragma once
// RectTransform: the transform of interface objects. Its pivot is at its centre and its
// anchors at the parent's centre, so the anchored position is the local x and y.
//
// An element may also hang from an edge of its parent, as phone layouts do, so that it
// keeps its place at the top or the foot of a screen of any height: when the parent's
// height changes, an element anchored to an edge moves with that edge, and one that
// stretches grows by as much as its parent. Anchored to the top, the element's top edge
// keeps its distance from the parent's inner top edge (the edge less its inset: the
// part a phone's notch or rounded corner covers); to the bottom, its bottom edge from
// the inner bottom; parked above or below, the element waits off the parent's outer
// edge, its near edge that far beyond it. A parked element brought into view (a panel
// slid up, a ribbon slid down) is shown, not parked: while any of it stands inside the
// parent it keeps its place from the edge it came in over (anchored to the top or the
// bottom), or, one that stretches, keeps covering the parent as it grows; wholly beyond
// the edge again, it is parked again. The positions given are those of the layout at
// the height it was made for; only changes of height move anything.

#include <cstdint>

#include "platform/object/Transform.h"

namespace platform {

enum class VerticalAnchor : std::uint8_t { Centre, Top, Bottom, AboveTop, BelowBottom };

class RectTransform : public Transform {
 public:
  Vec2 sizeDelta() const { return size_; }
  // Resizes the rectangle; the children anchored to an edge follow it.
  void setSizeDelta(Vec2 size);
  Vec2 anchoredPosition() const { return localPosition().xy(); }
  void setAnchoredPosition(Vec2 p) { setLocalPosition({p.x, p.y, localPosition().z}); }
  // The rectangle's four corners in world units, counter-clockwise from bottom-left.
  void worldCorners(Vec3 out[4]) const;
  // Whether a world point falls inside the rectangle (through world scale and rotation).
  bool containsWorldPoint(Vec2 world) const;

  VerticalAnchor verticalAnchor() const { return anchor_; }
  void setVerticalAnchor(VerticalAnchor anchor) { anchor_ = anchor; }
  // Whether the height follows the parent's (a background, a full-screen layer).
  bool stretchesHeight() const { return stretches_; }
  void setStretchesHeight(bool on) { stretches_ = on; }
  // The strips along the top and the bottom that the anchored children keep clear of.
  float insetTop() const { return insetTop_; }
  float insetBottom() const { return insetBottom_; }
  void setInsets(float top, float bottom);
  // The inner edges, in local units: where the children anchored to the top or bottom hang.
  float innerTop() const { return size_.y / 2 - insetTop_; }
  float innerBottom() const { return -size_.y / 2 + insetBottom_; }

  // How far up (down, below 0) the layout has moved the element since it was made, as
  // its parent's edges moved: a tween heading for a place named before a move follows it.
  float layoutShift() const { return layoutShift_; }

  void copyPlacementFrom(const RectTransform& other);

 private:
  struct Edges {
    float innerTop, innerBottom, height;
  };
  Edges edges() const { return {innerTop(), innerBottom(), size_.y}; }
  // Moves and grows the children after this rectangle's edges went from `before` to now.
  void layOutChildren(const Edges& before);
  void followParent(const Edges& before, const Edges& after);
  // How the element follows a parent of that height now: a parked one that stands in
  // view follows as shown.
  VerticalAnchor followedAnchor(float parentHeight) const;

  Vec2 size_{100, 100};
  float insetTop_ = 0, insetBottom_ = 0;
  float layoutShift_ = 0;
  VerticalAnchor anchor_ = VerticalAnchor::Centre;
  bool stretches_ = false;
};

}  // namespace platform
