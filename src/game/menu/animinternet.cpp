/*
 * Shows the no-connection notice by handing its state name to Play.
 */
#include "game/menu/animinternet.h"

namespace kalameh {

void animinternet::playAnimAds() { Play("internet"); }

}  // namespace kalameh
