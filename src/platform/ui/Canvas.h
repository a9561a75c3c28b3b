#pragma once
// Canvas: gives its object's subtree a drawing order of its own.
//
// Drawing goes in hierarchy order; a subtree under a canvas is drawn at that canvas's
// order, and higher orders are drawn above lower ones (ties keep hierarchy order).
// A root canvas (one with no enabled canvas above it) always draws at its sorting order;
// a nested canvas draws at its own order only with the sorting-order override on, and
// otherwise at the order of the canvas above it.
//
// Presses reach the elements of a canvas only through its pointer-event receiver: the
// elements whose nearest canvas has no receiver are drawn but take no press, so presses
// pass through them to what lies beneath. A canvas added in code has no receiver until
// setPointerReceiver(true) is called. Elements under no canvas at all take presses.
// A disabled canvas counts as absent.
//
// A root canvas (on an object with no parent) covers the whole screen: it takes the
// Screen's size and safe-area insets as it wakes, and again when they change.

#include "platform/object/Component.h"

namespace platform {

class Canvas : public Component {
 public:
  bool overrideSorting() const { return overrideSorting_; }
  void setOverrideSorting(bool on) { overrideSorting_ = on; }
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  bool hasPointerReceiver() const { return pointerReceiver_; }
  void setPointerReceiver(bool on) { pointerReceiver_ = on; }

  void Awake() override;

  // The nearest enabled canvas on the object or above it, or nullptr.
  static Canvas* FindNearest(const GameObject& object);

 private:
  bool overrideSorting_ = false;
  int sortingOrder_ = 0;
  bool pointerReceiver_ = false;
};

}  // namespace platform
