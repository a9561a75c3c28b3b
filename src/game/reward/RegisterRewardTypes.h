#pragma once
// Registers the type descriptions of the reward/ components and their class-wide values.

namespace kalameh {

void RegisterRewardTypes();

}  // namespace kalameh
