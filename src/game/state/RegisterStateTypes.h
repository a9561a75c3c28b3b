#pragma once
// Registers the type descriptions of the state/ components and their class-wide values.

namespace kalameh {

void RegisterStateTypes();

}  // namespace kalameh
