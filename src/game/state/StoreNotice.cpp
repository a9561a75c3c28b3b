/*
 * Polls the preference store for trouble and shows a short note about it. Update first runs out
 * the note that is up, then asks the store and hands a trouble not yet told to Show. The told bits
 * are class-wide, so a notice in a later scene does not repeat them.
 */
#include "game/state/StoreNotice.h"

#include "platform/object/Engine.h"
#include "platform/services/Services.h"
#include "game/state/StoreTexts.h"

namespace kalameh {

namespace {
std::uint32_t Bit(platform::PrefsTrouble trouble) { return 1u << static_cast<unsigned>(trouble); }
}  // namespace

void StoreNotice::ResetClassValues() { told_ = 0; }

const char* StoreNotice::TextFor(platform::PrefsTrouble trouble) {
  switch (trouble) {
    case platform::PrefsTrouble::Replaced: return StoreTexts::kSetAside;
    case platform::PrefsTrouble::ReadOnly: return StoreTexts::kReadOnly;
    case platform::PrefsTrouble::SaveFailing: return StoreTexts::kSaveFailing;
    case platform::PrefsTrouble::OpenElsewhere: return StoreTexts::kOpenElsewhere;
    case platform::PrefsTrouble::None: break;
  }
  return "";
}

void StoreNotice::Start() {
  if (platform::GameObject* shown = note.get()) shown->SetActive(false);
}

void StoreNotice::Update() {
  if (shownFor_ >= 0) {
    // Unscaled time lets the note expire even while game time is paused.
    shownFor_ += engine().time().unscaledDeltaTime;
    // Returning here keeps a second trouble from replacing the note; it is told afterwards if it
    // still lasts.
    if (shownFor_ < kShownSeconds) return;
    shownFor_ = -1;
    if (platform::GameObject* shown = note.get()) shown->SetActive(false);
  }
  if (!engine().hasServices() || !engine().services().prefs) return;
  const platform::PrefsTrouble trouble = engine().services().prefs->Trouble();
  if (trouble != platform::PrefsTrouble::None && (told_ & Bit(trouble)) == 0) Show(trouble);
}

void StoreNotice::Show(platform::PrefsTrouble trouble) {
  // Marked even when the label or note is absent, so Update does not call Show again every frame.
  told_ |= Bit(trouble);
  if (platform::RtlText* label = text.get()) label->setText(TextFor(trouble));
  if (platform::GameObject* shown = note.get()) shown->SetActive(true);
  shownFor_ = 0;
}

}  // namespace kalameh
