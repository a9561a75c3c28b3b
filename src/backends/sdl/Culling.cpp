/*
 * Carries a subtree's bounds from local space through world space to pixels and tests them against
 * the target widened by the margin.
 */
#include "backends/sdl/Culling.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "backends/sdl/Viewport.h"

namespace platform::sdl {

bool Culling::MayShow(const GameObject& object, const Viewport& v) {
  const Transform& transform = object.transform();
  Bounds2D box = transform.subtreeBounds();
  if (box.empty()) return false;
  box = box.through(transform.localToWorld());
  // The conversion may swap which corner is larger, hence the min and max below. At scale 0.5 the
  // margin is 32 pixels.
  const Vec2 a = v.toPixels(box.min), b = v.toPixels(box.max);
  const float margin = kMargin * v.scale();
  return std::max(a.x, b.x) + margin >= 0 && std::min(a.x, b.x) - margin <= static_cast<float>(v.pixelWidth()) &&
         std::max(a.y, b.y) + margin >= 0 && std::min(a.y, b.y) - margin <= static_cast<float>(v.pixelHeight());
}

}  // namespace platform::sdl
