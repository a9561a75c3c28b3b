// kalameh_picturebaker OUT SOURCES_DIR CONTENT_DIR: lists every emoji picture the game
// can show (the emoji-only strings of its level tables and its sources), one sequence a
// line, in OUT/pictures.txt, after drawing each with the desktop's own text rasterizer:
// a sequence the desktop's emoji font cannot draw fails the build. The browser build
// ships the list's vector drawings (web/pictures.mjs) instead of the 11 MB emoji font.
// It also draws the installed web app's icons, OUT/icons/icon-<size>.png: the menu's
// logo picture on the menu's background, square, inside the middle that every icon
// mask keeps.

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>

#include "EmojiStrings.h"
#include "backends/sdl/SdlFonts.h"
#include "backends/sdl/TextRasterizer.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::set<std::string> Collect(const fs::path& sources, const fs::path& content) {
  std::set<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    const auto ext = entry.path().extension();
    if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h"))
      kalameh::tools::EmojiStrings::FromSource(ReadFile(entry.path()), found);
  }
  for (const auto& entry : fs::directory_iterator(content))
    if (entry.path().extension() == ".json") kalameh::tools::EmojiStrings::FromJson(ReadFile(entry.path()), found);
  return found;
}

// The menu's logo and background colour (#1C2133), as the app's icon.
constexpr char kIconPicture[] = "🧩";
constexpr int kIconSizes[] = {192, 512};

bool DrawIcon(SDL_Surface* picture, int size, const fs::path& file) {
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* source = icon ? SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  bool ok = source != nullptr;
  if (ok) {
    SDL_FillRect(icon, nullptr, SDL_MapRGBA(icon->format, 0x1C, 0x21, 0x33, 0xFF));
    // A mask may cut all but the middle 80%: the picture takes 60% of the side.
    const int wide = size * 6 / 10, high = wide * source->h / source->w;
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, wide, high, 32, SDL_PIXELFORMAT_RGBA32);
    ok = scaled && SDL_SoftStretchLinear(source, nullptr, scaled, nullptr) == 0;
    SDL_Rect at{(size - wide) / 2, (size - high) / 2, wide, high};
    ok = ok && SDL_SetSurfaceBlendMode(scaled, SDL_BLENDMODE_BLEND) == 0 && SDL_BlitSurface(scaled, nullptr, icon, &at) == 0;
    ok = ok && IMG_SavePNG(icon, file.c_str()) == 0;
    if (scaled) SDL_FreeSurface(scaled);
  }
  if (!ok) std::cerr << "kalameh_picturebaker: cannot draw the icon " << file << ": " << SDL_GetError() << "\n";
  if (source) SDL_FreeSurface(source);
  if (icon) SDL_FreeSurface(icon);
  return ok;
}

bool DrawIcons(platform::sdl::TextRasterizer& text, const fs::path& out) {
  SDL_Surface* picture = text.RenderEmoji(kIconPicture);
  if (!picture) {
    std::cerr << "kalameh_picturebaker: cannot draw the icon's picture: " << SDL_GetError() << "\n";
    return false;
  }
  fs::create_directories(out / "icons");
  bool ok = true;
  for (int size : kIconSizes) ok = ok && DrawIcon(picture, size, out / "icons" / ("icon-" + std::to_string(size) + ".png"));
  SDL_FreeSurface(picture);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: kalameh_picturebaker OUT SOURCES_DIR CONTENT_DIR\n";
    return 2;
  }
  const fs::path out = argv[1];
  std::set<std::string> sequences;
  try {
    sequences = Collect(argv[2], argv[3]);
  } catch (const std::exception& e) {
    std::cerr << "kalameh_picturebaker: " << e.what() << "\n";
    return 1;
  }
  fs::create_directories(out);
  platform::sdl::SdlFonts fonts;
  platform::sdl::TextRasterizer text(fonts);
  std::ofstream list(out / "pictures.txt.new", std::ios::binary);
  for (const std::string& sequence : sequences) {
    SDL_Surface* picture = text.RenderEmoji(sequence);
    if (!picture) {
      std::cerr << "kalameh_picturebaker: the emoji font cannot draw \"" << sequence << "\": " << SDL_GetError() << "\n";
      return 1;
    }
    SDL_FreeSurface(picture);
    list << sequence << "\n";
  }
  list.close();
  if (!DrawIcons(text, out)) return 1;
  fs::rename(out / "pictures.txt.new", out / "pictures.txt");
  std::cout << "Listed " << sequences.size() << " pictures in " << (out / "pictures.txt") << "\n";
  return 0;
}
