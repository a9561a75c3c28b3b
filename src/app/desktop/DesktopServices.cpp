#include "app/desktop/DesktopServices.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "backends/curl/CurlHttp.h"
#include "backends/xdg/DesktopIntents.h"
#include "backends/sqlite/SqlitePrefs.h"
#include "backends/posix/SystemClock.h"
#include "backends/scripted/HeadlessAdSdk.h"
#include "backends/sdl/SdlAudio.h"
#include "platform/services/MersenneRandom.h"
#include "platform/services/Settings.h"

namespace kalameh::desktop {

namespace {

constexpr const char* kApplication = "kalameh";

std::string Environment(const char* name) { return platform::Settings::Get(name).value_or(""); }

// SDL's preference folder; the current folder when SDL cannot name one (no home), so
// the game still keeps its saves somewhere it can find them again.
std::filesystem::path DefaultDataDir(platform::Log& log) {
  char* path = SDL_GetPrefPath("", kApplication);
  if (!path) {
    log.warning(std::string("prefs: no per-user data folder (") + SDL_GetError() + "); using the current folder");
    return ".";
  }
  std::filesystem::path dir = path;
  SDL_free(path);
  return dir;
}

std::filesystem::path DefaultClipsFolder() {
  if (std::string dir = Environment("KALAMEH_SOUNDS_DIR"); !dir.empty()) return dir;
  char* base = SDL_GetBasePath();
  std::filesystem::path dir = base ? std::filesystem::path(base) / "assets" / "sounds" : "assets/sounds";
  SDL_free(base);
  return dir;
}

}  // namespace

void FillDesktopServices(platform::Services& bundle, platform::Engine& engine, const DesktopPlaces& places) {
  // The services that reach the log go before it does (a store saves, and may log, as it goes).
  bundle.http.reset(), bundle.intents.reset(), bundle.audio.reset(), bundle.prefs.reset();
  bundle.log = std::make_unique<platform::StderrLog>();
  platform::Log& log = *bundle.log;
  const auto dataDir = places.dataDir.empty() ? DefaultDataDir(log) : places.dataDir;
  bundle.prefs = std::make_unique<platform::SqlitePrefs>(platform::SqlitePrefs::FileIn(dataDir), log);
  bundle.clock = std::make_unique<platform::SystemClock>();
  bundle.random = std::make_unique<platform::MersenneRandom>();
  bundle.audio = std::make_unique<platform::SdlAudio>(
      places.clipsFolder.empty() ? DefaultClipsFolder() : places.clipsFolder, log);
  bundle.intents = std::make_unique<platform::DesktopIntents>(log);
  const std::string url = places.timeServerUrl.empty() ? Environment("KALAMEH_TIME_SERVER_URL") : places.timeServerUrl;
  bundle.http = std::make_unique<platform::CurlHttp>(engine, log, url);
  if (!bundle.ads) bundle.ads = std::make_unique<platform::HeadlessAdSdk>(engine);
}

}  // namespace kalameh::desktop
