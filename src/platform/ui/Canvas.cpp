/*
 * Climbs from the object itself to the root, passing over disabled canvases.
 */
#include "platform/ui/Canvas.h"

namespace platform {

Canvas* Canvas::FindNearest(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    Canvas* canvas = o->GetComponent<Canvas>();
    if (canvas && canvas->enabled()) return canvas;
  }
  return nullptr;
}

}  // namespace platform
