#pragma once
// Registers the type descriptions of the proverb/ components and their class-wide values.

namespace kalameh {

void RegisterProverbTypes();

}  // namespace kalameh
