#pragma once
// levelBtns: a level button of a level page.
//
// First version: only its class-wide values are here, because the play controllers
// read and consume them. The button itself (its number, its lock, the press that loads
// the play scene) comes with the level pages and fills this class in.

#include <cstdint>

#include "platform/routine/Behaviour.h"

namespace kalameh {

class levelBtns : public platform::Behaviour {
 public:
  // The category of the level page, copied from start.dastabandy; the play scenes read it.
  static inline std::int32_t dastabandy = 0;
  // The 1-based number of the level chosen on a level page; 0: none chosen, play goes on
  // from the saved frontier. A press sets both to the same number; category 1 and the
  // proverbs read levelbtn, category 2 reads levelbtn2, and the play controller sets the
  // one it read back to 0.
  static inline std::int32_t levelbtn = 0;
  static inline std::int32_t levelbtn2 = 0;
};

}  // namespace kalameh
