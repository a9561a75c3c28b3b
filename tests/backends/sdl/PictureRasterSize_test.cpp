// A vector picture is rasterized at the ladder's step at or above its drawn height.

#include "backends/sdl/PictureRasterSize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kalameh::test {

using platform::sdl::PictureRasterSize;

TEST(PictureRasterSize, TakesTheStepAtOrAboveTheDrawnHeight) {
  struct Case {
    float drawn;
    int raster;
  };
  const Case cases[] = {
      {0, 32},     {-5, 32},   {1, 32},      {32, 32},     {32.5f, 45},  {45, 45},    {90.9f, 91},
      {128, 128},  {150, 181}, {460, 512},   {512, 512},   {540, 724},   {1000, 1024}, {1024, 1024},
      {5000, 1024}, {std::numeric_limits<float>::quiet_NaN(), 32}, {std::numeric_limits<float>::infinity(), 1024},
  };
  for (const Case& c : cases) EXPECT_EQ(PictureRasterSize::For(c.drawn), c.raster) << c.drawn;
}

// Sharp (never stretched) and never more than √2 too big, across every drawn height.
TEST(PictureRasterSize, NeverStretchesAndNeverWastesMoreThanAStep) {
  for (float drawn = 32; drawn <= 1024; drawn += 0.25f) {
    const int raster = PictureRasterSize::For(drawn);
    ASSERT_GE(raster, drawn);
    ASSERT_LE(raster, std::ceil(drawn * std::sqrt(2.0f)) + 1) << drawn;
  }
}

}  // namespace kalameh::test
