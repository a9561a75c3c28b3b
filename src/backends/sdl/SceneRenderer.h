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
//     it still does not fit, down to the label's minFontSize, below which it is cut
//     with an ellipsis (TextRasterizer). The right-to-left
//     label lays out from the right; the plain label takes its direction from the text's
//     first letter, so Persian shows right in both.
// On one object the image comes first and the text over it. The AdOverlay, when given,
// is drawn last, above everything.
//
// Texts and pictures are drawn from a TextureCache: an unchanged frame makes no texture.
// A text is rasterized at the size it has at rest — its font size on the canvas, in
// whole pixels of the target — and any scale of its transforms (a pop, a pulse) scales
// the drawn picture, so an animation makes no texture; it is made again only when its
// string, font size, box or the target's resolution changes.
//
// Emoji from a vector source (EmojiSource::scalable: the browser's) are rasterized the
// same way, at their height at rest on the canvas rounded up PictureRasterSize's ladder,
// so they are drawn from at least as many pixels as they cover. At most
// kRasterPixelsPerFrame pixels of them are rasterized in one frame (and always one
// picture): the rest draw from a texture of another size while there is one, or wait a
// frame. A frame that left a picture out because it was on its way or waiting says so
// (picturesWaiting): the window then draws the next frame even if nothing else changed.
//
// Nothing that cannot be seen is drawn: a subtree whose combined bounds
// (Transform::subtreeBounds, widened by kCullMargin for text that overflows its box)
// lie wholly outside the target is skipped whole, at the cost of one bounds test
// (Culling, which the frame fingerprint shares).
// Once its buffers have grown, a frame allocates nothing: the draw list, the key of the
// cache and the vertex buffers are kept, and rounded boxes are drawn from small pictures
// kept in a cache of their own, one per corner radius and sub-pixel place
// (RoundedBoxTexture): a box costs about what a rectangle costs.
// Problems (a missing font or picture) are said once in the engine's log and draw nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Transform.h"
#include "backends/sdl/AdOverlay.h"
#include "backends/sdl/Culling.h"
#include "backends/sdl/EmojiSource.h"
#include "backends/sdl/PictureFiles.h"
#include "backends/sdl/SdlFonts.h"
#include "backends/sdl/TextRasterizer.h"
#include "backends/sdl/TextureCache.h"
#include "backends/sdl/Viewport.h"
#include "platform/ui/Color.h"
#include "platform/ui/DrawItem.h"
#include "platform/ui/Picture.h"

struct SDL_Color;
struct SDL_Vertex;

struct SDL_Renderer;

namespace platform {
class Engine;
class GameObject;
class Log;
}  // namespace platform

namespace platform::sdl {

class RoundedBoxTexture;

class SceneRenderer {
 public:
  // The folder image files are read from when KALAMEH_PICTURE_DIR does not say.
  static std::string DefaultPictureFolder();
  // How far, in canvas units, a subtree may lie outside the target and still be drawn.
  static constexpr float kCullMargin = Culling::kMargin;

  explicit SceneRenderer(SDL_Renderer* renderer, std::string pictureFolder = DefaultPictureFolder());
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears the whole picture to the background (the bars beside the canvas too) and draws
  // the tree held to the canvas's rectangle: what lies beyond the visible canvas (a
  // panel parked below it, a ribbon above) never shows in the bars.
  void Draw(const Engine& engine, const Viewport& viewport);
  void setOverlay(AdOverlay* overlay) { overlay_ = overlay; }
  const AdOverlay* overlay() const { return overlay_; }
  // What the picture is cleared to where the engine's Screen names no backdrop.
  void setBackground(Color color) { background_ = color; }
  // Emoji from source (not owned; it must outlive the renderer's drawing) instead of the
  // colour emoji font; nullptr: the font.
  void setEmojiSource(EmojiSource* source) { emojiSource_ = source; }
  // Whether the last Draw left out a picture still on its way or waiting its turn.
  bool picturesWaiting() const { return picturesWaiting_; }
  // Vector emoji pixels rasterized in one frame at most (past the first picture).
  static constexpr long kRasterPixelsPerFrame = 1L << 20;

  TextureCache& cache() { return cache_; }
  SdlFonts& fonts() { return fonts_; }

  // What drawing costs, for the headless runner's dump and the benchmark.
  struct Stats {
    std::uint64_t draws = 0;            // Draw calls since the renderer was made
    std::uint64_t texturesCreated = 0;  // since the renderer was made
    std::size_t texturesLive = 0;
    std::size_t textureBytes = 0;  // 4 bytes a texture pixel
    int fontsOpen = 0;             // font files open, the emoji font included
    double frameMs = 0;            // mean time of the last kTimedFrames Draw calls
    // The last frame: objects drawn (walked past the culling) and subtrees skipped whole.
    std::size_t objectsDrawn = 0;
    std::size_t subtreesCulled = 0;
    // The rounded boxes' pictures, kept in a cache of their own: made since the renderer
    // was made, and the bytes held.
    std::uint64_t boxPicturesCreated = 0;
    std::size_t boxPictureBytes = 0;
  };
  static constexpr int kTimedFrames = 60;
  Stats stats() const;

