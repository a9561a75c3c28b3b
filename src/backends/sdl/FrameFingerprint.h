#pragma once
// FrameFingerprint: a digest of what a frame would show in a window — every drawn
// element's corners in whole pixels, its colour, picture, text and text size, the ad
// overlay and the window's size — so the window can leave undrawn a frame that would
// look like the one already on screen. An idle screen whose animations move by less
// than a pixel from one frame to the next then costs next to nothing.
//
// Two frames with one fingerprint draw the same pixels as far as the renderer's inputs
// go; the digest is 64 bits of FNV-1a, so a collision (a frame wrongly kept) is
// possible in principle and lasts only until the next change or the window's periodic
// redraw.

#include <cstdint>

#include "backends/sdl/Viewport.h"

namespace platform {
class Engine;
}  // namespace platform

namespace platform::sdl {

class AdOverlay;

class FrameFingerprint {
 public:
  static std::uint64_t Of(const Engine& engine, const Viewport& viewport, const AdOverlay* overlay);
};

}  // namespace platform::sdl
