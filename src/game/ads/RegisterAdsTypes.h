#pragma once
// Registers the type descriptions of the ads/ components and their class-wide values.

namespace kalameh {

void RegisterAdsTypes();

}  // namespace kalameh
