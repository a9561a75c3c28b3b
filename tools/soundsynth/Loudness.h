#pragma once
// Loudness of a mono clip as a broadcast loudness meter reads it (ITU-R BS.1770): the
// signal is K-weighted (a high shelf near 1.7 kHz and a high-pass near 38 Hz), its mean
// square is taken over 400 ms blocks overlapping by 75 %, and the integrated loudness is
// the mean over the blocks that pass two gates: an absolute one at -70 LUFS and a
// relative one 10 LU under the loudness of the blocks that passed the first.
//
// Effect clips are often shorter than one block; such a clip is read as one block over
// its whole length (a momentary loudness), so a 80 ms click still has a loudness.
//
// A 997 Hz sine of amplitude 1 reads -3.01 LUFS; silence reads -infinity.

#include <array>
#include <vector>

namespace kalameh::sound {

// One second-order filter section: y = b0 x + b1 x1 + b2 x2 - a1 y1 - a2 y2.
struct Biquad {
  double b0, b1, b2, a1, a2;
};

// The two K-weighting sections (shelf, then high-pass) designed for a sample rate.
std::array<Biquad, 2> KWeighting(double rate);

// Integrated, gated loudness in LUFS of mono samples at a sample rate.
double IntegratedLoudness(const std::vector<float>& samples, double rate);

// The largest sample magnitude in dB of full scale (1.0); -infinity for silence.
double PeakDbfs(const std::vector<float>& samples);

}  // namespace kalameh::sound
