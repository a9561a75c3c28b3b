#pragma once
// DrawItem: one object in the draw order walk (see DrawOrder).

namespace platform {

class GameObject;

struct DrawItem {
  // Valid until the tree next changes; walk again rather than keep it.
  GameObject* object = nullptr;
  // The order of the canvas it is drawn in (0 under no canvas).
  int canvasOrder = 0;
  // Whether presses can reach its elements: its nearest canvas has a pointer-event
  // receiver, or it is under no canvas at all.
  bool reachable = true;
};

}  // namespace platform
