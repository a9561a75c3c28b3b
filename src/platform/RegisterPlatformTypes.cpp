#include "platform/RegisterPlatformTypes.h"

#include "platform/object/RegisterObjectTypes.h"
#include "platform/ui/RegisterUiTypes.h"

namespace platform {

void RegisterPlatformTypes() {
  // One call per engine folder that has component types.
  RegisterObjectTypes();
  RegisterUiTypes();
}

}  // namespace platform
