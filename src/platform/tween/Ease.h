#pragma once
// The easing curves of the tweening library. Every curve maps the elapsed fraction
// t in [0, 1] to a progress value, 0 at t = 0 and 1 at t = 1; the back curves
// overshoot by the customary s = 1.70158 (about 10 % beyond the end for out-back).

#include <string>
#include <vector>

namespace platform {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack, OutCubic };

// The progress of the curve at t; t is limited to [0, 1] first.
double EaseValue(Ease ease, double t);

// The curves' names ("Linear", "InQuad", "OutQuad", ...), indexed by the enumeration's
// value, so scene fields holding a curve can be registered and dumped by name.
const std::vector<std::string>& EaseNames();

}  // namespace platform
