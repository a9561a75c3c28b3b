#pragma once
// Adds two 32-bit integers, stopping at the limits of the range instead of wrapping
// (a damaged store may hold any value, and a coin balance or a counter must never run
// into undefined behaviour).

#include <cstdint>
#include <limits>

namespace kalameh {

inline std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = std::int64_t{a} + std::int64_t{b};
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

}  // namespace kalameh
