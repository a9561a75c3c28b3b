#pragma once
// levelBtns: a level button of a level page.
//
// When created it clears the chosen level; before the first frame it clears it again,
// copies the menu's category and attaches its press handler to the button on its own
// object. A press hands Id to the play scene through levelbtn and levelbtn2 and loads
// the play scene of the category ("game", "game2", "game3"); any other category loads
// nothing and leaves the number in place. A locked button (its Button disabled by the
// page controller) takes presses and does nothing.

#include <cstdint>

#include "platform/object/Ref.h"
#include "platform/routine/Behaviour.h"
#include "platform/ui/Button.h"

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

  // The level this button starts, 1-based (scene data).
  std::int32_t Id = 0;
  // The button on this object, looked up before the first frame.
  platform::Ref<platform::Button> click;

  void Awake() override;
  void Start() override;

 private:
  void Press();
};

}  // namespace kalameh
