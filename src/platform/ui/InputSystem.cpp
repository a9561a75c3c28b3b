#include "platform/ui/InputSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

// Where a world point falls in the object's own units, or nothing when the object is
// squashed flat (it has no area to hit).
bool ToLocal(const RectTransform& rect, Vec2 world, Vec2& local) {
  const Affine2D m = rect.localToWorld();
  if (m.a * m.d - m.b * m.c == 0) return false;
  local = m.inverse().apply({world.x, world.y, 0}).xy();
  return true;
}

// The distance in world units from the point to the nearest point of the drawn
// rectangle: how far the finger missed it.
float MissedBy(const RectTransform& rect, Vec2 world, Vec2 local) {
  const Vec2 half = rect.sizeDelta() * 0.5f;
  const Vec3 nearest{std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y), 0};
  const Vec3 onCanvas = rect.localToWorld().apply(nearest);
  return std::hypot(onCanvas.x - world.x, onCanvas.y - world.y);
}

// A button that may act, whose hit area (beyond its drawn rectangle) holds the point:
// how far the point lies from its drawn rectangle; a negative number when it is no such
// button. A button that may not act keeps no margin, so it never takes a press meant
// for a neighbour.
float MarginHit(const DrawItem& item, Vec2 point) {
  const RectTransform* rect = item.object->rectTransform();
  const Button* button = item.object->GetComponent<Button>();
  Vec2 local;
  if (!item.reachable || !rect || !button || !button->actsOnPress() || !ToLocal(*rect, point, local)) return -1;
  const Vec2 hit = button->hitSize();
  if (std::abs(local.x) > hit.x / 2 || std::abs(local.y) > hit.y / 2) return -1;
  return MissedBy(*rect, point, local);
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
  const std::vector<DrawItem> order = DrawOrder::Walk(engine_);
  // The top-most element whose drawn rectangle holds the point: a button there takes
  // the press outright, whatever margins of others reach over it.
  auto drawn = std::find_if(order.rbegin(), order.rend(), [&](const DrawItem& item) { return Takes(item, canvasPoint); });
  if (drawn != order.rend() && drawn->object->GetComponent<Button>()) return drawn->object;
  // Otherwise the margins of the buttons drawn above it (a backdrop beneath them does
  // not hide them; what lies beneath the backdrop stays out of reach): of those that
  // hold the point, the button whose drawn rectangle is nearest, the top-most on a tie.
  GameObject* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (auto it = order.rbegin(); it != drawn; ++it) {
    const float missedBy = MarginHit(*it, canvasPoint);
    if (missedBy >= 0 && missedBy < best) {
      best = missedBy;
      nearest = it->object;
    }
  }
  if (nearest) return nearest;
  return drawn != order.rend() ? drawn->object : nullptr;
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
