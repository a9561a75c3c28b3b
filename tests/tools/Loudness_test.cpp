// The loudness meter the clips are levelled with and the asset test measures with: it
// must read as a broadcast meter does, or both would agree on a wrong level.

#include "Loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace kalameh::test {
namespace {

using kalameh::sound::IntegratedLoudness;
using kalameh::sound::KWeighting;
using kalameh::sound::PeakDbfs;

constexpr double kRate = 48000;

std::vector<float> Sine(double hz, double amplitude, double seconds, double rate = kRate) {
  std::vector<float> s(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
  return s;
}

std::vector<float> Then(std::vector<float> a, const std::vector<float>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(LoudnessTest, AtFortyEightKilohertzTheWeightingIsTheStandardsFilter) {
  auto [shelf, highPass] = KWeighting(48000);
  EXPECT_NEAR(shelf.b0, 1.53512485958697, 1e-7);
  EXPECT_NEAR(shelf.b1, -2.69169618940638, 1e-7);
  EXPECT_NEAR(shelf.b2, 1.19839281085285, 1e-7);
  EXPECT_NEAR(shelf.a1, -1.69065929318241, 1e-7);
  EXPECT_NEAR(shelf.a2, 0.73248077421585, 1e-7);
  EXPECT_EQ(highPass.b0, 1.0);
  EXPECT_EQ(highPass.b1, -2.0);
  EXPECT_EQ(highPass.b2, 1.0);
  EXPECT_NEAR(highPass.a1, -1.99004745483398, 1e-7);
  EXPECT_NEAR(highPass.a2, 0.99007225036621, 1e-7);
}

TEST(LoudnessTest, ReadsTonesAsABroadcastMeterDoes) {
  struct Case {
    const char* what;
    std::vector<float> samples;
    double lufs;
    double rate = kRate;
  };
  const std::vector<float> silence(static_cast<std::size_t>(10 * kRate), 0.0f);
  const Case cases[] = {
      {"a full-scale 997 Hz tone", Sine(997, 1.0, 5), -3.01},
      {"the same tone 20 dB down", Sine(997, 0.1, 5), -23.01},
      {"the same tone at 44.1 kHz", Sine(997, 0.1, 5, 44100), -23.01, 44100},
      // The silence is under the absolute gate and does not pull the reading down; only
      // the three blocks that hold the tone's last 300, 200 and 100 ms count with it
      // (17 full blocks and 1.5 blocks' worth of tone over 20 blocks).
      {"a tone then ten seconds of silence", Then(Sine(997, 0.1, 2), silence), -23.01 + 10 * std::log10(18.5 / 20)},
      // A quiet passage 30 dB under the rest is under the relative gate.
      {"a tone then a much quieter one", Then(Sine(997, 0.1, 10), Sine(997, 0.00316, 10)), -23.01},
      // A tone 6 dB down within the relative gate counts: the mean of 1 and 1/4 power.
      {"a tone then one 6 dB down", Then(Sine(997, 0.1, 10), Sine(997, 0.05, 10)), -23.01 - 2.04},
      // Shorter than one 400 ms block: read over its own length.
      {"an 80 ms tone", Sine(997, 1.0, 0.08), -3.01},
      // The weighting lifts 997 Hz by 0.69 dB (the offset cancels that), the treble by
      // 4.0 dB, and drops 20 Hz by 13.3 dB.
      {"a 10 kHz tone", Sine(10000, 0.1, 5), -23.01 - 0.69 + 4.0},
      {"a 20 Hz tone", Sine(20, 0.1, 5), -23.01 - 0.69 - 13.3},
  };
  for (const Case& c : cases) EXPECT_NEAR(IntegratedLoudness(c.samples, c.rate), c.lufs, 0.15) << c.what;
}

TEST(LoudnessTest, SilenceHasNoLoudnessAndNoPeak) {
  const double none = -std::numeric_limits<double>::infinity();
  EXPECT_EQ(IntegratedLoudness(std::vector<float>(48000, 0.0f), kRate), none);
  EXPECT_EQ(IntegratedLoudness({}, kRate), none);
  EXPECT_EQ(PeakDbfs(std::vector<float>(100, 0.0f)), none);
}

TEST(LoudnessTest, ThePeakIsTheLargestMagnitudeOfEitherSign) {
  EXPECT_NEAR(PeakDbfs({0.1f, -0.5f, 0.25f}), -6.02, 0.01);
  EXPECT_NEAR(PeakDbfs({0.1f, 1.0f}), 0.0, 1e-9);
}

}  // namespace
}  // namespace kalameh::test
