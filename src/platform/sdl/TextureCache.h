#pragma once
// TextureCache: textures made once from their content and drawn from the cache while
// the content is unchanged. The key names the content (kind, text or picture, size in
// pixels...), so a text set every frame to the same value makes no new texture.
//
// A texture no frame has used for kUnusedFrames frames is freed at the end of a frame,
// so a counter that changes every second does not pile up old numbers. The cache
// belongs to one SDL renderer and must go before it.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform::sdl {

class TextureCache {
 public:
  static constexpr std::uint64_t kUnusedFrames = 120;

  struct Entry {
    SDL_Texture* texture = nullptr;  // nullptr: the content draws nothing (remembered too)
    int width = 0, height = 0;
    std::uint64_t lastUsed = 0;
  };

  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture for key; on a miss, make() draws the content (a surface this takes and
  // frees, or nullptr for nothing to draw) and the texture is made from it.
  const Entry& get(const std::string& key, const std::function<SDL_Surface*()>& make);
  // Frees what has gone unused too long and starts the next frame.
  void endFrame();
  void clear();

  // Textures made since the cache was built (the measure of steady frames: none made).
  std::uint64_t created() const { return created_; }
  std::size_t size() const { return entries_.size(); }

 private:
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t frame_ = 1;
  std::uint64_t created_ = 0;
};

}  // namespace platform::sdl
