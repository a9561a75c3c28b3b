/*
 * Builds the texts the test ads show, with the mark opening the titles and the banner; the
 * countdown lambdas capture nothing, so they stay valid after the local mark string is gone.
 */
#include "app/PersianTestAds.h"

#include <string>

#include "game/play/ToPersianNumber.h"

namespace kalameh::desktop {

platform::TestAdTexts PersianTestAds::Texts() {
  platform::TestAdTexts t;
  const std::string mark = kMark;
  t.interstitialTitle = mark;
  t.rewardedTitle = mark + "\n" + "ویدیوی جایزه\u200Cدار";
  t.closesIn = [](int s) { return ToPersianNumber(s) + " ثانیه تا بسته شدن"; };
  t.rewardIn = [](int s) { return ToPersianNumber(s) + " ثانیه تا جایزه"; };
  t.banner = mark + " — بنر ۳۲۰ × ۵۰";
  t.nativeTitle = mark;
  t.nativeDescription = "این یک تبلیغ آزمایشی از شبکه\u200Cی تبلیغات آزمایشی است.";
  t.nativeAction = "باز کن";
  return t;
}

}  // namespace kalameh::desktop
