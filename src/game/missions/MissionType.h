#pragma once
// MissionType: the kind of report that counts toward a daily mission.

#include <cstdint>

namespace kalameh {

enum class MissionType : std::int32_t {
  None = 0,
  // A solved category-1 level (picture to word), reported by the picture play controller.
  ImageToImage = 1,
  // A solved category-2 level (combined pictures), reported by the picture play controller.
  CombinedImage = 2,
  // A solved proverb level, reported by the proverb play controller.
  Proverb = 3,
  // A rewarded video watched to its reward.
  Video = 4,
};

}  // namespace kalameh
