/*
 * Keeps textures in a list ordered by last use, with a hash index pointing into it. A hit moves to
 * the front, a new entry starts there, and eviction takes from the back. Whatever removes a node
 * also destroys its texture and lowers live_ and bytes_, so the totals match the list.
 */
#include "backends/sdl/TextureCache.h"

#include <SDL.h>

namespace platform::sdl {

TextureCache::~TextureCache() { clear(); }

TextureCache::Entry* TextureCache::find(const std::string& key) {
  auto it = index_.find(std::string_view(key));
  if (it == index_.end()) return nullptr;
  // Splicing relinks the node without moving it, so the iterator and key view in index_ stay
  // valid.
  order_.splice(order_.begin(), order_, it->second);
  it->second->entry.lastUsed = frame_;
  return &it->second->entry;
}

const TextureCache::Entry& TextureCache::insert(const std::string& key, SDL_Surface* surface) {
  Entry entry;
  entry.lastUsed = frame_;
  if (surface) {
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (entry.texture) {
      SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
      ++created_;
      ++live_;
      bytes_ += entry.bytes();
    }
  }
  order_.push_front({key, entry});
  // The view must be of the node's own key; the caller's string may be gone by the next lookup.
  index_.emplace(std::string_view(order_.front().key), order_.begin());
  evictOverLimit();
  return order_.front().entry;
}

void TextureCache::dropOldest() {
  Node& oldest = order_.back();
  if (oldest.entry.texture) {
    SDL_DestroyTexture(oldest.entry.texture);
    --live_;
    bytes_ -= oldest.entry.bytes();
  }
  // Erased before the node, whose string the index key views.
  index_.erase(std::string_view(oldest.key));
  order_.pop_back();
}

// The newest entry always stays, even alone over the limit: it is about to be drawn.
void TextureCache::evictOverLimit() {
  while (bytes_ > byteLimit_ && order_.size() > 1) dropOldest();
}

// A texture last used in frame 1 goes when frame 121 ends (121 - 1 = 120).
void TextureCache::endFrame() {
  while (!order_.empty() && frame_ - order_.back().entry.lastUsed >= kUnusedFrames) dropOldest();
  ++frame_;
}

void TextureCache::setByteLimit(std::size_t bytes) {
  byteLimit_ = bytes;
  evictOverLimit();
}

void TextureCache::dropKeysStartingWith(std::string_view prefix) {
  for (auto it = order_.begin(); it != order_.end();) {
    // An empty prefix matches every key.
    if (std::string_view(it->key).substr(0, prefix.size()) != prefix) {
      ++it;
      continue;
    }
    if (it->entry.texture) {
      SDL_DestroyTexture(it->entry.texture);
      --live_;
      bytes_ -= it->entry.bytes();
    }
    index_.erase(std::string_view(it->key));
    it = order_.erase(it);
  }
}

void TextureCache::clear() {
  while (!order_.empty()) dropOldest();
}

}  // namespace platform::sdl
