/*
 * Opens and closes the coin notice through two values of one integer.
 */
#include "game/menu/animemtiyazStart.h"

namespace kalameh {

void animemtiyazStart::playStartEmtiyaz() { SetInteger("do", 1); }

void animemtiyazStart::playcloseEmtiyaz() { SetInteger("do", 2); }

}  // namespace kalameh
