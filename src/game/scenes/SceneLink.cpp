/*
 * Asks the engine to load whichever scene name is set at the press.
 */
#include "game/scenes/SceneLink.h"

#include "platform/object/Engine.h"

namespace kalameh {

void SceneLink::Load() { engine().scenes().LoadScene(scene); }

}  // namespace kalameh
