#include "backends/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/object/Engine.h"
#include "platform/object/RectTransform.h"
#include "backends/sdl/AdOverlay.h"
#include "backends/sdl/CanvasClip.h"
#include "backends/sdl/Culling.h"
#include "backends/sdl/PictureRasterSize.h"
#include "backends/sdl/RoundedBoxTexture.h"
#include "backends/sdl/RoundedRect.h"
#include "platform/services/Settings.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Screen.h"

namespace platform::sdl {

namespace {

SDL_Color ToSdl(Color c) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

Affine2D Translation(Vec2 at) { return Affine2D{1, 0, 0, 1, at.x, at.y, 0}; }

// Appends a whole number to a key without a temporary string.
void AppendNumber(std::string& key, long long value) {
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  key.append(digits, end);
}

// A budget in MiB from KALAMEH_TEXTURE_MIB, for trying other limits; the default otherwise.
std::size_t TextureByteLimit() {
  const std::optional<std::string> mib = platform::Settings::Get("KALAMEH_TEXTURE_MIB");
  long value = mib ? std::strtol(mib->c_str(), nullptr, 10) : 0;
  return value > 0 ? static_cast<std::size_t>(value) << 20 : TextureCache::kDefaultByteLimit;
}

constexpr const char* kTextKeyPrefix = "text/";

// What the rounded boxes' pictures may take: a few hundred corner pictures.
constexpr std::size_t kBoxPictureBytes = std::size_t{4} << 20;
// A box whose sides stray less than this many pixels off the pixel grid's lines, over its
// whole length, is drawn as lying on them.
constexpr float kOnGrid = 1.0f / 64;
// Boxes drawn on the grid lie within this many pixels of the target (whole pixel numbers
// stay exact and fit an int); farther ones, and larger corners, take the mesh.
constexpr float kGridRange = 1 << 22;
constexpr float kMaxCornerPixels = 128;
// A box on the grid too small for its corners, this many pixels across or fewer, is
// drawn pixel by pixel.
constexpr int kSpeckPixels = 4;

SDL_Vertex Vertex(Vec2 p, SDL_Color color, Vec2 uv = {}) { return {{p.x, p.y}, color, {uv.x, uv.y}}; }

}  // namespace

std::string SceneRenderer::DefaultPictureFolder() {
  char* base = SDL_GetBasePath();
  std::string folder = base ? std::string(base) + "assets/pictures" : std::string("assets/pictures");
  SDL_free(base);
  return folder;
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::string pictureFolder)
    : renderer_(renderer),
      text_(fonts_),
      pictures_(std::move(pictureFolder)),
      cache_(renderer, TextureByteLimit()),
      boxes_(renderer, kBoxPictureBytes),
      enter_([this](const GameObject& object) { return mayShow(object); }) {
  SDL_RendererInfo info{};
  softwareTarget_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SceneRenderer::~SceneRenderer() = default;

SceneRenderer::Stats SceneRenderer::stats() const {
  Stats s;
  s.draws = static_cast<std::uint64_t>(drawsTimed_);
  s.texturesCreated = cache_.created();
  s.texturesLive = cache_.live();
  s.textureBytes = cache_.bytes();
  s.boxPicturesCreated = boxes_.created();
  s.boxPictureBytes = boxes_.bytes();
  s.fontsOpen = fonts_.openCount();
  s.objectsDrawn = objectsDrawn_;
  s.subtreesCulled = subtreesCulled_;
  int n = std::min(drawsTimed_, kTimedFrames);
  for (int i = 0; i < n; ++i) s.frameMs += drawMs_[i];
  if (n > 0) s.frameMs /= n;
  return s;
}

void SceneRenderer::Draw(const Engine& engine, const Viewport& viewport) {
  const Uint64 start = SDL_GetPerformanceCounter();
  picturesWaiting_ = false;
  rasterPixelsLeft_ = kRasterPixelsPerFrame;
  rasterizedThisFrame_ = false;
  drawTree(engine, viewport);
  const double ms = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - start) /
                    static_cast<double>(SDL_GetPerformanceFrequency());
  drawMs_[drawsTimed_++ % kTimedFrames] = ms;
}

void SceneRenderer::drawTree(const Engine& engine, const Viewport& viewport) {
  log_ = &engine.log();
  fonts_.setLog(log_);
  const Screen* screen = engine.findSystem<Screen>();
  const CanvasClip clip(renderer_, viewport, screen && screen->backdrop() ? *screen->backdrop() : background_);
  viewport_ = &viewport;
  subtreesCulled_ = 0;
  // Texts were rasterized for the target's old resolution: a resized window never draws
  // them again at that size, so they go at once instead of crowding the cache.
  if (viewport.scale() != textScale_) {
    cache_.dropKeysStartingWith(kTextKeyPrefix);
    textScale_ = viewport.scale();
  }
  DrawOrder::WalkInto(engine, drawList_, enter_);
  objectsDrawn_ = drawList_.size();
  for (const DrawItem& item : drawList_) drawObject(*item.object, viewport);
  if (overlay_) drawOverlay(viewport, AdOverlay::FrameOf(viewport.canvasSize(), screen));
  viewport_ = nullptr;
  cache_.endFrame();
  boxes_.endFrame();
}

bool SceneRenderer::mayShow(const GameObject& object) {
  const bool shows = Culling::MayShow(object, *viewport_);
  if (!shows) ++subtreesCulled_;
  return shows;
}

void SceneRenderer::drawObject(const GameObject& object, const Viewport& viewport) {
  const RectTransform* rect = object.rectTransform();
  if (!rect) return;
  Affine2D m = rect->localToWorld();
  float unitScale = std::max(Length({m.a, m.b}), Length({m.c, m.d}));
  Placement at{m, &viewport, viewport.scale() * unitScale};
  if (at.pixelsPerUnit <= 0) return;  // squashed flat: nothing shows
  drawImage(object, at, rect->sizeDelta());
  drawRawImage(object, at, rect->sizeDelta());
  drawLabel(object, at, rect->sizeDelta());
}

void SceneRenderer::drawImage(const GameObject& object, const Placement& at, Vec2 size) {
  const Image* image = object.GetComponent<Image>();
  if (!image || !image->enabled()) return;
  if (image->picture().isNone()) {
    fillRounded(at, size, RoundedRect::RadiusFor(size), image->color());
    return;
  }
  drawPicture(image->picture(), at, size, image->color(), image->picture().kind() == Picture::Kind::Emoji);
}

void SceneRenderer::drawRawImage(const GameObject& object, const Placement& at, Vec2 size) {
  const RawImage* raw = object.GetComponent<RawImage>();
  if (!raw || !raw->enabled() || raw->picture().isNone()) return;
  drawPicture(raw->picture(), at, size, Color::White(), raw->picture().kind() == Picture::Kind::Emoji);
}

void SceneRenderer::drawLabel(const GameObject& object, const Placement& at, Vec2 size) {
  const Label* label = object.GetComponent<Label>();
  if (!label || !label->enabled() || label->text().empty()) return;
  BaseDirection base = label->rightToLeft() ? BaseDirection::RightToLeft : BaseDirection::FromText;
  drawText(label->text(), base, static_cast<float>(label->fontSize()), label->color(), at, size,
           static_cast<float>(label->minFontSize()));
}

void SceneRenderer::drawText(const std::string& text, BaseDirection base, float fontSize, Color color,
                             const Placement& at, Vec2 box, float minFontSize) {
  // Laid out and rasterized as at rest, on the canvas alone; the transforms' scale only
  // scales the picture, so a pop or a pulse reuses one texture.
  const float rest = at.viewport->scale();
  int px = static_cast<int>(std::lround(fontSize * rest));
  if (px < 1 || color.a <= 0) return;
  int boxWidth = static_cast<int>(std::floor(std::abs(box.x) * rest));
  int boxHeight = static_cast<int>(std::floor(std::abs(box.y) * rest));
  int minPx = static_cast<int>(std::lround(minFontSize * rest));
  const TextureCache::Entry& entry = textTexture(text, base, px, boxWidth, boxHeight, minPx);
  if (!entry.texture) return;
  // At rest one texture pixel falls on one screen pixel, so it stays crisp.
  fillTexture(entry, at, {0, 0}, {static_cast<float>(entry.width) / rest, static_cast<float>(entry.height) / rest}, color);
}

const TextureCache::Entry& SceneRenderer::textTexture(const std::string& text, BaseDirection base, int px, int boxWidth,
                                                      int boxHeight, int minPx) {
  key_.assign(kTextKeyPrefix);
  AppendNumber(key_, static_cast<int>(base));
  key_ += '/';
  AppendNumber(key_, px);
  key_ += '/';
  AppendNumber(key_, boxWidth);
  key_ += 'x';
  AppendNumber(key_, boxHeight);
  key_ += '/';
  AppendNumber(key_, minPx);
  key_ += '/';
  key_ += text;
  return cache_.get(key_, [&] { return text_.RenderText(text, base, px, boxWidth, boxHeight, minPx); });
}

bool SceneRenderer::drawPicture(const Picture& picture, const Placement& at, Vec2 box, Color tint, bool keepShape) {
  bool emoji = picture.kind() == Picture::Kind::Emoji;
  if (emoji && emojiSource_ && emojiSource_->scalable()) return drawVectorEmoji(picture.name(), at, box, tint);
  // A picture still on its way draws nothing yet, and is not remembered as nothing.
  if (emoji && emojiSource_ && !emojiSource_->ready(picture.name())) {
    picturesWaiting_ = true;
    return false;
  }
  key_.assign(emoji ? "emoji/" : "file/");
  key_ += picture.name();
  const TextureCache::Entry& entry = cache_.get(key_, [&] {
    if (!emoji) return pictures_.Load(picture.name(), log_);
    return emojiSource_ ? emojiSource_->load(picture.name(), 0) : text_.RenderEmoji(picture.name());
  });
  if (!entry.texture || entry.width <= 0 || entry.height <= 0) return false;
  if (keepShape) {
    fitTexture(entry, at, box, tint);
  } else {
    fillTexture(entry, at, {0, 0}, box, tint);
  }
  return true;
}

bool SceneRenderer::drawVectorEmoji(const std::string& sequence, const Placement& at, Vec2 box, Color tint) {
  if (!emojiSource_->ready(sequence)) {
    picturesWaiting_ = true;
    return false;
  }
  const float aspect = emojiSource_->aspect(sequence);
  if (!(aspect > 0)) return false;  // no such picture: nothing to draw
  // Its height at rest: fitted in the box, on the canvas alone, as texts are (a pop or a
  // pulse scales the drawn picture and makes no texture).
  const float rest = viewport_->scale() * std::min(std::abs(box.y), std::abs(box.x) / aspect);
  const TextureCache::Entry* entry = vectorEmojiTexture(sequence, PictureRasterSize::For(rest));
  if (!entry || !entry->texture || entry->width <= 0 || entry->height <= 0) return false;
  fitTexture(*entry, at, box, tint);
  return true;
}

const TextureCache::Entry* SceneRenderer::vectorEmojiTexture(const std::string& sequence, int height) {
  auto keyFor = [&](int h) -> const std::string& {
    key_.assign("emoji/");
    AppendNumber(key_, h);
    key_ += '/';
    key_ += sequence;
    return key_;
  };
  if (const TextureCache::Entry* kept = cache_.peek(keyFor(height))) return kept;
  const long pixels = static_cast<long>(height) * height;
  if (!rasterizedThisFrame_ || pixels <= rasterPixelsLeft_) {
    rasterizedThisFrame_ = true;
    rasterPixelsLeft_ -= pixels;
    auto& heights = rasterHeights_[sequence];
    if (std::find(heights.begin(), heights.end(), height) == heights.end()) heights.push_back(height);
    return &cache_.get(keyFor(height), [&] { return emojiSource_->load(sequence, height); });
  }
  picturesWaiting_ = true;
  auto made = rasterHeights_.find(sequence);
  if (made == rasterHeights_.end()) return nullptr;
  for (int other : made->second)
    if (const TextureCache::Entry* kept = cache_.peek(keyFor(other))) return kept;
  return nullptr;
}

void SceneRenderer::fitTexture(const TextureCache::Entry& entry, const Placement& at, Vec2 box, Color tint) {
  const auto width = static_cast<float>(entry.width), height = static_cast<float>(entry.height);
  float fit = std::min(std::abs(box.x) / width, std::abs(box.y) / height);
  fillTexture(entry, at, {0, 0}, {width * fit, height * fit}, tint);
}

void SceneRenderer::fillTexture(const TextureCache::Entry& entry, const Placement& at, Vec2 centre, Vec2 size,
                                Color tint) {
  SDL_Color color = ToSdl(tint);
  if (color.a == 0) return;
  float hw = size.x / 2, hh = size.y / 2;
  auto corner = [&](float x, float y) {
    return at.viewport->toPixels(at.toWorld.apply({centre.x + x, centre.y + y, 0}).xy());
  };
  SDL_Vertex v[4] = {Vertex(corner(-hw, hh), color, {0, 0}), Vertex(corner(hw, hh), color, {1, 0}),
                     Vertex(corner(hw, -hh), color, {1, 1}), Vertex(corner(-hw, -hh), color, {0, 1})};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, entry.texture, v, 4, indices, 6);
}

