#include "game/play/ToPersianNumber.h"

namespace kalameh {

namespace {
// U+06F0 (EXTENDED ARABIC-INDIC DIGIT ZERO) is 0xDB 0xB0 in UTF-8; the next nine digits
// follow it in the second byte.
constexpr char kPersianDigitLead = static_cast<char>(0xDB);
constexpr unsigned char kPersianZeroTrail = 0xB0;
}  // namespace

std::string ToPersianNumber(int number) {
  // std::to_string formats the most negative int correctly; negating it first would
  // overflow.
  const std::string latin = std::to_string(number);
  std::string out;
  out.reserve(latin.size() * 2);
  for (char c : latin) {
    if (c < '0' || c > '9') {
      out += c;
      continue;
    }
    out += kPersianDigitLead;
    out += static_cast<char>(kPersianZeroTrail + (c - '0'));
  }
  return out;
}

}  // namespace kalameh
