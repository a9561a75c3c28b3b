#pragma once
// animemtiyazStart: the coin-notice panel that play shows at given levels. It holds the
// controller of its own object.

#include "game/menu/HeldAnimatorCue.h"

namespace kalameh {

class animemtiyazStart : public HeldAnimatorCue {
 public:
  // Sets the integer "do" to 1 (opens the notice).
  void playStartEmtiyaz();
  // Sets the integer "do" to 2 (closes it; a scene control).
  void playcloseEmtiyaz();
};

}  // namespace kalameh