void SceneRenderer::fillRounded(const Placement& at, Vec2 size, float radius, Color color) {
  const SDL_Color tint = ToSdl(color);
  const float hw = std::abs(size.x) / 2, hh = std::abs(size.y) / 2;
  if (tint.a == 0 || !(hw > 0) || !(hh > 0)) return;
  radius = std::clamp(radius, 0.0f, std::min(hw, hh));
  auto pixel = [&](float x, float y) { return at.viewport->toPixels(at.toWorld.apply({x, y, 0}).xy()); };
  const Vec2 origin = pixel(-hw, -hh), alongX = pixel(hw, -hh) - origin, alongY = pixel(-hw, hh) - origin;
  const Vec2 pixelsPerUnit{Length(alongX) / (2 * hw), Length(alongY) / (2 * hh)};
  if (!(pixelsPerUnit.x > 0) || !(pixelsPerUnit.y > 0)) return;  // squashed flat, or no number
  if (softwareTarget_) {
    const bool upright = std::abs(alongX.y) < kOnGrid && std::abs(alongY.x) < kOnGrid;
    const bool quarterTurn = std::abs(alongX.x) < kOnGrid && std::abs(alongY.y) < kOnGrid;
    const Vec2 far = origin + alongX + alongY;
    const bool inRange = std::abs(origin.x) < kGridRange && std::abs(origin.y) < kGridRange &&
                         std::abs(far.x) < kGridRange && std::abs(far.y) < kGridRange;
    if ((upright || quarterTurn) && inRange) {
      const Vec2 radiusPx = upright ? pixelsPerUnit * radius : Vec2{pixelsPerUnit.y * radius, pixelsPerUnit.x * radius};
      const Vec2 low{std::min(origin.x, far.x), std::min(origin.y, far.y)};
      const Vec2 high{std::max(origin.x, far.x), std::max(origin.y, far.y)};
      if (fillRoundedOnGrid(low, high, radiusPx, tint)) return;
    }
  }
  fillRoundedMesh(at, {hw, hh}, radius, pixelsPerUnit, tint);
}

