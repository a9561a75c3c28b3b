#include "platform/RegisterPlatformTypes.h"

#include "platform/anim/RegisterAnimTypes.h"
#include "platform/object/RegisterObjectTypes.h"
#include "platform/routine/RegisterRoutineTypes.h"
#include "platform/ui/RegisterUiTypes.h"

namespace platform {

void RegisterPlatformTypes() {
  // One call per engine folder that has component types.
  RegisterObjectTypes();
  RegisterRoutineTypes();
  RegisterAnimTypes();
  RegisterUiTypes();
}

}  // namespace platform
