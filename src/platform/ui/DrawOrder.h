#pragma once
// DrawOrder: the one walk that the renderer, hit testing and the headless dump share, so
// that what is drawn on top is what takes a press and what the dump lists last.
//
// The walk visits every object depth first in hierarchy order (roots in scene build
// order, then children in order) and then sorts, keeping hierarchy order among equal
// canvas orders; the first item is drawn first (at the bottom). Canvas orders follow
// Canvas.h. Hidden objects and their subtrees are left out unless asked for; when
// included they sit where they would be drawn if shown.
//
// The result is a snapshot: safe to keep while walking it, not across tree changes.

#include <functional>
#include <vector>

#include "platform/ui/DrawItem.h"

namespace platform {

class Engine;

class DrawOrder {
 public:
  static std::vector<DrawItem> Walk(const Engine& engine, bool includeHidden = false);
  // The same walk of shown objects into `out` (emptied first; its capacity is kept, so a
  // walk every frame allocates nothing once the list is big enough), leaving out every
  // subtree whose root `enter` refuses — the renderer's culling.
  static void WalkInto(const Engine& engine, std::vector<DrawItem>& out,
                       const std::function<bool(const GameObject&)>& enter);
};

}  // namespace platform
