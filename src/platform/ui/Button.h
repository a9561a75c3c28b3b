#pragma once
// Button: an element that acts on presses. Its hit area is its object's RectTransform.
//
// A press that lands on a button is always taken by it — nothing beneath gets it. It
// acts (onClick.Invoke(): the scene bindings, then the run-time listeners) only when
// actsOnPress(): the object is shown in its hierarchy, the button enabled
// (Component::setEnabled) and interactable. Otherwise the press is swallowed.
//
// Instantiate copies a button with its bindings (pointed into the copy where their
// targets were copied) and without its run-time listeners.

#include "platform/object/Component.h"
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

 private:
  bool interactable_ = true;
};

}  // namespace platform
