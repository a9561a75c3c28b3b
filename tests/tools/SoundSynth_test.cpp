// The shipped sound clips themselves, decoded from their Ogg Vorbis files as a player
// would hear them: lengths, loudness, peaks, file sizes, and for the music a seam that
// does not click and no stretch of ten seconds that comes back unchanged.

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "Loudness.h"
#include "support/RunProcess.h"

namespace kalameh::test {
namespace {

using kalameh::sound::IntegratedLoudness;
using kalameh::sound::PeakDbfs;

struct Clip {
  int channels = 0;
  long rate = 0;
  std::vector<float> samples;  // the first channel
  std::uintmax_t bytes = 0;
  double seconds() const { return rate == 0 ? 0.0 : static_cast<double>(samples.size()) / static_cast<double>(rate); }
};

std::filesystem::path FileOf(const std::string& name) { return std::filesystem::path(SoundsDir()) / (name + ".ogg"); }

// The clip decoded with libvorbisfile; no samples when it is missing or not Vorbis.
Clip Decode(const std::string& name) {
  Clip clip;
  const std::filesystem::path file = FileOf(name);
  OggVorbis_File vf;
  if (ov_fopen(file.c_str(), &vf) != 0) return clip;
  const vorbis_info* info = ov_info(&vf, -1);
  clip.channels = info->channels;
  clip.rate = info->rate;
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    const long frames = ov_read_float(&vf, &pcm, 4096, &section);
    if (frames <= 0) break;
    clip.samples.insert(clip.samples.end(), pcm[0], pcm[0] + frames);
  }
  ov_clear(&vf);
  std::error_code error;
  clip.bytes = std::filesystem::file_size(file, error);
  return clip;
}

const Clip& Music() {
  static const Clip music = Decode("music");
  return music;
}

// Root mean square in dB of full scale of samples [from, to).
double RmsDb(const std::vector<float>& s, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return 10.0 * std::log10(sum / static_cast<double>(to - from) + 1e-20);
}

// The step over the seam of a loop that the sound's own slope does not explain: the
// first sample against the line through the last two, and the last against the line
// through the first two, averaged.
double SeamStep(const std::vector<float>& s) {
  const std::size_t n = s.size();
  const double forward = s[0] - (2.0 * s[n - 1] - s[n - 2]);
  const double backward = s[n - 1] - (2.0 * s[0] - s[1]);
  return 0.5 * (std::abs(forward) + std::abs(backward));
}

// Whether a loop plays through its seam without a click or a gap: the unexplained step
// stays under -34 dBFS (about the level of the coding noise Vorbis leaves in every
// sample here, which meets itself at the seam from both ends of the file; a cut steps
// by ten times that), and neither the last nor the first 10 ms fade out: each is within
// 12 dB of the loop's mean level.
::testing::AssertionResult SeamIsSmooth(const std::vector<float>& s, long rate) {
  const std::size_t window = static_cast<std::size_t>(rate / 100), n = s.size();
  if (n < 4 * window) return ::testing::AssertionFailure() << "too short to loop";
  const double step = SeamStep(s), meanDb = RmsDb(s, 0, n);
  if (step > 0.02) return ::testing::AssertionFailure() << "the seam steps by " << step;
  for (double edgeDb : {RmsDb(s, n - window, n), RmsDb(s, 0, window)})
    if (edgeDb < meanDb - 12.0)
      return ::testing::AssertionFailure() << "the seam fades to " << edgeDb << " dBFS from " << meanDb;
  return ::testing::AssertionSuccess();
}

// The longest stretch, in seconds, that comes back unchanged somewhere else in the loop
// (at least a second later, wrapping round the seam). Each 100 ms frame is described by
// the strength of every note of the mode over three octaves; two frames are alike when
// those descriptions point the same way (cosine over 0.99).
double LongestRepeat(const std::vector<float>& s, long rate) {
  const std::size_t frame = static_cast<std::size_t>(rate / 10), count = s.size() / frame;
  const double cents[] = {0, 150, 300, 500, 700, 800, 1000};
  std::vector<double> notes;
  for (int octave = -1; octave <= 1; ++octave)
    for (double c : cents) notes.push_back(293.66 * std::pow(2.0, octave + c / 1200.0));
  std::vector<std::vector<double>> features(count);
  for (std::size_t f = 0; f < count; ++f) {
    double length = 1e-30;
    for (double hz : notes) {
      // Goertzel: the strength of one frequency over the frame.
      const double k = 2 * std::cos(2 * std::numbers::pi * hz / static_cast<double>(rate));
      double a = 0, b = 0;
      for (std::size_t i = f * frame; i < (f + 1) * frame; ++i) {
        const double v = s[i] + k * a - b;
        b = a, a = v;
      }
      const double power = a * a + b * b - k * a * b;
      features[f].push_back(std::sqrt(std::max(0.0, power)));
      length += power;
    }
    for (double& v : features[f]) v /= std::sqrt(length);
  }
  std::size_t longest = 0;
  for (std::size_t lag = 10; lag + 10 <= count; ++lag) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < 2 * count && run < count; ++i) {
      const auto& a = features[i % count];
      const auto& b = features[(i + lag) % count];
      double cosine = 0;
      for (std::size_t j = 0; j < a.size(); ++j) cosine += a[j] * b[j];
      run = cosine > 0.99 ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return static_cast<double>(longest) / 10.0;
}

class EffectClipTest : public ::testing::TestWithParam<const char*> {};

TEST_P(EffectClipTest, IsAShortMonoClipAboutMinusSixteenLufsThatEndsInSilence) {
  const Clip clip = Decode(GetParam());
  ASSERT_FALSE(clip.samples.empty()) << FileOf(GetParam()) << " is missing or not Ogg Vorbis";
  EXPECT_EQ(clip.channels, 1);
  EXPECT_EQ(clip.rate, 48000);
  EXPECT_GT(clip.seconds(), 0.05);
  EXPECT_LT(clip.seconds(), 1.5);
  EXPECT_NEAR(IntegratedLoudness(clip.samples, static_cast<double>(clip.rate)), -16.0, 1.0);
  EXPECT_LT(PeakDbfs(clip.samples), -1.0);
  const std::vector<float> tail(clip.samples.end() - clip.rate / 500, clip.samples.end());
  EXPECT_LT(PeakDbfs(tail), -30.0) << "ends with a click";
  EXPECT_LE(clip.bytes, 16u * 1024) << "an effect clip of a second or less needs no more";
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectClipTest,
                         ::testing::Values("click", "clean", "wrong", "win", "hint", "hammer", "coin"));

TEST(MusicClipTest, IsAMinuteToTwoOfMonoMusicAboutMinusTwentyLufsInABudget) {
  const Clip& music = Music();
  ASSERT_FALSE(music.samples.empty()) << FileOf("music") << " is missing or not Ogg Vorbis";
  EXPECT_EQ(music.channels, 1);
  EXPECT_EQ(music.rate, 48000);
  EXPECT_GE(music.seconds(), 60.0);
  EXPECT_LE(music.seconds(), 120.0);
  EXPECT_NEAR(IntegratedLoudness(music.samples, static_cast<double>(music.rate)), -20.0, 1.0);
  EXPECT_LT(PeakDbfs(music.samples), -1.0);
  EXPECT_LE(music.bytes, 1'500'000u);
}

TEST(MusicClipTest, LoopsWithoutAClick) {
  const Clip& music = Music();
  ASSERT_GT(music.seconds(), 2.0);
  EXPECT_TRUE(SeamIsSmooth(music.samples, music.rate));
  // The check hears a cut: the same music looped early, at the worst moment of its last
  // second, clicks.
  const std::vector<float>& m = music.samples;
  std::size_t worstEnd = m.size();
  double worst = 0;
  for (std::size_t end = m.size() - music.rate; end < m.size(); ++end) {
    // A loop of the four samples around that seam: the first two, then the last two.
    const double step = SeamStep({m[0], m[1], m[end - 2], m[end - 1]});
    if (step > worst) worst = step, worstEnd = end;
  }
  const std::vector<float> cut(m.begin(), m.begin() + static_cast<std::ptrdiff_t>(worstEnd));
  EXPECT_FALSE(SeamIsSmooth(cut, music.rate));
  // And a gap: the same music faded out over its last 100 ms and in over its first.
  std::vector<float> faded = m;
  const std::size_t fade = static_cast<std::size_t>(music.rate / 10);
  for (std::size_t i = 0; i < fade; ++i) {
    const float gain = static_cast<float>(i) / static_cast<float>(fade);
    faded[i] *= gain, faded[faded.size() - 1 - i] *= gain;
  }
  EXPECT_FALSE(SeamIsSmooth(faded, music.rate));
}

TEST(MusicClipTest, NoTenSecondsComeBackUnchanged) {
  const Clip& music = Music();
  ASSERT_GT(music.seconds(), 40.0);
  EXPECT_LT(LongestRepeat(music.samples, music.rate), 10.0);
  // The measure hears a repeat: twelve seconds of the music copied over a later part.
  std::vector<float> copied = music.samples;
  std::copy_n(music.samples.begin(), 12 * music.rate, copied.begin() + 30 * music.rate);
  EXPECT_GE(LongestRepeat(copied, music.rate), 10.0);
}

}  // namespace
}  // namespace kalameh::test
