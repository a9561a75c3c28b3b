/*
 * Starts the closed-early effect by handing its state name to Play.
 */
#include "game/menu/animCloseAds.h"

namespace kalameh {

void animCloseAds::playAnimAds() { Play("closeAds"); }

}  // namespace kalameh