bool SceneRenderer::fillRoundedOnGrid(Vec2 low, Vec2 high, Vec2 radiusPx, SDL_Color tint) {
  if (radiusPx.x > kMaxCornerPixels || radiusPx.y > kMaxCornerPixels) return false;
  const auto left = static_cast<int>(std::floor(low.x)), top = static_cast<int>(std::floor(low.y));
  const auto right = static_cast<int>(std::ceil(high.x)), bottom = static_cast<int>(std::ceil(high.y));
  // How far inside its outermost pixel each edge runs.
  const float inLeft = low.x - static_cast<float>(left), inTop = low.y - static_cast<float>(top);
  const float inRight = static_cast<float>(right) - high.x, inBottom = static_cast<float>(bottom) - high.y;
  const RoundedBoxTexture topLeft = RoundedBoxTexture::Nearest(radiusPx.x, radiusPx.y, inLeft, inTop);
  const RoundedBoxTexture topRight = RoundedBoxTexture::Nearest(radiusPx.x, radiusPx.y, inRight, inTop);
  const RoundedBoxTexture bottomLeft = RoundedBoxTexture::Nearest(radiusPx.x, radiusPx.y, inLeft, inBottom);
  const RoundedBoxTexture bottomRight = RoundedBoxTexture::Nearest(radiusPx.x, radiusPx.y, inRight, inBottom);
  const int cellLeft = topLeft.cornerX(), cellRight = topRight.cornerX();
  const int cellTop = topLeft.cornerY(), cellBottom = bottomLeft.cornerY();
  pieces_.clear();
  if (left + cellLeft > right - cellRight || top + cellTop > bottom - cellBottom) {
    // Too small for its corners to have pixels of their own, and for its roundness to
    // show: each pixel in the share of it the rectangle covers.
    if (right - left > kSpeckPixels || bottom - top > kSpeckPixels) return false;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        const float acrossX = std::min(high.x, static_cast<float>(x + 1)) - std::max(low.x, static_cast<float>(x));
        const float acrossY = std::min(high.y, static_cast<float>(y + 1)) - std::max(low.y, static_cast<float>(y));
        addPiece(x, y, x + 1, y + 1, tint, acrossX * acrossY);
      }
    drawPieces();
    return true;
  }

  // Between the corners: whole pixels in the box's colour, the edges' outermost pixels
  // in the share of them the box covers. The pieces do not overlap, so nothing is
  // blended twice.
  auto piece = [&](int x0, int y0, int x1, int y1, float covered) { addPiece(x0, y0, x1, y1, tint, covered); };
  piece(left + cellLeft, top, right - cellRight, top + 1, 1 - inTop);
  piece(left + cellLeft, bottom - 1, right - cellRight, bottom, 1 - inBottom);
  piece(left, top + cellTop, left + 1, bottom - cellBottom, 1 - inLeft);
  piece(right - 1, top + cellTop, right, bottom - cellBottom, 1 - inRight);
  piece(left + cellLeft, top + 1, right - cellRight, top + cellTop, 1);
  piece(left + cellLeft, bottom - cellBottom, right - cellRight, bottom - 1, 1);
  piece(left + 1, top + cellTop, right - 1, bottom - cellBottom, 1);
  drawPieces();
  copyCorner(topLeft, false, false, left, top, tint);
  copyCorner(topRight, true, false, right, top, tint);
  copyCorner(bottomLeft, false, true, left, bottom, tint);
  copyCorner(bottomRight, true, true, right, bottom, tint);
  return true;
}

