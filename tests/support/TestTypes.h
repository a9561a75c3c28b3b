#pragma once

namespace kalameh::test {

// Registers the engine's and the game's component types (idempotent).
void RegisterAllTypes();

}  // namespace kalameh::test
