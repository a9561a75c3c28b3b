/*
 * Measures loudness by turning samples into filtered power, power into block means, and block
 * means into one gated average. Averages are taken on linear power; decibels serve only to compare
 * with the gates and to give the result. Filter memory starts at zero in each call, so calls do
 * not affect one another.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace kalameh::sound {

namespace {

constexpr double kAbsoluteGate = -70.0;
constexpr double kRelativeGate = -10.0;

double LufsOf(double meanSquare) {
  // Silence becomes -infinity, which no gate lets through. A full-scale sine has mean square 0.5,
  // or -3.01 dB; the offset cancels the filter's lift near 997 Hz.
  if (meanSquare <= 0) return -std::numeric_limits<double>::infinity();
  return -0.691 + 10.0 * std::log10(meanSquare);
}

// The K-weighted samples, squared.
std::vector<double> WeightedPower(const std::vector<float>& samples, double rate) {
  std::vector<double> power(samples.size());
  std::array<Biquad, 2> stages = KWeighting(rate);
  std::array<double, 4> state[2] = {{0, 0, 0, 0}, {0, 0, 0, 0}};  // x1, x2, y1, y2
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double v = samples[i];
    for (int s = 0; s < 2; ++s) {
      const Biquad& f = stages[s];
      // Each section keeps its own history, and the shelf's output is the high-pass's input.
      auto& [x1, x2, y1, y2] = state[s];
      double y = f.b0 * v + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
      // Older values move first, or x1 and y1 would be lost before reaching x2 and y2.
      x2 = x1, x1 = v, y2 = y1, y1 = y;
      v = y;
    }
    power[i] = v * v;
  }
  return power;
}

// Mean square of every 400 ms block, blocks 100 ms apart; one block over everything
// when the signal is shorter than a block.
std::vector<double> BlockMeans(const std::vector<double>& power, double rate) {
  // sums[i] holds the power of the first i samples, so each block costs one subtraction despite
  // the overlap.
  std::vector<double> sums(power.size() + 1, 0.0);
  for (std::size_t i = 0; i < power.size(); ++i) sums[i + 1] = sums[i] + power[i];
  const auto block = static_cast<std::size_t>(std::lround(0.4 * rate));
  const auto step = static_cast<std::size_t>(std::lround(0.1 * rate));
  std::vector<double> means;
  if (power.empty()) return means;
  if (power.size() < block) return {sums.back() / static_cast<double>(power.size())};
  // Only whole blocks count: two seconds at 48 kHz give starts 0 to 76800 in steps of 4800, 17
  // blocks.
  for (std::size_t start = 0; start + block <= power.size(); start += step)
    means.push_back((sums[start + block] - sums[start]) / static_cast<double>(block));
  return means;
}

double MeanAbove(const std::vector<double>& means, double gate, std::size_t& count) {
  double sum = 0;
  count = 0;
  for (double m : means)
    if (LufsOf(m) > gate) sum += m, ++count;
  return count == 0 ? 0.0 : sum / static_cast<double>(count);
}

}  // namespace

std::array<Biquad, 2> KWeighting(double rate) {
  // The shelf: +4 dB above ~1.7 kHz, a model of the head's effect on what reaches the ear.
  double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
  const double q = 0.7071752369554196;
  const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  // Dividing by a0 scales the leading feedback coefficient to 1, which is why Biquad has no field
  // for it.
  double a0 = 1.0 + k / q + k * k;
  Biquad shelf{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
               2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
  // The high-pass: the ear hears little of the lowest bass.
  k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
  const double q2 = 0.5003270373238773;
  a0 = 1.0 + k / q2 + k * k;
  // The numerator sums to zero, so a constant offset in the signal adds no lasting loudness.
  Biquad highPass{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q2 + k * k) / a0};
  return {shelf, highPass};
}

double IntegratedLoudness(const std::vector<float>& samples, double rate) {
  std::vector<double> means = BlockMeans(WeightedPower(samples, rate), rate);
  std::size_t count = 0;
  double ungated = MeanAbove(means, kAbsoluteGate, count);
  if (count == 0) return -std::numeric_limits<double>::infinity();
  // The second gate never drops under the first: at -65 ungated it stays at -70, not -75. The
  // loudest block is at least the average, so one always passes.
  double gated = MeanAbove(means, std::max(kAbsoluteGate, LufsOf(ungated) + kRelativeGate), count);
  return LufsOf(gated);
}

double PeakDbfs(const std::vector<float>& samples) {
  float peak = 0;
  for (float v : samples) peak = std::max(peak, std::abs(v));
  return peak > 0 ? 20.0 * std::log10(peak) : -std::numeric_limits<double>::infinity();
}

}  // namespace kalameh::sound
