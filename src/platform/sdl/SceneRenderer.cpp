/*
 * Turns the object tree into SDL geometry. Draw paints the background, then gives each object a
 * Placement (its world transform, the viewport and the pixels per local unit), which the image,
 * raw image and label painters share. They end in fillTexture for textured quads or fillRounded
 * for plain shapes, and both carry local points through the world to pixels. Text and pictures
 * pass through one texture cache, and the overlay reuses the same painters with placements of its
 * own.
 */
#include "platform/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/object/Engine.h"
#include "platform/object/RectTransform.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/RoundedRect.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"

namespace platform::sdl {

namespace {

SDL_Color ToSdl(Color c) {
  // Clamped before the cast, as a value outside 0..255 would not fit a Uint8. For example 0.5
  // gives 127.5, which rounds to 128.
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

Affine2D Translation(Vec2 at) { return Affine2D{1, 0, 0, 1, at.x, at.y, 0}; }

// The outward direction at each point of a convex outline, in pixels.
std::vector<Vec2> OutwardNormals(const std::vector<Vec2>& points, Vec2 centre) {
  std::vector<Vec2> normals(points.size());
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The line between the two neighbours stands for the tangent. Adding n before taking 1 keeps
    // the unsigned index from wrapping below zero at i = 0.
    Vec2 tangent = points[(i + 1) % n] - points[(i + n - 1) % n];
    Vec2 normal{tangent.y, -tangent.x};
    float len = Length(normal);
    // When the neighbours coincide there is no tangent, so the direction from the centre serves
    // instead. A point on the centre itself keeps its default normal.
    if (len < 1e-4f) normal = points[i] - centre, len = Length(normal);
    if (len < 1e-4f) continue;
    normal = normal * (1 / len);
    Vec2 out = points[i] - centre;
    // The perpendicular points in or out depending on the outline's winding, which a mirrored
    // object reverses. For the square (0,0), (10,0), (10,10), (0,10) the first normal runs along
    // (-10,-10), as does the way out from (5,5), so it stays; listed the other way round it comes
    // out as (10,10) and is turned.
    if (normal.x * out.x + normal.y * out.y < 0) normal = normal * -1;
    normals[i] = normal;
  }
  return normals;
}

SDL_Vertex Vertex(Vec2 p, SDL_Color color, Vec2 uv = {}) { return {{p.x, p.y}, color, {uv.x, uv.y}}; }

}  // namespace

std::string SceneRenderer::DefaultPictureFolder() {
  // SDL's base path ends with a separator and is the caller's to free. When it is null the folder
  // is relative to the working directory.
  char* base = SDL_GetBasePath();
  std::string folder = base ? std::string(base) + "assets/pictures" : std::string("assets/pictures");
  SDL_free(base);
  return folder;
}

// text_ keeps a reference to fonts_, so fonts_ must stay declared before it in the class.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::string pictureFolder)
    : renderer_(renderer), text_(fonts_), pictures_(std::move(pictureFolder)), cache_(renderer) {}

void SceneRenderer::Draw(const Engine& engine, const Viewport& viewport) {
  log_ = &engine.log();
  fonts_.setLog(log_);
  // Blending is off so that the background replaces the black beneath it, even when its alpha is
  // below 1.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Color bg = ToSdl(background_);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
  SDL_FRect canvas{viewport.left(), viewport.top(), viewport.width(), viewport.height()};
  SDL_RenderFillRectF(renderer_, &canvas);
  // Untextured geometry takes the renderer's blend mode, so translucent fills and the soft edges
  // of fillRounded depend on this.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawItem& item : DrawOrder::Walk(engine)) drawObject(*item.object, viewport);
  if (overlay_) drawOverlay(viewport);
  cache_.endFrame();
}

void SceneRenderer::drawObject(const GameObject& object, const Viewport& viewport) {
  const RectTransform* rect = object.rectTransform();
  if (!rect) return;
  Affine2D m = rect->localToWorld();
  // Measures the lengths of both transformed axes, so rotation does not alter the scale: a quarter
  // turn at scale 2 has a = 0 and b = 2, and still gives 2.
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
  drawText(label->text(), base, static_cast<float>(label->fontSize()), label->color(), at, size);
}

void SceneRenderer::drawText(const std::string& text, BaseDirection base, float fontSize, Color color,
                             const Placement& at, Vec2 box) {
  // The font size becomes whole screen pixels: size 44 at 0.5 pixels per unit is rendered at 22.
  int px = static_cast<int>(std::lround(fontSize * at.pixelsPerUnit));
  if (px < 1 || color.a <= 0) return;
  // Rounded down so the text stays inside the box. A side under one pixel becomes 0, which the
  // rasterizer takes as no limit.
  int boxWidth = static_cast<int>(std::floor(std::abs(box.x) * at.pixelsPerUnit));
  int boxHeight = static_cast<int>(std::floor(std::abs(box.y) * at.pixelsPerUnit));
  const TextureCache::Entry& entry = textTexture(text, base, px, boxWidth, boxHeight);
  if (!entry.texture) return;
  // Drawn at one texture pixel per screen pixel, so it stays crisp.
  fillTexture(entry, at, {0, 0}, {entry.width / at.pixelsPerUnit, entry.height / at.pixelsPerUnit}, color);
}

const TextureCache::Entry& SceneRenderer::textTexture(const std::string& text, BaseDirection base, int px, int boxWidth,
                                                      int boxHeight) {
  // Everything that shapes the glyph picture belongs in the key. Colour is left out because the
  // glyphs are white and tinted when drawn; the text comes last, so slashes in it cannot be
  // mistaken for separators.
  std::string key = "text/" + std::to_string(static_cast<int>(base)) + "/" + std::to_string(px) + "/" +
                    std::to_string(boxWidth) + "x" + std::to_string(boxHeight) + "/" + text;
  return cache_.get(key, [&] { return text_.RenderText(text, base, px, boxWidth, boxHeight); });
}

bool SceneRenderer::drawPicture(const Picture& picture, const Placement& at, Vec2 box, Color tint, bool keepShape) {
  bool emoji = picture.kind() == Picture::Kind::Emoji;
  // A picture still on its way draws nothing yet, and is not remembered as nothing.
  if (emoji && emojiSource_ && !emojiSource_->ready(picture.name())) return false;
  // The prefix keeps an emoji and a file of the same name apart in the cache.
  const TextureCache::Entry& entry = cache_.get((emoji ? "emoji/" : "file/") + picture.name(), [&] {
    if (!emoji) return pictures_.Load(picture.name(), log_);
    return emojiSource_ ? emojiSource_->load(picture.name()) : text_.RenderEmoji(picture.name());
  });
  // The size check also protects the divisions below from zero.
  if (!entry.texture || entry.width <= 0 || entry.height <= 0) return false;
  Vec2 size = box;
  if (keepShape) {
    // The tighter side decides: a 128 x 128 picture in a 200 x 100 box has ratios 1.5625 and
    // 0.78125, so it is drawn at 100 x 100.
    float fit = std::min(std::abs(box.x) / entry.width, std::abs(box.y) / entry.height);
    size = {entry.width * fit, entry.height * fit};
  }
  fillTexture(entry, at, {0, 0}, size, tint);
  return true;
}

void SceneRenderer::fillTexture(const TextureCache::Entry& entry, const Placement& at, Vec2 centre, Vec2 size,
                                Color tint) {
  SDL_Color color = ToSdl(tint);
  if (color.a == 0) return;
  float hw = size.x / 2, hh = size.y / 2;
  auto corner = [&](float x, float y) {
    return at.viewport->toPixels(at.toWorld.apply({centre.x + x, centre.y + y, 0}).xy());
  };
  // Local y points up while texture rows run down, so the corners at +hh take v = 0, the picture's
  // top row.
  SDL_Vertex v[4] = {Vertex(corner(-hw, hh), color, {0, 0}), Vertex(corner(hw, hh), color, {1, 0}),
                     Vertex(corner(hw, -hh), color, {1, 1}), Vertex(corner(-hw, -hh), color, {0, 1})};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, entry.texture, v, 4, indices, 6);
}

