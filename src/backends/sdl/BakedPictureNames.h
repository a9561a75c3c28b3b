#pragma once
// BakedPictureNames: the file an emoji picture drawn ahead of time is kept in — the
// browser's vector drawings, which web/pictures.mjs writes under the same names — named
// after its sequence's UTF-8 bytes in hexadecimal ("🍎" is "f09f8d8e.svg"), so any
// sequence gives one plain file name and none can reach outside its folder.

#include <string>

namespace platform::sdl {

class BakedPictureNames {
 public:
  static std::string FileName(const std::string& sequence);
};

}  // namespace platform::sdl
