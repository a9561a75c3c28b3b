#pragma once
// The frame's clock. Game time advances by the frame's delta times the time scale;
// real time is not scaled. All in seconds, as doubles.

#include <cstdint>

namespace platform {

struct Time {
  double time = 0;               // game time at the start of this frame
  double deltaTime = 0;          // game time of this frame (scaled)
  double unscaledTime = 0;       // real time at the start of this frame
  double unscaledDeltaTime = 0;  // real time of this frame
  double timeScale = 1;
  std::uint64_t frameCount = 0;  // 0 before the first frame
};

}  // namespace platform
