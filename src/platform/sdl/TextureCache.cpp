/*
 * Looks textures up by key, has the caller draw the missing ones, and stamps every use with a
 * frame counter that endFrame compares and then advances.
 */
#include "platform/sdl/TextureCache.h"

#include <SDL.h>

namespace platform::sdl {

TextureCache::~TextureCache() { clear(); }

const TextureCache::Entry& TextureCache::get(const std::string& key, const std::function<SDL_Surface*()>& make) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry entry;
    if (SDL_Surface* surface = make()) {
      entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      entry.width = surface->w;
      entry.height = surface->h;
      SDL_FreeSurface(surface);
      if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        ++created_;
      }
    }
    it = entries_.emplace(key, entry).first;
  }
  // The reference returned survives later insertions, since unordered_map does not move its
  // elements, but not the erasing of this entry.
  it->second.lastUsed = frame_;
  return it->second;
}

void TextureCache::endFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry last used in frame 1 goes at the end of frame 121, when 121 - 1 reaches 120.
    if (frame_ - it->second.lastUsed >= kUnusedFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

void TextureCache::clear() {
  for (auto& [key, entry] : entries_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  entries_.clear();
}

}  // namespace platform::sdl