void SceneRenderer::fillRounded(const Placement& at, Vec2 size, float radius, Color color) {
  SDL_Color inner = ToSdl(color);
  if (inner.a == 0 || size.x == 0 || size.y == 0) return;
  // Same colour with no alpha, so the edge fades out without darkening towards black.
  SDL_Color outer{inner.r, inner.g, inner.b, 0};
  // Corners get more segments as they grow on screen: a radius of 24 units at 0.5 pixels per unit
  // is 12 pixels, hence 4 segments.
  int segments = std::clamp(static_cast<int>(radius * at.pixelsPerUnit / 3), 2, 12);
  std::vector<Vec2> outline = RoundedRect::Outline(size, radius, segments);
  // Converted to pixels before the normals are taken, so the soft edge keeps its width at any
  // object scale.
  for (Vec2& p : outline) p = at.viewport->toPixels(at.toWorld.apply({p.x, p.y, 0}).xy());
  Vec2 centre = at.viewport->toPixels(at.toWorld.apply({0, 0, 0}).xy());
  std::vector<Vec2> normals = OutwardNormals(outline, centre);
  // A ring half a pixel either side of the edge fades to clear: smooth edges at any angle.
  std::vector<SDL_Vertex> vertices{Vertex(centre, inner)};
  for (std::size_t i = 0; i < outline.size(); ++i) {
    vertices.push_back(Vertex(outline[i] - normals[i] * 0.5f, inner));
    vertices.push_back(Vertex(outline[i] + normals[i] * 0.5f, outer));
  }
  std::vector<int> indices;
  const int n = static_cast<int>(outline.size());
  for (int i = 0; i < n; ++i) {
    // Vertex 0 is the centre, followed by an inner and outer pair per outline point. With n = 4, i
    // = 3 gives in 7 and out 8, and the remainder brings the next pair back to 1 and 2, closing
    // the shape. Each step adds one slice of the fan and two triangles of the ring.
    int in = 1 + 2 * i, out = in + 1, nextIn = 1 + 2 * ((i + 1) % n), nextOut = nextIn + 1;
    indices.insert(indices.end(), {0, in, nextIn, in, out, nextOut, in, nextOut, nextIn});
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void SceneRenderer::drawOverlay(const Viewport& viewport) {
  // Overlay boxes are in world units without rotation or scale, so the viewport's scale alone
  // gives the pixels per unit.
  auto at = [&](Vec2 centre) { return Placement{Translation(centre), &viewport, viewport.scale()}; };
  if (overlay_->stripShown()) {
    const AdOverlay::Box& box = AdOverlay::kStripBox;
    fillRounded(at(box.centre), box.size, 0, {0.96f, 0.94f, 0.82f, 1});
    drawText(overlay_->strip().caption, BaseDirection::FromText, 44, Color::Black(), at(box.centre), box.size);
  }
  if (!overlay_->panelShown()) return;
  const AdOverlay::Box& panel = AdOverlay::kPanelBox;
  const AdOverlay::Box& close = AdOverlay::kCloseBox;
  fillRounded(at(panel.centre), panel.size, 0, {0.07f, 0.08f, 0.11f, 0.97f});
  // These text positions are world points, not offsets from panel.centre, so they do not follow
  // when kPanelBox moves.
  drawText(overlay_->panel().title, BaseDirection::FromText, 80, Color::White(), at({0, 120}), {1000, 200});
  drawText(overlay_->panel().caption, BaseDirection::FromText, 48, {0.8f, 0.8f, 0.85f, 1}, at({0, -20}), {1000, 120});
  fillRounded(at(close.centre), close.size, RoundedRect::RadiusFor(close.size), {0.9f, 0.9f, 0.92f, 1});
  drawText("X", BaseDirection::LeftToRight, 72, {0.1f, 0.1f, 0.12f, 1}, at(close.centre), close.size);
}

}  // namespace platform::sdl
