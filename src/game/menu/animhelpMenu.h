#pragma once
// animhelpMenu: opens and closes the help panel of the menu. It looks the controller of
// its own object up at every call.

#include "game/menu/AnimatorCue.h"

namespace kalameh {

class animhelpMenu : public AnimatorCue {
 public:
  // Fires the trigger "help1".
  void helpClick();
  // Fires the trigger "help2".
  void helpclose();
};

}  // namespace kalameh
