#pragma once
// Makes the services bundle of tests and headless runs: every service headless, the
// random generator seeded from the OS (Seed it for repeatable runs), the clock at the
// machine's current UTC time and moving on with the engine's game time.
//
// The bundle is installed in the engine at construction and taken out again when this
// goes (if it is still the engine's), so the engine never reaches a freed bundle. The
// engine must outlive this. Destroy the scene's objects before this goes if their
// OnDisable or OnDestroy reach the services.
//
// app/ may put another implementation in the bundle's place for a service (SQLite
// prefs for --data-dir, say); the typed accessor of that service then gives nullptr.

#include "backends/scripted/HeadlessAdSdk.h"
#include "backends/scripted/HeadlessAudio.h"
#include "backends/scripted/HeadlessClock.h"
#include "backends/scripted/HeadlessHttp.h"
#include "backends/scripted/HeadlessIntents.h"
#include "backends/scripted/HeadlessLog.h"
#include "backends/scripted/HeadlessPrefs.h"
#include "platform/object/Engine.h"
#include "platform/services/MersenneRandom.h"
#include "platform/services/Services.h"

namespace platform {

class HeadlessServices {
 public:
  explicit HeadlessServices(Engine& engine);
  ~HeadlessServices();
  HeadlessServices(const HeadlessServices&) = delete;
  HeadlessServices& operator=(const HeadlessServices&) = delete;

  Services& bundle() { return bundle_; }

  // The headless implementation the bundle holds, or nullptr once another took its place.
  HeadlessLog* log() const { return dynamic_cast<HeadlessLog*>(bundle_.log.get()); }
  HeadlessPrefs* prefs() const { return dynamic_cast<HeadlessPrefs*>(bundle_.prefs.get()); }
  HeadlessClock* clock() const { return dynamic_cast<HeadlessClock*>(bundle_.clock.get()); }
  MersenneRandom* random() const { return dynamic_cast<MersenneRandom*>(bundle_.random.get()); }
  HeadlessAudio* audio() const { return dynamic_cast<HeadlessAudio*>(bundle_.audio.get()); }
  HeadlessHttp* http() const { return dynamic_cast<HeadlessHttp*>(bundle_.http.get()); }
  HeadlessIntents* intents() const { return dynamic_cast<HeadlessIntents*>(bundle_.intents.get()); }
  HeadlessAdSdk* ads() const { return dynamic_cast<HeadlessAdSdk*>(bundle_.ads.get()); }

 private:
  Engine& engine_;
  Services bundle_;
};

}  // namespace platform
