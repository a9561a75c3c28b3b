/*
 * Computes tween progress from elapsed time: EaseValue clamps the fraction, then applies the
 * chosen curve's formula.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {
constexpr double kBackOvershoot = 1.70158;

double InOutQuad(double t) {
  double u = 2 * t;
  if (u < 1) return 0.5 * u * u;
  // Mirrors the first half and meets it at 0.5; t = 0.75 gives u = 1.5 and 0.875.
  return -0.5 * ((u - 1) * (u - 3) - 1);
}

double OutBack(double t) {
  double u = t - 1;
  // Passes 1 before settling: t = 0.5 gives about 1.088.
  return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}
}  // namespace

double EaseValue(Ease ease, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2);
    case Ease::InOutQuad: return InOutQuad(t);
    case Ease::InOutSine: return -0.5 * (std::cos(std::numbers::pi * t) - 1);
    // Dips below 0 first, about -0.088 at t = 0.5.
    case Ease::InBack: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::OutBack: return OutBack(t);
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3);
  }
  return t;
}

const std::vector<std::string>& EaseNames() {
  // Keep this order in step with the enumeration, whose values index it.
  static const std::vector<std::string> names{"Linear",    "InQuad",    "OutQuad", "InOutQuad",
                                              "InOutSine", "InBack",    "OutBack", "OutCubic"};
  return names;
}

}  // namespace platform
