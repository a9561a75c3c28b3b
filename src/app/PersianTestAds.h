#pragma once
// PersianTestAds: what the game's test ads say, in every build (the desktop and the
// browser pass the same) — in Persian, like the rest of the game, and each marked as a
// test ad («تبلیغ آزمایشی»), with Persian digits in the countdowns.

#include "backends/testads/TestAdTexts.h"

namespace kalameh::desktop {

class PersianTestAds {
 public:
  static constexpr const char* kMark = "تبلیغ آزمایشی";

  static platform::TestAdTexts Texts();
};

}  // namespace kalameh::desktop
