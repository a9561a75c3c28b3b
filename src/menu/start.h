#pragma once
// start: the main-menu controller.
//
// First version: only its class-wide value is here, because the play scenes and the
// level pages read it. The menu's own operations (category choice, quitting, the click
// sound) come with the main menu and fill this class in.

#include <cstdint>

#include "platform/routine/Behaviour.h"

namespace kalameh {

class start : public platform::Behaviour {
 public:
  // Category chosen in the main menu: 1 picture to word, 2 combined pictures, 3 proverb;
  // 0 at process start, before any choice.
  static inline std::int32_t dastabandy = 0;
};

}  // namespace kalameh
