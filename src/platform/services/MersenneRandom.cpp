/*
 * Draws integers and reals from one shared engine, so every draw that uses it shifts the ones
 * after.
 */
#include "platform/services/MersenneRandom.h"

namespace platform {

MersenneRandom::MersenneRandom() {
  std::random_device device;
  std::seed_seq seq{device(), device(), device(), device()};
  engine_.seed(seq);
}

MersenneRandom::MersenneRandom(std::uint64_t seed) { Seed(seed); }

void MersenneRandom::Seed(std::uint64_t seed) {
  // Both halves go in, so seeds differing only above bit 31 still differ.
  std::seed_seq seq{std::uint32_t(seed), std::uint32_t(seed >> 32)};
  engine_.seed(seq);
}

int MersenneRandom::Range(int a, int b) {
  // Returns without touching the engine, so an empty range leaves the sequence where it was.
  if (b <= a) return a;
  return std::uniform_int_distribution<int>(a, b - 1)(engine_);
}

float MersenneRandom::Range(float a, float b) {
  // A step count drawn with both ends included, so b itself can come out.
  constexpr std::uint32_t kSteps = 1u << 24;
  const std::uint32_t step = std::uniform_int_distribution<std::uint32_t>(0, kSteps)(engine_);
  // Returned directly so that rounding cannot miss b.
  if (step == kSteps) return b;
  return a + (b - a) * (float(step) / float(kSteps));
}

}  // namespace platform
