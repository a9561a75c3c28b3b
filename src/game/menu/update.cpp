/*
 * Raises the update prompt by setting one animation boolean to true.
 */
#include "game/menu/update.h"

namespace kalameh {

void update::playAnimupdate() { SetBool("update", true); }

}  // namespace kalameh
