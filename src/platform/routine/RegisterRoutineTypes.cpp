/*
 * Enters Behaviour in the type registry with no operations, fields, references or base.
 */
#include "platform/routine/RegisterRoutineTypes.h"

#include "platform/object/TypeRegistry.h"
#include "platform/routine/Behaviour.h"

namespace platform {

void RegisterRoutineTypes() { TypeRegistry::instance().add<Behaviour>("Behaviour"); }

}  // namespace platform
