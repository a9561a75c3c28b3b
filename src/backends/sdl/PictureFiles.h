#pragma once
// PictureFiles: the game's image files, read with SDL2_image from one folder.
//
// The folder is KALAMEH_PICTURE_DIR when set, else the one given at construction. A
// picture's name is a file name inside that folder: a name that is absolute or climbs
// out of it ("..") is refused, so a damaged scene or a received advertisement cannot
// read other files. A missing or unreadable file draws nothing and is said once.

#include <set>
#include <string>

struct SDL_Surface;

namespace platform {
class Log;
}

namespace platform::sdl {

class PictureFiles {
 public:
  explicit PictureFiles(std::string folder);

  // A new surface (the caller frees it), or nullptr.
  SDL_Surface* Load(const std::string& name, Log* log);
  static bool IsSafeName(const std::string& name);
  const std::string& folder() const { return folder_; }

 private:
  void complain(const std::string& name, const std::string& why, Log* log);

  std::string folder_;
  std::set<std::string> reported_;
};

}  // namespace platform::sdl