void SceneRenderer::addPiece(int x0, int y0, int x1, int y1, SDL_Color tint, float covered) {
  if (x1 <= x0 || y1 <= y0) return;
  const auto alpha =
      static_cast<std::uint8_t>(std::lround(static_cast<float>(tint.a) * std::clamp(covered, 0.0f, 1.0f)));
  if (alpha == 0) return;
  pieces_.push_back({x0, y0, x1 - x0, y1 - y0, tint.r, tint.g, tint.b, alpha});
}

void SceneRenderer::drawPieces() {
  // Straight to the renderer's rectangle fills: an opaque piece is copied, not blended
  // (what a software target fills fastest, and the same pixels).
  for (const Piece& p : pieces_) {
    const SDL_Rect rect{p.x, p.y, p.w, p.h};
    SDL_SetRenderDrawBlendMode(renderer_, p.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, p.r, p.g, p.b, p.a);
    SDL_RenderFillRect(renderer_, &rect);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

const TextureCache::Entry& SceneRenderer::roundedTexture(const RoundedBoxTexture& shape) {
  key_.clear();
  shape.appendKey(key_);
  return boxes_.get(key_, [&] { return shape.Bake(); });
}

void SceneRenderer::copyCorner(const RoundedBoxTexture& shape, bool right, bool bottom, int x, int y, SDL_Color tint) {
  const TextureCache::Entry& entry = roundedTexture(shape);
  if (!entry.texture) return;
  const int w = shape.cornerX(), h = shape.cornerY();
  const SDL_Rect from{right ? shape.width() - w : 0, bottom ? shape.height() - h : 0, w, h};
  const SDL_Rect to{right ? x - w : x, bottom ? y - h : y, w, h};
  SDL_SetTextureColorMod(entry.texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(entry.texture, tint.a);
  SDL_RenderCopy(renderer_, entry.texture, &from, &to);
}

void SceneRenderer::fillRoundedMesh(const Placement& at, Vec2 half, float radius, Vec2 pixelsPerUnit, SDL_Color tint) {
  // The edges fall half a pixel inside the picture, so they fade over about a pixel
  // whichever way the box is turned.
  const RoundedBoxTexture shape =
      RoundedBoxTexture::Nearest(std::min(radius * pixelsPerUnit.x, kMaxCornerPixels),
                                 std::min(radius * pixelsPerUnit.y, kMaxCornerPixels), 0.5f, 0.5f);
  const TextureCache::Entry& entry = roundedTexture(shape);
  if (!entry.texture) return;
  constexpr auto kSteps = static_cast<float>(RoundedBoxTexture::kSteps);
  // Local units a pixel of the picture spans: its arc lands on the box's own radius.
  const float unitX = shape.radiusX() > 0 ? radius * kSteps / static_cast<float>(shape.radiusX()) : 1 / pixelsPerUnit.x;
  const float unitY = shape.radiusY() > 0 ? radius * kSteps / static_cast<float>(shape.radiusY()) : 1 / pixelsPerUnit.y;
  const float marginX = static_cast<float>(shape.marginX()) / kSteps,
              marginY = static_cast<float>(shape.marginY()) / kSteps;
  // From the centre to the picture's sides, and to where the corner cells end (at the
  // centre at the latest, for a box no wider than its two corners).
  const float outerX = half.x + marginX * unitX, outerY = half.y + marginY * unitY;
  const float innerX = std::max(half.x - (static_cast<float>(shape.cornerX()) - marginX) * unitX, 0.0f);
  const float innerY = std::max(half.y - (static_cast<float>(shape.cornerY()) - marginY) * unitY, 0.0f);
  const auto w = static_cast<float>(shape.width()), h = static_cast<float>(shape.height());
  const float cornerU = (outerX - innerX) / unitX / w, cornerV = (outerY - innerY) / unitY / h;
  // The edges and the centre sample the middle columns and rows at their texels' centres,
  // the corners the picture out to where their cells end: a filtering renderer then never
  // mixes a corner's edge texels into a long edge or the inside, which on a box with
  // next to no radius (one edge texel a side) would fade it over a quarter of its size.
  const float midU0 = (static_cast<float>(shape.cornerX()) + 0.5f) / w, midU1 = 1 - midU0;
  const float midV0 = (static_cast<float>(shape.cornerY()) + 0.5f) / h, midV1 = 1 - midV0;
  const float xs[6] = {-outerX, -innerX, -innerX, innerX, innerX, outerX};
  const float us[6] = {0, cornerU, midU0, midU1, 1 - cornerU, 1};
  const float ys[6] = {outerY, innerY, innerY, -innerY, -innerY, -outerY};
  const float vs[6] = {0, cornerV, midV0, midV1, 1 - cornerV, 1};
  vertices_.clear();
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 6; ++i) {
      Vec2 p = at.viewport->toPixels(at.toWorld.apply({xs[i], ys[j], 0}).xy());
      // The software renderer cuts positions down to whole pixels (and a rectangle's
      // width apart from its side): rounded here, each corner lands on its nearest one.
      if (softwareTarget_ && std::abs(p.x) < kGridRange && std::abs(p.y) < kGridRange)
        p = {std::round(p.x), std::round(p.y)};
      vertices_.push_back(Vertex(p, tint, {us[i], vs[j]}));
    }
  // Nine quads, between vertex columns (and rows) 0-1, 2-3 and 4-5.
  indices_.clear();
  for (int j = 0; j < 6; j += 2)
    for (int i = 0; i < 6; i += 2) {
      const int a = 6 * j + i;
      indices_.insert(indices_.end(), {a, a + 1, a + 7, a, a + 7, a + 6});
    }
  SDL_SetTextureColorMod(entry.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(entry.texture, 255);
  SDL_RenderGeometry(renderer_, entry.texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

void SceneRenderer::drawOverlay(const Viewport& viewport, const AdOverlay::Frame& frame) {
  auto at = [&](Vec2 centre) { return Placement{Translation(centre), &viewport, viewport.scale()}; };
  if (overlay_->stripShown()) {
    const AdOverlay::Box box = AdOverlay::StripBox(frame);
    fillRounded(at(box.centre), box.size, 0, {0.96f, 0.94f, 0.82f, 1});
    drawText(overlay_->strip().caption, BaseDirection::FromText, 44, Color::Black(), at(box.centre), box.size);
  }
  if (!overlay_->panelShown()) return;
  const AdOverlay::Box panel = AdOverlay::PanelBox(frame);
  const AdOverlay::Box close = AdOverlay::CloseBox(frame);
  fillRounded(at(panel.centre), panel.size, 0, {0.07f, 0.08f, 0.11f, 0.97f});
  drawText(overlay_->panel().title, BaseDirection::FromText, 80, Color::White(), at({0, 120}), {1000, 200});
  drawText(overlay_->panel().caption, BaseDirection::FromText, 48, {0.8f, 0.8f, 0.85f, 1}, at({0, -20}), {1000, 120});
  fillRounded(at(close.centre), close.size, RoundedRect::RadiusFor(close.size), {0.9f, 0.9f, 0.92f, 1});
  // The close mark is a picture, not a letter: it reads the same in every language. Written
  // out, not escaped, so the picture baker finds it here too.
  drawPicture(Picture::Emoji("✖️"), at(close.centre), close.size * 0.55f, Color::White(), true);
}

}  // namespace platform::sdl
