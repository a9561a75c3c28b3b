/*
 * Finds the close button of the topmost open panel by walking the draw order backwards and testing
 * each tagged object with a hit test at its centre. Nothing is remembered between calls, so the
 * answer follows the scene as it stands.
 */
#include "app/OpenPanel.h"

#include <cmath>
#include <vector>

#include "game/scenes/SceneKit.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Screen.h"

namespace kalameh {

namespace {

bool OnScreen(platform::Engine& engine, platform::Vec2 point) {
  const platform::Vec2 seen = engine.system<platform::Screen>().size();
  // Positions count from the middle of the screen: a width of 800 spans -400 to 400, edges
  // included.
  return std::abs(point.x) <= seen.x / 2 && std::abs(point.y) <= seen.y / 2;
}

// Where the player's finger would land on it, and whether that press would reach it.
bool Tappable(platform::Engine& engine, platform::GameObject& control) {
  const platform::Vec2 centre = control.transform().position().xy();
  return OnScreen(engine, centre) && engine.system<platform::InputSystem>().HitTest(centre) == &control;
}

}  // namespace

platform::Button* OpenPanel::TopmostClose(platform::Engine& engine) {
  const std::vector<platform::DrawItem> order = platform::DrawOrder::Walk(engine);
  // Later items are drawn over earlier ones, so the first match from the end is the topmost.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    platform::GameObject& object = *it->object;
    if (object.tag() != SceneKit::kCloseTag) continue;
    platform::Button* close = object.GetComponent<platform::Button>();
    if (close && Tappable(engine, object)) return close;
  }
  return nullptr;
}

}  // namespace kalameh
