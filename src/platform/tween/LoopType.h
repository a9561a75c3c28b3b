#pragma once
// How a looping tween begins each new cycle.

namespace platform {

enum class LoopType {
  Restart,  // every cycle runs again from the start value
  Yoyo,     // odd cycles run the same curve backwards in time: there and back again
};

}  // namespace platform
