/*
 * Folds what a frame would show into one number. The digest takes the window's size, then walks
 * the objects in draw order with culled subtrees left out, adding each one's corners and enabled
 * elements, and ends with the ad overlay. Measures are cut to whole pixels and colours to bytes
 * before they are added, which is what lets tiny movements pass unnoticed. Whatever else comes to
 * affect the picture must be added here too, or its change would not cause a redraw.
 */
#include "backends/sdl/FrameFingerprint.h"

#include <cmath>
#include <string>

#include "platform/object/Engine.h"
#include "platform/object/RectTransform.h"
#include "backends/sdl/AdOverlay.h"
#include "backends/sdl/Culling.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"

namespace platform::sdl {

namespace {

class Digest {
 public:
  void add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    // The multiplication wraps modulo 2^64, as FNV-1a needs; the order of the bytes counts.
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 1099511628211ull;
  }
  void add(long v) { add(&v, sizeof v); }
  void add(const std::string& s) {
    // The length goes first so that neighbouring texts cannot run together: "ab", "c" differs from
    // "a", "bc".
    add(static_cast<long>(s.size()));
    add(s.data(), s.size());
  }
  // A colour as the renderer sends it: a byte a channel.
  void add(Color c) {
    // Channels outside 0 to 1 are clamped, and fmax turns a NaN into 0; 0.5 gives 127.5, which
    // rounds to 128.
    for (float channel : {c.r, c.g, c.b, c.a}) add(std::lround(std::fmin(std::fmax(channel, 0.0f), 1.0f) * 255));
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 14695981039346656037ull;
};

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Adds the element's corners in whole pixels; returns its pixels per local unit.
float AddPlacement(Digest& d, const RectTransform& rect, const Viewport& viewport) {
  const Affine2D m = rect.localToWorld();
  const Vec2 half = rect.sizeDelta() * 0.5f;
  // All four corners are added, so a turn or a skew shows as well as a move.
  for (Vec2 corner : {Vec2{-half.x, half.y}, Vec2{half.x, half.y}, Vec2{half.x, -half.y}, Vec2{-half.x, -half.y}}) {
    const Vec2 p = viewport.toPixels(m.apply({corner.x, corner.y, 0}).xy());
    d.add(std::lround(p.x));
    d.add(std::lround(p.y));
  }
  // The larger length is taken, so an element counts as flat only when both come to zero.
  return std::fmax(Length(m.a, m.b), Length(m.c, m.d)) * viewport.scale();
}

// Text is rasterised in whole pixels per em, into a box of whole pixels.
void AddTextSize(Digest& d, const Label& label, Vec2 box, float pixelsPerUnit) {
  // A font size of 40 at 0.51 pixels per unit is 20.4 and counts as 20, so a slight zoom need not
  // change the digest.
  d.add(std::lround(static_cast<float>(label.fontSize()) * pixelsPerUnit));
  d.add(std::lround(static_cast<float>(label.minFontSize()) * pixelsPerUnit));
  d.add(static_cast<long>(std::floor(std::fabs(box.x) * pixelsPerUnit)));
  d.add(static_cast<long>(std::floor(std::fabs(box.y) * pixelsPerUnit)));
}

void AddElements(Digest& d, const GameObject& object, Vec2 box, float pixelsPerUnit) {
  if (const Image* image = object.GetComponent<Image>(); image && image->enabled()) {
    // The numbers 1, 2 and 3 keep the kinds of element apart, so an image and a raw image do not
    // digest alike.
    d.add(1);
    d.add(static_cast<long>(image->picture().kind()));
    d.add(image->picture().name());
    d.add(image->color());
  }
  if (const RawImage* raw = object.GetComponent<RawImage>(); raw && raw->enabled()) {
    d.add(2);
    d.add(raw->picture().name());
  }
  if (const Label* label = object.GetComponent<Label>(); label && label->enabled()) {
    d.add(3);
    d.add(label->text());
    d.add(label->color());
    AddTextSize(d, *label, box, pixelsPerUnit);
    d.add(label->rightToLeft() ? 1 : 0);
  }
}

void AddOverlay(Digest& d, const AdOverlay& overlay) {
  // The flag is added even when the strip is hidden, so showing one with an empty caption still
  // changes the digest.
  d.add(overlay.stripShown() ? 1 : 0);
  if (overlay.stripShown()) d.add(overlay.strip().caption);
  d.add(overlay.panelShown() ? 1 : 0);
  if (overlay.panelShown()) {
    d.add(overlay.panel().title);
    d.add(overlay.panel().caption);
  }
}

}  // namespace

std::uint64_t FrameFingerprint::Of(const Engine& engine, const Viewport& viewport, const AdOverlay* overlay) {
  FrameFingerprint fingerprint;
  return fingerprint.of(engine, viewport, overlay);
}

std::uint64_t FrameFingerprint::of(const Engine& engine, const Viewport& viewport, const AdOverlay* overlay) {
  Digest d;
  d.add(viewport.pixelWidth());
  d.add(viewport.pixelHeight());
  culled_ = 0;
  // The answer decides whether the walk takes the object with its subtree, so culled_ counts
  // subtrees and not the objects inside them.
  DrawOrder::WalkInto(engine, list_, [&](const GameObject& object) {
    const bool shows = Culling::MayShow(object, viewport);
    if (!shows) ++culled_;
    return shows;
  });
  for (const DrawItem& item : list_) {
    const RectTransform* rect = item.object->rectTransform();
    if (!rect) continue;
    const float pixelsPerUnit = AddPlacement(d, *rect, viewport);
    // The corners are in the digest already; only the elements are left out.
    if (pixelsPerUnit <= 0) continue;  // squashed flat: nothing shows
    AddElements(d, *item.object, rect->sizeDelta(), pixelsPerUnit);
  }
  // No overlay adds nothing while a hidden one adds two zeros, so the two cases give different
  // digests.
  if (overlay) AddOverlay(d, *overlay);
  return d.value();
}

}  // namespace platform::sdl
