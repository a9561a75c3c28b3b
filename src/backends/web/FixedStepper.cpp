#include "backends/web/FixedStepper.h"

#include <algorithm>
#include <cmath>

namespace platform {

int FixedStepper::Take(double elapsedSeconds) {
  if (!(elapsedSeconds > 0)) return 0;  // a clock that stood still or went back: nothing is due
  carried_ = std::min(carried_ + elapsedSeconds, kLongestStall + kStep);
  // A display frame a little short of the step (16.5 ms against 16.67) still takes one
  // step, and the time it borrowed is paid back by the next frames: the count follows
  // real time on average without alternating between 0 and 2 steps on a jittery clock.
  int steps = static_cast<int>(std::floor((carried_ + kSlack) / kStep));
  steps = std::min(steps, static_cast<int>(std::lround(kLongestStall / kStep)));
  carried_ -= steps * kStep;
  return steps;
}

}  // namespace platform
