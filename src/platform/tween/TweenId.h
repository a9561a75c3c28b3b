#pragma once
// The identity of a tween in its engine's tween pool. Like ObjectId it is checked by
// generation: once the tween has ended, its id resolves to nothing, even after the
// slot is reused by a later tween.

#include <cstdint>

namespace platform {

struct TweenId {
  std::uint32_t index = 0;  // 0 is "none"
  std::uint32_t generation = 0;
  friend bool operator==(TweenId, TweenId) = default;
};

}  // namespace platform
