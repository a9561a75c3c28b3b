/*
 * Turns a picture name into an SDL surface: Load checks the name, then joins it to the folder
 * fixed at construction. Both ways it can fail go through complain and return nullptr.
 */
#include "backends/sdl/PictureFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "platform/services/Log.h"
#include "platform/services/Settings.h"

namespace platform::sdl {

namespace {
std::string ChosenFolder(std::string given) {
  return platform::Settings::NonEmpty("KALAMEH_PICTURE_DIR").value_or(std::move(given));
}
}  // namespace

PictureFiles::PictureFiles(std::string folder) : folder_(ChosenFolder(std::move(folder))) {}

bool PictureFiles::IsSafeName(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return false;
  std::filesystem::path path(name);
  if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
  // Whole path components are compared, so "a/../b" is refused while "a..b" passes.
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

void PictureFiles::complain(const std::string& name, const std::string& why, Log* log) {
  // The log is tested before the insert, so a failure met without a log is not marked as reported
  // and can still be logged later.
  if (log && reported_.insert(name).second) log->warning("picture \"" + name + "\" not drawn: " + why);
}

SDL_Surface* PictureFiles::Load(const std::string& name, Log* log) {
  if (!IsSafeName(name)) {
    complain(name, "the name leaves the pictures folder", log);
    return nullptr;
  }
  SDL_Surface* surface = IMG_Load((std::filesystem::path(folder_) / name).string().c_str());
  if (!surface) complain(name, IMG_GetError(), log);
  return surface;
}

}  // namespace platform::sdl
