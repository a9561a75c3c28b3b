#pragma once
// animhelpMenu: opens and closes the help panel of the menu.
//
// It drives the animation controller on its own object, looked up at every call. No
// controller: the call does nothing.

#include "platform/object/Component.h"

namespace kalameh {

class animhelpMenu : public platform::Component {
 public:
  // Fires the trigger "help1".
  void helpClick();
  // Fires the trigger "help2".
  void helpclose();

 private:
  void Fire(const char* trigger);
};

}  // namespace kalameh
