/*
 * Spells each byte as two lowercase hexadecimal digits, high half first, and appends the
 * extension.
 */
#include "backends/sdl/BakedPictureNames.h"

namespace platform::sdl {

std::string BakedPictureNames::FileName(const std::string& sequence) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string name;
  for (char c : sequence) {
    // A plain char may be negative, which would index before the digits.
    const auto byte = static_cast<unsigned char>(c);
    name += {kDigits[byte >> 4], kDigits[byte & 15]};
  }
  return name + ".svg";
}

}  // namespace platform::sdl
