#pragma once
// Registers the type descriptions of the missions/ components and their class-wide values.

namespace kalameh {

void RegisterMissionsTypes();

}  // namespace kalameh
