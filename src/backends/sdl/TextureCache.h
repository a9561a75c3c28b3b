#pragma once
// TextureCache: textures made once from their content and drawn from the cache while
// the content is unchanged. The key names the content (kind, text or picture, size in
// pixels...), so a text set every frame to the same value makes no new texture.
//
// The cache is bounded in bytes (4 a texture pixel): when a new texture takes it over
// its limit, the textures used longest ago go first. A texture no frame has used for
// kUnusedFrames frames is freed at the end of a frame too, so a counter that changes
// every second does not pile up old numbers. A hit only reorders a list: looking up
// what is cached allocates nothing. The cache belongs to one SDL renderer and must go
// before it.

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform::sdl {

class TextureCache {
 public:
  static constexpr std::uint64_t kUnusedFrames = 120;
  // What a phone can spare for the interface's textures.
  static constexpr std::size_t kDefaultByteLimit = std::size_t{48} << 20;

  struct Entry {
    SDL_Texture* texture = nullptr;  // nullptr: the content draws nothing (remembered too)
    int width = 0, height = 0;
    std::uint64_t lastUsed = 0;
    std::size_t bytes() const { return texture ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 : 0; }
  };

  explicit TextureCache(SDL_Renderer* renderer, std::size_t byteLimit = kDefaultByteLimit)
      : renderer_(renderer), byteLimit_(byteLimit) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture for key; on a miss, make() draws the content (an SDL_Surface* this takes
  // and frees, or nullptr for nothing to draw) and the texture is made from it. The
  // entry stays valid until the next get() or endFrame(): draw it at once.
  template <class Make>
  const Entry& get(const std::string& key, Make&& make) {
    if (Entry* hit = find(key)) return *hit;
    return insert(key, make());
  }
  // The entry for key when one is cached (marked used, as get() does), else nullptr:
  // nothing is made. Valid as long as get()'s entries.
  const Entry* peek(const std::string& key) { return find(key); }
  // Frees what has gone unused too long and starts the next frame.
  void endFrame();
  void clear();
  // Frees every entry whose key starts with prefix (texts made for a size no longer drawn).
  void dropKeysStartingWith(std::string_view prefix);

  // The limit in bytes; lowering it frees the oldest textures at once.
  void setByteLimit(std::size_t bytes);
  std::size_t byteLimit() const { return byteLimit_; }

  // Textures made since the cache was built (the measure of steady frames: none made).
  std::uint64_t created() const { return created_; }
  // Entries kept (textures and remembered nothings), textures held, and their bytes.
  std::size_t size() const { return order_.size(); }
  std::size_t live() const { return live_; }
  std::size_t bytes() const { return bytes_; }

 private:
  struct Node {
    std::string key;
    Entry entry;
  };
  using List = std::list<Node>;  // most recently used first

  Entry* find(const std::string& key);
  const Entry& insert(const std::string& key, SDL_Surface* surface);
  void dropOldest();
  void evictOverLimit();

  SDL_Renderer* renderer_;
  std::size_t byteLimit_;
  List order_;
  std::unordered_map<std::string_view, List::iterator> index_;  // views of the nodes' keys
  std::uint64_t frame_ = 1;
  std::uint64_t created_ = 0;
  std::size_t live_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace platform::sdl
