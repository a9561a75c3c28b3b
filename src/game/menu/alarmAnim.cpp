/*
 * Starts the coin alarm by handing its state name to Play.
 */
#include "game/menu/alarmAnim.h"

namespace kalameh {

void alarmAnim::alarmAnimation() { Play("alarm"); }

}  // namespace kalameh
