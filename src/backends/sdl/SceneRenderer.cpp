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

// The outward direction at each point of a convex outline, in pixels.
void OutwardNormals(const std::vector<Vec2>& points, Vec2 centre, std::vector<Vec2>& normals) {
  const std::size_t n = points.size();
  normals.assign(n, Vec2{});
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 tangent = points[(i + 1) % n] - points[(i + n - 1) % n];
    Vec2 normal{tangent.y, -tangent.x};
    float len = Length(normal);
    if (len < 1e-4f) normal = points[i] - centre, len = Length(normal);
    if (len < 1e-4f) continue;
    normal = normal * (1 / len);
    Vec2 out = points[i] - centre;
    if (normal.x * out.x + normal.y * out.y < 0) normal = normal * -1;
    normals[i] = normal;
  }
}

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

// Rounded-box outlines for this many sizes are kept before the store starts again.
constexpr std::size_t kKeptOutlines = 256;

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
      enter_([this](const GameObject& object) { return mayShow(object); }) {}

SceneRenderer::~SceneRenderer() = default;

SceneRenderer::Stats SceneRenderer::stats() const {
  Stats s;
  s.draws = static_cast<std::uint64_t>(drawsTimed_);
  s.texturesCreated = cache_.created();
  s.texturesLive = cache_.live();
  s.textureBytes = cache_.bytes();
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

const std::vector<Vec2>& SceneRenderer::roundedOutline(Vec2 size, float radius, int segments) {
  auto key = std::make_tuple(std::abs(size.x), std::abs(size.y), radius, segments);
  auto it = outlines_.find(key);
  if (it != outlines_.end()) return it->second;
  if (outlines_.size() >= kKeptOutlines) outlines_.clear();
  return outlines_.emplace(key, RoundedRect::Outline(size, radius, segments)).first->second;
}

void SceneRenderer::fillRounded(const Placement& at, Vec2 size, float radius, Color color) {
  SDL_Color inner = ToSdl(color);
  if (inner.a == 0 || size.x == 0 || size.y == 0) return;
  SDL_Color outer{inner.r, inner.g, inner.b, 0};
  int segments = std::clamp(static_cast<int>(radius * at.pixelsPerUnit / 3), 2, 12);
  const std::vector<Vec2>& outline = roundedOutline(size, radius, segments);
  points_.clear();
  for (Vec2 p : outline) points_.push_back(at.viewport->toPixels(at.toWorld.apply({p.x, p.y, 0}).xy()));
  Vec2 centre = at.viewport->toPixels(at.toWorld.apply({0, 0, 0}).xy());
  OutwardNormals(points_, centre, normals_);
  // A ring half a pixel either side of the edge fades to clear: smooth edges at any angle.
  vertices_.clear();
  vertices_.push_back(Vertex(centre, inner));
  for (std::size_t i = 0; i < points_.size(); ++i) {
    vertices_.push_back(Vertex(points_[i] - normals_[i] * 0.5f, inner));
    vertices_.push_back(Vertex(points_[i] + normals_[i] * 0.5f, outer));
  }
  indices_.clear();
  const int n = static_cast<int>(points_.size());
  for (int i = 0; i < n; ++i) {
    int in = 1 + 2 * i, out = in + 1, nextIn = 1 + 2 * ((i + 1) % n), nextOut = nextIn + 1;
    indices_.insert(indices_.end(), {0, in, nextIn, in, out, nextOut, in, nextOut, nextIn});
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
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
