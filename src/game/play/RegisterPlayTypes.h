#pragma once
// Registers the type descriptions of the play/ components and their class-wide values.

namespace kalameh {

void RegisterPlayTypes();

}  // namespace kalameh
