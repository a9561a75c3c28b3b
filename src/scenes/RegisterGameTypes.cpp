#include "scenes/RegisterGameTypes.h"

namespace kalameh {

void RegisterGameTypes() {
  // One call per game folder that has component types.
}

}  // namespace kalameh
