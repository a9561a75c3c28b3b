#pragma once
// PictureRasterSize: the height, in pixels, a vector picture is rasterized at to be drawn
// a given height: the next step up a ladder of √2 steps from kSmallest to kLargest. A
// picture is then never drawn larger than its pixels (sharp), never more than √2 times
// smaller (its texture stays near the bytes it shows), and heights a little apart share
// one texture. Past kLargest the picture is stretched: a texture taller than that would
// cost a phone more memory than its sharpness is worth.

namespace platform::sdl {

class PictureRasterSize {
 public:
  static constexpr int kSmallest = 32;
  static constexpr int kLargest = 1024;
  // The step for drawnPixels (kSmallest for nothing, a negative or a non-number).
  static int For(float drawnPixels);
};

}  // namespace platform::sdl
