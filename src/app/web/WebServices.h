#pragma once
// The services bundle of the browser build: the preference store (SQLite) in a folder
// the page copies to the browser's IndexedDB after every save (WebPrefs), the system
// clock, a random generator seeded by the browser, SDL_mixer sound from the packaged
// clips, the test ad network's slot left to the caller, store links handed to the
// browser, and a network whose one request, the daily reward's time, goes to the page's
// own server (or to the page's ?time=URL, when it names that same origin). The log goes to the browser's console.
//
// Lifetime: as the desktop bundle's (the engine outlives the bundle).

#include <filesystem>

#include "platform/object/Engine.h"
#include "platform/services/Services.h"

namespace kalameh::web {

// Where the page mounts the folder it keeps in IndexedDB, and where it packs the assets.
inline const std::filesystem::path kDataFolder = "/data";
inline const std::filesystem::path kAssetsFolder = "/assets";
// The clip the page fetches after the first frame (sounds/music.ogg beside the page):
// the first frame does not need it, and it is the largest of the assets.
inline constexpr const char* kLateMusic = "music";

void FillWebServices(platform::Services& bundle, platform::Engine& engine);

// Decodes the next of the game's short sounds not decoded yet, the click first (the
// first tap plays it); false once none is left (or the bundle has no sound). Called one
// a frame after the first frame, so no tap waits for a decoding and no frame for many.
bool PrepareNextSound();

}  // namespace kalameh::web
