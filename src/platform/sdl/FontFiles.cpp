/*
 * Joins a fixed font file name to one folder, which the environment may override, afresh on each
 * call.
 */
#include "platform/sdl/FontFiles.h"

#include <cstdlib>

namespace platform::sdl {

namespace {
std::string InFolder(const char* debianFolder, const char* file) {
  // An empty variable counts as unset; otherwise the path would begin at the root directory.
  const char* dir = std::getenv("KALAMEH_FONT_DIR");
  return std::string(dir && *dir ? dir : debianFolder) + "/" + file;
}
}  // namespace

std::string FontFiles::Arabic() { return InFolder("/usr/share/fonts/truetype/noto", "NotoSansArabic-Regular.ttf"); }
std::string FontFiles::Latin() { return InFolder("/usr/share/fonts/truetype/noto", "NotoSans-Regular.ttf"); }
std::string FontFiles::Emoji() { return InFolder("/usr/share/fonts/truetype/noto", "NotoColorEmoji.ttf"); }

}  // namespace platform::sdl
