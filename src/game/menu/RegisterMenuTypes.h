#pragma once
// Registers the type descriptions of the menu/ components and their class-wide values.

namespace kalameh {

void RegisterMenuTypes();

}  // namespace kalameh
