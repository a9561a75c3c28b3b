#include "backends/sdl/PictureRasterSize.h"

namespace platform::sdl {

namespace {
// 32·√2ⁿ in whole pixels, from kSmallest to kLargest.
constexpr int kSteps[] = {32, 45, 64, 91, 128, 181, 256, 362, 512, 724, 1024};
static_assert(kSteps[0] == PictureRasterSize::kSmallest);
static_assert(kSteps[sizeof kSteps / sizeof kSteps[0] - 1] == PictureRasterSize::kLargest);
}  // namespace

int PictureRasterSize::For(float drawnPixels) {
  if (!(drawnPixels > kSmallest * kStretch)) return kSmallest;  // NaN too
  for (int step : kSteps)
    if (drawnPixels <= static_cast<float>(step) * kStretch) return step;
  return kLargest;
}

}  // namespace platform::sdl
