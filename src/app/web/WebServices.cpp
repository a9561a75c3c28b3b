#include "app/web/WebServices.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <memory>

#include "backends/sqlite/SqlitePrefs.h"
#include "backends/posix/SystemClock.h"
#include "backends/scripted/HeadlessAdSdk.h"
#include "backends/sdl/SdlAudio.h"
#include "platform/services/MersenneRandom.h"
#include "backends/web/ConsoleLog.h"
#include "backends/web/WebHttp.h"
#include "backends/web/WebIntents.h"
#include "backends/web/WebPrefs.h"

namespace kalameh::web {

namespace {

// The page's sound: its music is not in the first download but fetched beside the page
// once the game shows (web/index.html), then announced through kalameh_clip_arrived.
platform::SdlAudio* pageAudio = nullptr;
// The short sounds the game plays, decoded ahead in this order; the music, long and
// streamed as it plays, is not among them.
constexpr const char* kShortSounds[] = {"click", "clean", "wrong", "hint", "coin", "hammer", "win"};
std::size_t soundsPrepared = 0;

// The time source's address: the page's own address without its query (the server that
// sent the page dates it), or the page's ?time=URL when that names the same origin
// (resolved against the page, over http or https). A link may carry any query, so it
// never chooses the peer: another origin (an absolute URL, //host/..., another scheme)
// would get the request with the page's Origin and could set the reward's date; such a
// value is ignored with a console line and the page's own server is asked.
EM_JS(char*, kalameh_time_url, (), {
  const own = location.origin + location.pathname;
  let url = own;
  const asked = new URLSearchParams(location.search).get('time');
  if (asked) {
    let resolved = null;
    try {
      resolved = new URL(asked, location.href);
    } catch (e) {
      resolved = null;
    }
    if (resolved && resolved.origin === location.origin &&
        (resolved.protocol === 'http:' || resolved.protocol === 'https:')) {
      url = resolved.href;
    } else {
      console.warn('[warning] time: ?time= names no address on this page (' +
                   (resolved ? resolved.origin : 'not an address') + '); asking ' + own + ' instead');
    }
  }
  return stringToNewUTF8(url);
});

std::string TimeUrl() {
  char* url = kalameh_time_url();
  std::string out = url ? url : "";
  std::free(url);
  return out;
}

// Whether the saves hold a won level: a frontier past the first level in any category
// (the picture categories' "level" and "level2", the proverbs' "level3").
bool HoldsAWin(const platform::Prefs& saves) {
  for (const char* frontier : {"level", "level2", "level3"})
    if (saves.GetInt(frontier, 0) > 0) return true;
  return false;
}

// The page copies the saves folder to IndexedDB when asked (web/index.html). Once the
// saves hold a win they are worth asking the browser to keep through storage pressure.
void SavesChanged(bool won) {
  EM_ASM({
    if (Module.kalamehSavesChanged) Module.kalamehSavesChanged($0 !== 0);
  }, won ? 1 : 0);
}

// How the page's copies stand: 0 fine, 1 IndexedDB refused at start, 2 the last copy failed,
// 3 another tab holds the saves (this one copies nothing out).
platform::PrefsTrouble PageTrouble() {
  switch (EM_ASM_INT({ return Module.kalamehSavesTrouble | 0; })) {
    case 1: return platform::PrefsTrouble::ReadOnly;
    case 2: return platform::PrefsTrouble::SaveFailing;
    case 3: return platform::PrefsTrouble::OpenElsewhere;
    default: return platform::PrefsTrouble::None;
  }
}

}  // namespace

void FillWebServices(platform::Services& bundle, platform::Engine& engine) {
  bundle.http.reset(), bundle.intents.reset(), bundle.audio.reset(), bundle.prefs.reset();
  pageAudio = nullptr;
  soundsPrepared = 0;
  bundle.log = std::make_unique<platform::ConsoleLog>();
  platform::Log& log = *bundle.log;
  auto store = std::make_unique<platform::SqlitePrefs>(platform::SqlitePrefs::FileIn(kDataFolder), log,
                                                      platform::SqlitePrefs::Writing::InPlace);  // no threads here
  const platform::Prefs& saves = *store;  // lives as long as the WebPrefs that owns it
  bundle.prefs = std::make_unique<platform::WebPrefs>(
      std::move(store), [&saves] { SavesChanged(HoldsAWin(saves)); }, PageTrouble);
  bundle.clock = std::make_unique<platform::SystemClock>();
  bundle.random = std::make_unique<platform::MersenneRandom>();
  auto audio = std::make_unique<platform::SdlAudio>(kAssetsFolder / "sounds", log);
  audio->expectLater(kLateMusic);
  pageAudio = audio.get();
  bundle.audio = std::move(audio);
  bundle.intents = std::make_unique<platform::WebIntents>(log);
  bundle.http = std::make_unique<platform::WebHttp>(engine, log, TimeUrl());
  if (!bundle.ads) bundle.ads = std::make_unique<platform::HeadlessAdSdk>(engine);
}

bool PrepareNextSound() {
  if (pageAudio == nullptr || soundsPrepared == std::size(kShortSounds)) return false;
  pageAudio->prepare(kShortSounds[soundsPrepared++]);
  return true;
}

}  // namespace kalameh::web

// The page wrote a clip that comes after the start into /assets/sounds.
extern "C" EMSCRIPTEN_KEEPALIVE void kalameh_clip_arrived(const char* clip) {
  if (kalameh::web::pageAudio && clip) kalameh::web::pageAudio->clipArrived(clip);
}
