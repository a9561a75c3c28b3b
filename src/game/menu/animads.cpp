/*
 * Starts the coin-credit effect by handing its state name to Play.
 */
#include "game/menu/animads.h"

namespace kalameh {

void animads::playAnimAds() { Play("animads"); }

}  // namespace kalameh
