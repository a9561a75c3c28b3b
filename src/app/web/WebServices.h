#pragma once
// The services bundle of the browser build: the preference store (SQLite) in a folder
// the page keeps in the browser's IndexedDB, the system clock, a random generator seeded
// by the browser, SDL_mixer sound from the packaged clips, the test ad network's
// slot left to the caller, and for now a network that has no internet and links that
// open nothing (both said in the log). The log goes to the browser's console.
//
// Lifetime: as the desktop bundle's (the engine outlives the bundle).

#include <filesystem>

#include "platform/object/Engine.h"
#include "platform/services/Services.h"

namespace kalameh::web {

// Where the page mounts the folder it keeps in IndexedDB, and where it packs the assets.
inline const std::filesystem::path kDataFolder = "/data";
inline const std::filesystem::path kAssetsFolder = "/assets";

void FillWebServices(platform::Services& bundle, platform::Engine& engine);

}  // namespace kalameh::web
