/*
 * Flattens the object tree into a list of draw items and sorts it by canvas order. Visit goes
 * depth first, and at each object Enter works out the order and reachability that the object takes
 * and hands to its children. Both public walks share Visit: Walk returns a new list, while
 * WalkInto refills the caller's and sorts it in place.
 */
#include "platform/ui/DrawOrder.h"

#include <algorithm>

#include "platform/object/Engine.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace {

struct CanvasContext {
  bool underCanvas = false;
  int order = 0;
  bool reachable = true;
};

// The order may come from above, but reachability is always the enabled canvas's own. Without the
// override, a canvas of order 5 nested in one of order 2 gives order 2 with its own receiver flag.
CanvasContext Enter(const GameObject& object, CanvasContext above) {
  const Canvas* canvas = object.GetComponent<Canvas>();
  if (!canvas || !canvas->enabled()) return above;
  bool ownOrder = !above.underCanvas || canvas->overrideSorting();
  return {true, ownOrder ? canvas->sortingOrder() : above.order, canvas->hasPointerReceiver()};
}

using Filter = std::function<bool(const GameObject&)>;

void Visit(GameObject& object, CanvasContext above, bool includeHidden, std::vector<DrawItem>& out,
           const Filter* enter = nullptr) {
  if (!includeHidden && !object.activeSelf()) return;
  if (enter && !(*enter)(object)) return;
  CanvasContext here = Enter(object, above);
  out.push_back({&object, here.order, here.reachable});
  for (std::size_t i = 0; i < object.childCount(); ++i) Visit(object.child(i), here, includeHidden, out, enter);
}

// A stable sort by canvas order that needs no buffer: the list is nearly always in
// order already, with at most a panel's items to move.
void SortInPlace(std::vector<DrawItem>& items) {
  auto byOrder = [](const DrawItem& a, const DrawItem& b) { return a.canvasOrder < b.canvasOrder; };
  // An insertion sort that starts at the first item out of order: with orders 0, 2, 1, the 1 is
  // rotated in before the 2. upper_bound places an item after its equals, which keeps the sort
  // stable.
  for (auto it = std::is_sorted_until(items.begin(), items.end(), byOrder); it != items.end(); ++it) {
    auto place = std::upper_bound(items.begin(), it, *it, byOrder);
    std::rotate(place, it, it + 1);
  }
}

}  // namespace

std::vector<DrawItem> DrawOrder::Walk(const Engine& engine, bool includeHidden) {
  std::vector<DrawItem> out;
  for (GameObject* root : engine.roots()) Visit(*root, CanvasContext{}, includeHidden, out);
  std::stable_sort(out.begin(), out.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.canvasOrder < b.canvasOrder; });
  return out;
}

void DrawOrder::WalkInto(const Engine& engine, std::vector<DrawItem>& out, const Filter& enter) {
  out.clear();
  for (std::size_t i = 0; i < engine.rootCount(); ++i) Visit(engine.root(i), CanvasContext{}, false, out, &enter);
  SortInPlace(out);
}

}  // namespace platform
