#pragma once
// The services bundle of the desktop game: the preference store in the player's data
// folder (SQLite), the system clock, a random generator seeded from the OS, SDL_mixer
// sound, store links through the desktop's handlers, the libcurl network and a log on
// standard error.
//
// The ad network is not the desktop's to choose here: an ad network already in the
// bundle stays; an empty slot gets the headless one (fills every request, shows ads that
// open and close without reward), so the game always finds one.
//
// Lifetime: the engine must outlive the bundle (the network and the ad network hook into
// its frame). Destroying the bundle saves the preference store, so a normal exit keeps
// what the game left unsaved.

#include <filesystem>
#include <string>

#include "platform/object/Engine.h"
#include "platform/services/Services.h"

namespace kalameh::desktop {

struct DesktopPlaces {
  // Where the preference store lives; empty: SDL's per-user preference folder for
  // "kalameh" (on Linux $XDG_DATA_HOME/kalameh/, made when missing).
  std::filesystem::path dataDir;
  // Where the sound clips are; empty: $KALAMEH_SOUNDS_DIR, else assets/sounds beside
  // the program.
  std::filesystem::path clipsFolder;
  // When not empty, every network request goes there instead (the time source's
  // address for a test); empty: $KALAMEH_TIME_SERVER_URL, else each request's own.
  std::string timeServerUrl;
};

// Puts the desktop services in bundle, replacing the ones there (but an ad network).
void FillDesktopServices(platform::Services& bundle, platform::Engine& engine, const DesktopPlaces& places = {});

}  // namespace kalameh::desktop
