#pragma once
// ToPersianNumber: a number written the way the captions show it to a Persian reader.
//
// The number's plain decimal text (no grouping, a leading '-' for a negative number)
// with every digit 0 to 9 replaced by the Persian digit of the same value, U+06F0 to
// U+06F9, in UTF-8. Any other character (the minus sign) stays as it is. Every int has
// a text, the most negative one included. Pure; safe from anywhere.

#include <string>

namespace kalameh {

std::string ToPersianNumber(int number);

}  // namespace kalameh
