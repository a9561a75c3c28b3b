#include "support/TestTypes.h"

#include "platform/RegisterPlatformTypes.h"

namespace kalameh::test {

void RegisterAllTypes() { platform::RegisterPlatformTypes(); }

}  // namespace kalameh::test
