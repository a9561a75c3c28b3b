#pragma once
// The generator both the desktop game and the headless runner use: a Mersenne Twister
// seeded once from the operating system, or from a given seed so that a run's key
// layouts and hint choices repeat. The same seed gives the same draws, in the same
// order, with the same standard library.

#include <cstdint>
#include <random>

#include "platform/services/Random.h"

namespace platform {

class MersenneRandom final : public Random {
 public:
  MersenneRandom();  // seeded from std::random_device
  explicit MersenneRandom(std::uint64_t seed);
  // Starts the sequence of seed over.
  void Seed(std::uint64_t seed);

  int Range(int a, int b) override;
  float Range(float a, float b) override;

 private:
  std::mt19937 engine_;
};

}  // namespace platform
