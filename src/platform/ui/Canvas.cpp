/*
 * Fits a root canvas to the screen as it wakes, and finds an object's canvas by climbing its
 * parents.
 */
#include "platform/ui/Canvas.h"

#include "platform/object/Engine.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/Screen.h"

namespace platform {

void Canvas::Awake() {
  RectTransform* rect = gameObject().rectTransform();
  if (rect && !gameObject().parent()) engine().system<Screen>().fit(*rect);
}

Canvas* Canvas::FindNearest(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    Canvas* canvas = o->GetComponent<Canvas>();
    // A disabled canvas does not end the climb.
    if (canvas && canvas->enabled()) return canvas;
  }
  return nullptr;
}

}  // namespace platform
