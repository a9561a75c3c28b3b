#include "game/play/ToPersianNumber.h"

#include <gtest/gtest.h>

#include <climits>

namespace kalameh {
namespace {

TEST(ToPersianNumberTest, WritesEveryDigitInPersianAndKeepsTheMinusSign) {
  struct Case {
    int number;
    const char* text;
  };
  const Case cases[] = {
      {0, "۰"},
      {1, "۱"},
      {172, "۱۷۲"},
      {173, "۱۷۳"},
      {9081726, "۹۰۸۱۷۲۶"},
      {1000, "۱۰۰۰"},  // no grouping
      {-45, "-۴۵"},
      {INT_MAX, "۲۱۴۷۴۸۳۶۴۷"},
      {INT_MIN, "-۲۱۴۷۴۸۳۶۴۸"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToPersianNumber(c.number), c.text) << c.number;
}

TEST(ToPersianNumberTest, UsesTheExtendedArabicIndicDigitsNotTheArabicOnes) {
  // U+06F4 (Persian four) is DB B4 in UTF-8; the Arabic-Indic four U+0664 would be D9 A4.
  EXPECT_EQ(ToPersianNumber(4), "\xDB\xB4");
}

}  // namespace
}  // namespace kalameh
