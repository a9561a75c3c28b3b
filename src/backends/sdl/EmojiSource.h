#pragma once
// EmojiSource: where a renderer takes its emoji pictures when they are not drawn from
// the colour emoji font — pictures drawn ahead of time, perhaps still on their way (the
// browser build fetches each one when a scene first shows it).

#include <string>

struct SDL_Surface;

namespace platform::sdl {

class EmojiSource {
 public:
  virtual ~EmojiSource() = default;
  // Whether the picture of sequence can be loaded now; false while it is on its way
  // (asking starts it). A picture that does not exist is ready: it loads as nothing.
  virtual bool ready(const std::string& sequence) = 0;
  // A new surface of the picture (the caller frees it), or nullptr when there is none.
  virtual SDL_Surface* load(const std::string& sequence) = 0;
};

}  // namespace platform::sdl
