#pragma once
// animseting: opens and closes the settings panel. It looks the controller of its own
// object up at every call.

#include "game/menu/AnimatorCue.h"

namespace kalameh {

class animseting : public AnimatorCue {
 public:
  // Fires the trigger "settingstart".
  void settingClick();
  // Fires the trigger "settingclose".
  void settingclose();
};

}  // namespace kalameh
