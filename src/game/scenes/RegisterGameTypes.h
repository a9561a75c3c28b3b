#pragma once

namespace kalameh {

// Registers every component type of the game (folder by folder) with the type registry,
// and the game's class-wide values with the class-value registry. Idempotent.
void RegisterGameTypes();

}  // namespace kalameh
