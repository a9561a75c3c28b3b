/*
 * Saves the inner store before asking for the page's copy, so the copy can take in the new values;
 * an empty callback is skipped.
 */
#include "backends/web/WebPrefs.h"

namespace platform {

void WebPrefs::Save() {
  inner_->Save();
  if (saved_) saved_();
}

PrefsTrouble WebPrefs::Trouble() const {
  const PrefsTrouble page = pageTrouble_ ? pageTrouble_() : PrefsTrouble::None;
  return page != PrefsTrouble::None ? page : inner_->Trouble();
}

}  // namespace platform
