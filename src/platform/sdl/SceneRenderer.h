#pragma once
// SceneRenderer: draws the interface tree into an SDL renderer — the window's or the
// offscreen one — through a Viewport.
//
// It draws the walk of DrawOrder (hierarchy order, canvases by sorting order), each
// object through its world position, scale and rotation:
//   - an enabled Image: its picture tinted by its colour (an image file stretched over
//     the rectangle, an emoji fitted inside it keeping its shape), or with no picture a
//     rectangle of its colour with rounded corners (RoundedRect::RadiusFor);
//   - an enabled RawImage: its picture untinted, stretched (an emoji fitted);
//   - an enabled Text or RtlText: its text in its colour and font size, centred in the
//     rectangle, wrapped between words to the rectangle's width and made smaller when
//     it still does not fit (TextRasterizer). The right-to-left
//     label lays out from the right; the plain label takes its direction from the text's
//     first letter, so Persian shows right in both.
// On one object the image comes first and the text over it. The AdOverlay, when given,
// is drawn last, above everything.
//
// Texts and pictures are drawn from a TextureCache: an unchanged frame makes no texture.
// Problems (a missing font or picture) are said once in the engine's log and draw nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/object/Transform.h"
#include "platform/sdl/EmojiSource.h"
#include "platform/sdl/PictureFiles.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/TextRasterizer.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/Viewport.h"
#include "platform/ui/Color.h"
#include "platform/ui/Picture.h"

struct SDL_Renderer;

namespace platform {
class Engine;
class GameObject;
class Log;
}  // namespace platform

namespace platform::sdl {

class AdOverlay;

class SceneRenderer {
 public:
  // The folder image files are read from when KALAMEH_PICTURE_DIR does not say.
  static std::string DefaultPictureFolder();

  explicit SceneRenderer(SDL_Renderer* renderer, std::string pictureFolder = DefaultPictureFolder());
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears the picture (bars black, the canvas its background) and draws the tree.
  void Draw(const Engine& engine, const Viewport& viewport);
  void setOverlay(AdOverlay* overlay) { overlay_ = overlay; }
  void setBackground(Color color) { background_ = color; }
  // Emoji from source (not owned; it must outlive the renderer's drawing) instead of the
  // colour emoji font; nullptr: the font.
  void setEmojiSource(EmojiSource* source) { emojiSource_ = source; }

  TextureCache& cache() { return cache_; }
  SdlFonts& fonts() { return fonts_; }

 private:
  struct Placement {
    Affine2D toWorld;
    const Viewport* viewport;
    float pixelsPerUnit;  // pixels per local unit (the larger axis of the world scale)
  };

  void drawObject(const GameObject& object, const Viewport& viewport);
  void drawImage(const GameObject& object, const Placement& at, Vec2 size);
  void drawRawImage(const GameObject& object, const Placement& at, Vec2 size);
  void drawLabel(const GameObject& object, const Placement& at, Vec2 size);
  void drawOverlay(const Viewport& viewport);
  void drawText(const std::string& text, BaseDirection base, float fontSize, Color color, const Placement& at,
                Vec2 box);
  // Draws a picture inside box (centred on the origin); keepShape fits it keeping its
  // proportions. False when the picture has no texture.
  bool drawPicture(const Picture& picture, const Placement& at, Vec2 box, Color tint, bool keepShape);
  const TextureCache::Entry& textTexture(const std::string& text, BaseDirection base, int pixelSize, int boxWidth,
                                         int boxHeight);
  void fillRounded(const Placement& at, Vec2 size, float radius, Color color);
  void fillTexture(const TextureCache::Entry& entry, const Placement& at, Vec2 centre, Vec2 size, Color tint);

  SDL_Renderer* renderer_;
  Log* log_ = nullptr;  // the engine's, while Draw runs
  SdlFonts fonts_;
  TextRasterizer text_;
  PictureFiles pictures_;
  TextureCache cache_;
  AdOverlay* overlay_ = nullptr;
  EmojiSource* emojiSource_ = nullptr;
  Color background_{0.11f, 0.13f, 0.18f, 1};
};

}  // namespace platform::sdl