 private:
  struct Placement {
    Affine2D toWorld;
    const Viewport* viewport;
    float pixelsPerUnit;  // pixels per local unit (the larger axis of the world scale)
  };

  void drawTree(const Engine& engine, const Viewport& viewport);
  // The culling: false when nothing of the object's subtree can reach the target.
  bool mayShow(const GameObject& object);
  void drawObject(const GameObject& object, const Viewport& viewport);
  void drawImage(const GameObject& object, const Placement& at, Vec2 size);
  void drawRawImage(const GameObject& object, const Placement& at, Vec2 size);
  void drawLabel(const GameObject& object, const Placement& at, Vec2 size);
  void drawOverlay(const Viewport& viewport, const AdOverlay::Frame& frame);
  void drawText(const std::string& text, BaseDirection base, float fontSize, Color color, const Placement& at,
                Vec2 box, float minFontSize = 0);
  // Draws a picture inside box (centred on the origin); keepShape fits it keeping its
  // proportions. False when the picture has no texture.
  bool drawPicture(const Picture& picture, const Placement& at, Vec2 box, Color tint, bool keepShape);
  // A vector emoji, rasterized for the height it has at rest (fitted in box).
  bool drawVectorEmoji(const std::string& sequence, const Placement& at, Vec2 box, Color tint);
  // The texture of sequence at height, made now if this frame's rasterizing allows,
  // else one made earlier at another height; nullptr when there is neither.
  const TextureCache::Entry* vectorEmojiTexture(const std::string& sequence, int height);
  // Draws entry inside box, fitted keeping its shape.
  void fitTexture(const TextureCache::Entry& entry, const Placement& at, Vec2 box, Color tint);
  const TextureCache::Entry& textTexture(const std::string& text, BaseDirection base, int pixelSize, int boxWidth,
                                         int boxHeight, int minPixelSize);
  // A box of colour with rounded corners (the radius clamped to half the shorter side),
  // drawn from a RoundedBoxTexture: on the grid when the target is SDL's software
  // renderer and the box lies along the pixel grid, as a mesh otherwise.
  void fillRounded(const Placement& at, Vec2 size, float radius, Color color);
  // A box from low to high in pixels: whole pixels filled, the edges' outermost pixels in
  // the share covered, each corner copied from the picture made for where its edges
  // fall, so the software renderer keeps their sub-pixel place; a speck too small for
  // its corners pixel by pixel. False (nothing drawn) for a larger box whose corners do
  // not fit.
  bool fillRoundedOnGrid(Vec2 low, Vec2 high, Vec2 radiusPx, SDL_Color tint);
  // A rectangle of whole pixels in tint, by the share covered, for drawPieces to fill.
  void addPiece(int x0, int y0, int x1, int y1, SDL_Color tint, float covered);
  void drawPieces();
  void copyCorner(const RoundedBoxTexture& shape, bool right, bool bottom, int x, int y, SDL_Color tint);
  // Nine quads of one picture through the transform: any turn, scale or target.
  void fillRoundedMesh(const Placement& at, Vec2 half, float radius, Vec2 pixelsPerUnit, SDL_Color tint);
  const TextureCache::Entry& roundedTexture(const RoundedBoxTexture& shape);
  void fillTexture(const TextureCache::Entry& entry, const Placement& at, Vec2 centre, Vec2 size, Color tint);

  SDL_Renderer* renderer_;
  Log* log_ = nullptr;  // the engine's, while Draw runs
  SdlFonts fonts_;
  TextRasterizer text_;
  PictureFiles pictures_;
  TextureCache cache_;
  // The rounded boxes' corner pictures, apart from the texts and pictures: a box that
  // moves or grows by a fraction of a pixel takes another (RoundedBoxTexture).
  TextureCache boxes_;
  AdOverlay* overlay_ = nullptr;
  EmojiSource* emojiSource_ = nullptr;
  bool picturesWaiting_ = false;
  long rasterPixelsLeft_ = 0;  // this frame's, for vector emoji
  bool rasterizedThisFrame_ = false;
  // The heights each vector emoji has a texture made at, for drawing one while the
  // height wanted waits its turn.
  std::map<std::string, std::vector<int>, std::less<>> rasterHeights_;
  Color background_{0.11f, 0.13f, 0.18f, 1};
  bool softwareTarget_ = false;  // SDL's software renderer: integer pixels, no filtering
  // Kept from frame to frame so that drawing allocates nothing once they have grown.
  std::vector<DrawItem> drawList_;
  std::function<bool(const GameObject&)> enter_;
  const Viewport* viewport_ = nullptr;  // while Draw runs
  std::string key_;
  // A rectangle of whole pixels of a rounded box, in its colour and share.
  struct Piece {
    int x, y, w, h;
    std::uint8_t r, g, b, a;
  };
  std::vector<Piece> pieces_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::size_t objectsDrawn_ = 0, subtreesCulled_ = 0;
  float textScale_ = 0;  // the target's pixels per canvas unit the cached texts were made for
  double drawMs_[kTimedFrames] = {};
  int drawsTimed_ = 0;  // Draw calls so far; the slot of the next is drawsTimed_ % kTimedFrames
};

}  // namespace platform::sdl
