#pragma once
// Registers the type descriptions of the effects/ components and their class-wide values.

namespace kalameh {

void RegisterEffectsTypes();

}  // namespace kalameh
