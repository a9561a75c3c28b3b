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

CanvasContext Enter(const GameObject& object, CanvasContext above) {
  const Canvas* canvas = object.GetComponent<Canvas>();
  if (!canvas || !canvas->enabled()) return above;
  bool ownOrder = !above.underCanvas || canvas->overrideSorting();
  return {true, ownOrder ? canvas->sortingOrder() : above.order, canvas->hasPointerReceiver()};
}

void Visit(GameObject& object, CanvasContext above, bool includeHidden, std::vector<DrawItem>& out) {
  if (!includeHidden && !object.activeSelf()) return;
  CanvasContext here = Enter(object, above);
  out.push_back({&object, here.order, here.reachable});
  for (std::size_t i = 0; i < object.childCount(); ++i) Visit(object.child(i), here, includeHidden, out);
}

}  // namespace

std::vector<DrawItem> DrawOrder::Walk(const Engine& engine, bool includeHidden) {
  std::vector<DrawItem> out;
  for (GameObject* root : engine.roots()) Visit(*root, CanvasContext{}, includeHidden, out);
  std::stable_sort(out.begin(), out.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.canvasOrder < b.canvasOrder; });
  return out;
}

}  // namespace platform
