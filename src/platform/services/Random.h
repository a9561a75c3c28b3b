#pragma once
// Random numbers for the game's draws (letter padding, hint cells, coin spread).

namespace platform {

class Random {
 public:
  virtual ~Random() = default;
  // A uniform integer in [a, b). An empty range (b <= a) gives a, so no caller can
  // ask for a draw from nothing.
  virtual int Range(int a, int b) = 0;
  // A uniform real in [a, b], both ends included; a > b draws from [b, a].
  virtual float Range(float a, float b) = 0;
};

}  // namespace platform
