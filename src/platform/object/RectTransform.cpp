/*
 * Keeps a tree of rectangles laid out as their heights and insets change. A setter records the old
 * edges, writes the new values and passes the old edges to layOutChildren, which has each direct
 * child that is a RectTransform follow the difference. A stretching child changes its own edges
 * too, so the change recurses through it.
 */
#include "platform/object/RectTransform.h"

#include "platform/object/GameObject.h"

namespace platform {

void RectTransform::setSizeDelta(Vec2 size) {
  const Edges before = edges();
  size_ = size;
  markChanged();
  layOutChildren(before);
}

void RectTransform::setInsets(float top, float bottom) {
  const Edges before = edges();
  insetTop_ = top;
  insetBottom_ = bottom;
  // Insets alter neither size nor position here, so markChanged is left to the children that move.
  layOutChildren(before);
}

void RectTransform::layOutChildren(const Edges& before) {
  const Edges after = edges();
  if (after.innerTop == before.innerTop && after.innerBottom == before.innerBottom && after.height == before.height)
    return;
  const GameObject& self = gameObject();
  for (std::size_t i = 0; i < self.childCount(); ++i)
    if (RectTransform* child = self.child(i).rectTransform()) child->followParent(before, after);
}

VerticalAnchor RectTransform::followedAnchor(float parentHeight) const {
  const bool above = anchor_ == VerticalAnchor::AboveTop, below = anchor_ == VerticalAnchor::BelowBottom;
  if (!above && !below) return anchor_;
  // Touching the edge, or within rounding of it, is still out of sight.
  constexpr float kRounding = 0.5f;
  const float y = localPosition().y, half = size_.y / 2, edge = parentHeight / 2;
  // With a parent 800 high, a 100-high element parked above at y 450 has its lower edge at 400,
  // past 399.5, so it stays parked; at 440 it is in view.
  const bool beyond = above ? y - half >= edge - kRounding : y + half <= -edge + kRounding;
  if (beyond) return anchor_;
  if (stretches_) return VerticalAnchor::Centre;
  return above ? VerticalAnchor::Top : VerticalAnchor::Bottom;
}

void RectTransform::followParent(const Edges& before, const Edges& after) {
  const float grown = after.height - before.height;
  // Must be decided before size_ grows below, since the test reads the element's old half height
  // against the parent's old height.
  const VerticalAnchor anchor = followedAnchor(before.height);
  // A stretching child takes the parent's insets too: it covers the same screen.
  if (stretches_) {
    const Edges own = edges();
    size_.y += grown;
    // Adding half the growth cancels the height's part in the inner edge's move, leaving just the
    // parent's inset change.
    insetTop_ += (before.innerTop - after.innerTop) + grown / 2;
    insetBottom_ += (after.innerBottom - before.innerBottom) + grown / 2;
    markChanged();
    layOutChildren(own);
  }
  const float ownGrowth = stretches_ ? grown : 0;
  float dy = 0;
  switch (anchor) {
    case VerticalAnchor::Centre: return;
    // Growth spreads both ways from the centre, so half is taken back: a parent going from 100 to
    // 120 moves a fixed child by 10, a stretching one by 0.
    case VerticalAnchor::Top: dy = after.innerTop - before.innerTop - ownGrowth / 2; break;
    case VerticalAnchor::Bottom: dy = after.innerBottom - before.innerBottom + ownGrowth / 2; break;
    case VerticalAnchor::AboveTop: dy = grown / 2 + ownGrowth / 2; break;
    case VerticalAnchor::BelowBottom: dy = -grown / 2 - ownGrowth / 2; break;
  }
  const Vec3 p = localPosition();
  setLocalPosition({p.x, p.y + dy, p.z});
  layoutShift_ += dy;
}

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
  // Points exactly on the border count as inside.
  return std::abs(local.x) <= size_.x / 2 && std::abs(local.y) <= size_.y / 2;
}

void RectTransform::copyPlacementFrom(const RectTransform& other) {
  Transform::copyPlacementFrom(other);
  size_ = other.size_;
  insetTop_ = other.insetTop_;
  insetBottom_ = other.insetBottom_;
  anchor_ = other.anchor_;
  stretches_ = other.stretches_;
  markChanged();
}

}  // namespace platform
