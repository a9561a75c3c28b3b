// A vector picture is rasterized at the ladder's lowest step that stretches by at most an
// eighth to its drawn height.

#include "backends/sdl/PictureRasterSize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kalameh::test {

using platform::sdl::PictureRasterSize;

TEST(PictureRasterSize, TakesTheLowestStepStretchedAtMostAnEighth) {
  struct Case {
    float drawn;
    int raster;
  };
  const Case cases[] = {
      {0, 32},      {-5, 32},    {1, 32},     {36, 32},    {36.5f, 45},  {50, 45},     {90.9f, 91},
      {128, 128},   {144, 128},  {150, 181},  {460, 512},  {540, 512},   {576, 512},
      {576.5f, 724}, {1000, 1024}, {1152, 1024}, {5000, 1024}, {std::numeric_limits<float>::quiet_NaN(), 32},
      {std::numeric_limits<float>::infinity(), 1024},
  };
  for (const Case& c : cases) EXPECT_EQ(PictureRasterSize::For(c.drawn), c.raster) << c.drawn;
}

// Stretched by an eighth at most and never more than √2 too big, across every drawn
// height the ladder covers.
TEST(PictureRasterSize, NeverStretchesPastAnEighthAndNeverWastesMoreThanAStep) {
  for (float drawn = 36; drawn <= 1152; drawn += 0.25f) {
    const int raster = PictureRasterSize::For(drawn);
    ASSERT_GE(static_cast<float>(raster) * PictureRasterSize::kStretch, drawn) << drawn;
    ASSERT_LE(static_cast<float>(raster), std::ceil(drawn * std::sqrt(2.0f)) + 1) << drawn;
  }
}

}  // namespace kalameh::test
