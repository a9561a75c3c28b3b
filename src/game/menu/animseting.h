#pragma once
// animseting: opens and closes the settings panel through its animation controller.
//
// The controller on its own object is looked up at every call. No controller: the call
// does nothing.

#include "platform/object/Component.h"

namespace kalameh {

class animseting : public platform::Component {
 public:
  // Fires the trigger "settingstart".
  void settingClick();
  // Fires the trigger "settingclose".
  void settingclose();

 private:
  void Fire(const char* trigger);
};

}  // namespace kalameh
