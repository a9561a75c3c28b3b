#include "platform/RegisterPlatformTypes.h"

#include "platform/object/RegisterObjectTypes.h"

namespace platform {

void RegisterPlatformTypes() {
  // One call per engine folder that has component types.
  RegisterObjectTypes();
}

}  // namespace platform
