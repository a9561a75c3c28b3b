#pragma once
// PictureRasterSize: the height, in pixels, a vector picture is rasterized at to be drawn
// a given height: the lowest step of a ladder of √2 steps, from kSmallest to kLargest,
// that is stretched by at most kStretch to that height. A picture is then never drawn
// more than an eighth larger than its pixels (which no eye tells from sharp), never more
// than √2 times smaller (its texture stays near the bytes it shows: the question's
// 540-pixel picture takes a 512-pixel texture, 1 MB, not a 724-pixel one, 2 MB), and
// heights a little apart share one texture. Past kLargest the picture is stretched: a
// texture taller than that would cost a phone more memory than its sharpness is worth.

namespace platform::sdl {

class PictureRasterSize {
 public:
  static constexpr int kSmallest = 32;
  static constexpr int kLargest = 1024;
  static constexpr float kStretch = 1.125f;
  // The step for drawnPixels (kSmallest for nothing, a negative or a non-number).
  static int For(float drawnPixels);
};

}  // namespace platform::sdl
