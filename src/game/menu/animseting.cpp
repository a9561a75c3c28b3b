/*
 * Opens and closes the settings panel with a separate trigger for each.
 */
#include "game/menu/animseting.h"

namespace kalameh {

void animseting::settingClick() { SetTrigger("settingstart"); }

void animseting::settingclose() { SetTrigger("settingclose"); }

}  // namespace kalameh
