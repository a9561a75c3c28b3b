/*
 * Builds each font's path from a folder and a fixed file name, without checking that the file
 * exists.
 */
#include "backends/sdl/FontFiles.h"

#include <cstdlib>

#include "platform/services/Settings.h"

namespace platform::sdl {

namespace {
std::string InFolder(const char* debianFolder, const char* file) {
  // The setting is asked for at each call; the slash is added here, so the folder needs none at
  // its end.
  return platform::Settings::NonEmpty("KALAMEH_FONT_DIR").value_or(debianFolder) + "/" + file;
}
}  // namespace

std::string FontFiles::Arabic() { return InFolder("/usr/share/fonts/truetype/noto", "NotoSansArabic-Regular.ttf"); }
std::string FontFiles::Latin() { return InFolder("/usr/share/fonts/truetype/noto", "NotoSans-Regular.ttf"); }
std::string FontFiles::Emoji() { return InFolder("/usr/share/fonts/truetype/noto", "NotoColorEmoji.ttf"); }

}  // namespace platform::sdl
