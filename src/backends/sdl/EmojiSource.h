#pragma once
// EmojiSource: where a renderer takes its emoji pictures when they are not drawn from
// the colour emoji font — pictures perhaps still on their way (the browser fetches each
// one when a scene first shows it), perhaps vector art that is rasterized at whatever
// height it is drawn (scalable).

#include <string>

struct SDL_Surface;

namespace platform::sdl {

class EmojiSource {
 public:
  virtual ~EmojiSource() = default;
  // Whether the picture of sequence can be loaded now; false while it is on its way
  // (asking starts it). A picture that does not exist is ready: it loads as nothing.
  virtual bool ready(const std::string& sequence) = 0;
  // Whether load() draws a picture at any height asked, rather than at one of its own.
  virtual bool scalable() const { return false; }
  // A ready picture's width over its height; 0 when there is no such picture. Only a
  // scalable source is asked (the renderer needs it to choose the height to load).
  virtual float aspect(const std::string& sequence) {
    (void)sequence;
    return 0;
  }
  // A new surface of the picture (the caller frees it), or nullptr when there is none;
  // a scalable source draws it pixelHeight tall, another ignores pixelHeight.
  virtual SDL_Surface* load(const std::string& sequence, int pixelHeight) = 0;
};

}  // namespace platform::sdl
