/*
 * Keeps the coin balance in memory and in the preference store, and draws it. AddCoins changes
 * both copies, so a counter starting in a later scene reads back the same number, and Update
 * redraws it every frame.
 */
#include "game/state/emtiyazmanager.h"

#include <string>

#include "game/state/SaturatingAdd.h"
#include "platform/object/Engine.h"
#include "platform/services/Services.h"
#include "game/state/PrefKeys.h"

namespace kalameh {

namespace {
constexpr std::int32_t kFirstRunCoins = 20;
constexpr std::int32_t kFirstHammers = 12;

platform::Prefs* CurrentPrefs() {
  platform::Engine* engine = platform::Engine::current();
  if (!engine || !engine->hasServices()) return nullptr;
  return engine->services().prefs.get();
}
}  // namespace

void emtiyazmanager::ResetClassValues() {
  emtiyaz = kFirstRunCoins;
  chakoshTedad = kFirstHammers;
}

void emtiyazmanager::AddCoins(std::int32_t amount, bool save) {
  // Near the limit the sum stops: 2147483640 plus 10 gives 2147483647.
  emtiyaz = SaturatingAdd(emtiyaz, amount);
  platform::Prefs* prefs = CurrentPrefs();
  if (!prefs) return;
  prefs->SetInt(PrefKeys::kMyEmtiyaz, emtiyaz);
  // With save false the store already holds the new balance, but saving is left to a later Save
  // call.
  if (save) prefs->Save();
}

void emtiyazmanager::Start() {
  platform::Prefs& prefs = *engine().services().prefs;
  if (prefs.HasKey(PrefKeys::kMyEmtiyaz)) {
    emtiyaz = prefs.GetInt(PrefKeys::kMyEmtiyaz);
  } else {
    // The very first run: the gift of 20 coins is written at once, so a crash keeps it.
    emtiyaz = kFirstRunCoins;
    prefs.SetInt(PrefKeys::kMyEmtiyaz, emtiyaz);
    prefs.Save();
  }
  Refresh();
}

void emtiyazmanager::Update() { Refresh(); }

void emtiyazmanager::Refresh() {
  if (platform::Label* text = emtiyaz_text.get()) text->setText(std::to_string(emtiyaz));
}

}  // namespace kalameh
