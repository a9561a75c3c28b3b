#pragma once
// FrameFingerprint: a digest of what a frame would show in a window — every drawn
// element's corners in whole pixels, its colour, picture, text and text size, the ad
// overlay and the window's size — so the window can leave undrawn a frame that would
// look like the one already on screen. An idle screen whose animations move by less
// than a pixel from one frame to the next then costs next to nothing.
//
// Two frames with one fingerprint draw the same pixels as far as the renderer's inputs
// go; the digest is 64 bits of FNV-1a, so a collision (a frame wrongly kept) is
// possible in principle and lasts only until the next change or the next window event.
//
// It walks what the renderer would walk: hidden subtrees and those the renderer culls
// (Culling) are left out, so the level pages off to the side cost one bounds test each,
// not a digest of every button on them. A kept fingerprint reuses its walk's list, so a
// tick allocates nothing once it has grown.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "backends/sdl/Viewport.h"
#include "platform/ui/DrawItem.h"

namespace platform {
class Engine;
}  // namespace platform

namespace platform::sdl {

class AdOverlay;

class FrameFingerprint {
 public:
  static std::uint64_t Of(const Engine& engine, const Viewport& viewport, const AdOverlay* overlay);

  // The same digest, walking into the list this fingerprint keeps.
  std::uint64_t of(const Engine& engine, const Viewport& viewport, const AdOverlay* overlay);
  // The last digest's objects digested and subtrees culled whole.
  std::size_t objectsVisited() const { return list_.size(); }
  std::size_t subtreesCulled() const { return culled_; }

 private:
  std::vector<DrawItem> list_;
  std::size_t culled_ = 0;
};

}  // namespace platform::sdl
