/*
 * Opens and closes the help panel with a separate trigger for each.
 */
#include "game/menu/animhelpMenu.h"

namespace kalameh {

void animhelpMenu::helpClick() { SetTrigger("help1"); }

void animhelpMenu::helpclose() { SetTrigger("help2"); }

}  // namespace kalameh
