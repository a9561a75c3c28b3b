// The synthesized clips: each is a well-formed PCM WAV that really sounds, and the music
// loop ends where it begins, so repeating it makes no click.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/RunProcess.h"

namespace kalameh::test {
namespace {

struct Wav {
  std::uint16_t format = 0, channels = 0, bits = 0;
  std::uint32_t rate = 0;
  std::vector<std::int16_t> samples;
};

std::uint32_t Read(const std::string& bytes, std::size_t at, int count) {
  std::uint32_t v = 0;
  for (int i = count - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes.at(at + i));
  return v;
}

Wav Load(const std::string& clip) {
  std::ifstream in(SoundsDir() + "/" + clip + ".wav", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Wav w;
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0) return w;
  w.format = static_cast<std::uint16_t>(Read(bytes, 20, 2));
  w.channels = static_cast<std::uint16_t>(Read(bytes, 22, 2));
  w.rate = Read(bytes, 24, 4);
  w.bits = static_cast<std::uint16_t>(Read(bytes, 34, 2));
  std::uint32_t dataBytes = Read(bytes, 40, 4);
  if (bytes.compare(36, 4, "data") != 0 || 44 + dataBytes != bytes.size()) return w;
  for (std::size_t i = 44; i + 1 < bytes.size(); i += 2)
    w.samples.push_back(static_cast<std::int16_t>(Read(bytes, i, 2)));
  return w;
}

int Peak(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  int peak = 0;
  for (std::size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::abs(int{s[i]}));
  return peak;
}

class SoundSynthTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SoundSynthTest, EachClipIsAMonoSixteenBitWavThatSoundsAndFadesOut) {
  Wav w = Load(GetParam());
  ASSERT_FALSE(w.samples.empty()) << GetParam() << " is missing or malformed";
  EXPECT_EQ(w.format, 1);
  EXPECT_EQ(w.channels, 1);
  EXPECT_EQ(w.bits, 16);
  EXPECT_EQ(w.rate, 44100u);
  EXPECT_GT(Peak(w.samples, 0, w.samples.size()), 16000) << "too quiet to hear";
  EXPECT_LT(Peak(w.samples, w.samples.size() - 64, w.samples.size()), 800) << "ends with a click";
}

INSTANTIATE_TEST_SUITE_P(Clips, SoundSynthTest,
                         ::testing::Values("click", "clean", "wrong", "win", "hint", "hammer", "coin", "music"));

TEST(SoundSynthMusicTest, TheMusicLoopLastsSecondsAndStartsSoftlyWhereItEnds) {
  Wav w = Load("music");
  ASSERT_GT(w.samples.size(), 44100u * 4);
  EXPECT_LT(std::abs(int{w.samples.front()}), 800);
  EXPECT_LT(std::abs(int{w.samples.back()}), 800);
}

}  // namespace
}  // namespace kalameh::test
