/*
 * Queues presses and hands each to the topmost element that takes it. The constructor hooks
 * dispatchQueued into the engine's input stage, where each queued point goes through DispatchPress
 * and HitTest. The destructor removes the hook, because its lambda holds this.
 */
#include "platform/ui/InputSystem.h"

#include "platform/ui/Button.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {

bool TakesPresses(const GameObject& object) {
  if (object.GetComponent<Button>()) return true;
  const Image* image = object.GetComponent<Image>();
  return image && image->enabled() && image->blocksPresses();
}

bool Takes(const DrawItem& item, Vec2 point) {
  const RectTransform* rect = item.object->rectTransform();
  return item.reachable && rect && TakesPresses(*item.object) && rect->containsWorldPoint(point);
}

}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine) {
  hookId_ = engine_.addStageHook(FrameStage::Input, [this] { dispatchQueued(); });
}

InputSystem::~InputSystem() { engine_.removeStageHook(hookId_); }

void InputSystem::QueuePress(Vec2 canvasPoint) { queued_.push_back(canvasPoint); }

void InputSystem::QueuePressAtCentreOf(const GameObject& object) {
  QueuePress(object.transform().position().xy());
}

GameObject* InputSystem::HitTest(Vec2 canvasPoint) const {
  std::vector<DrawItem> order = DrawOrder::Walk(engine_);
  // Goes backwards because the last item is drawn on top.
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (Takes(*it, canvasPoint)) return it->object;
  return nullptr;
}

GameObject* InputSystem::DispatchPress(Vec2 canvasPoint) {
  Ref<GameObject> taker(HitTest(canvasPoint));
  if (taker)
    if (Button* button = taker->GetComponent<Button>()) button->Press();
  // The Ref is read again because a handler run by Press may have destroyed the object, which a
  // plain pointer would not show.
  return taker.get();
}

void InputSystem::dispatchQueued() {
  // A handler may queue another press; that one waits for the next frame.
  std::vector<Vec2> presses;
  presses.swap(queued_);
  // Each point gets its own hit test, so a press meets the tree as the handlers of earlier presses
  // left it.
  for (Vec2 point : presses) DispatchPress(point);
}

}  // namespace platform
