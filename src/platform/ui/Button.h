#pragma once
// Button: an element that acts on presses. Its hit area is its object's RectTransform,
// grown on each axis to its least hit size where the drawn rectangle is smaller: a small
// control then also takes the presses that land just beside it, as a finger misses by a
// little (InputSystem says which of neighbouring controls gets a press they share).
//
// A press that lands on a button is always taken by it — nothing beneath gets it. It
// acts (onClick.Invoke(): the scene bindings, then the run-time listeners) only when
// actsOnPress(): the object is shown in its hierarchy, the button enabled
// (Component::setEnabled) and interactable. Otherwise the press is swallowed.
//
// Instantiate copies a button with its bindings (pointed into the copy where their
// targets were copied) and without its run-time listeners.

#include "platform/object/Component.h"
#include "platform/object/Vec.h"
#include "platform/ui/ButtonClickedEvent.h"

namespace platform {

class Button : public Component {
 public:
  ButtonClickedEvent onClick;

  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  bool actsOnPress() const;
  // What a press landing on this button does: onClick.Invoke() when actsOnPress(), else nothing.
  void Press();

  // The least size of the hit area, in the object's own units (so through its world
  // scale and rotation, as the rectangle is). {0, 0}, the default: the rectangle alone.
  Vec2 minHitSize() const { return minHitSize_; }
  void setMinHitSize(Vec2 size) { minHitSize_ = size; }
  // The hit area's size: the rectangle's, grown on each axis to minHitSize (minHitSize
  // alone on an object without a RectTransform, which takes no press anyway).
  Vec2 hitSize() const;

 private:
  bool interactable_ = true;
  Vec2 minHitSize_{0, 0};
};

}  // namespace platform
