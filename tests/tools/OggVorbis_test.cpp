// The Ogg Vorbis writer: a file decodes to exactly the samples written (a loop too, for
// all the start that follows its end into the encoder), the same samples give the same
// bytes, and a file that cannot be written is an error, not a silent success.

#include "OggVorbis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

namespace kalameh::test {
namespace {

using kalameh::sound::ReadOggVorbis;
using kalameh::sound::WriteOggVorbis;

class OggVorbisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kalameh-ogg-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // A 441 Hz tone whose cycles fill the length exactly, so it loops seamlessly.
  static std::vector<float> Tone(std::size_t frames) {
    std::vector<float> s(frames);
    for (std::size_t i = 0; i < frames; ++i)
      s[i] = static_cast<float>(0.4 * std::sin(2 * std::numbers::pi * 441.0 * static_cast<double>(i) / 48000.0));
    return s;
  }
  static std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path folder;
};

TEST_F(OggVorbisTest, DecodesToExactlyTheSamplesWrittenLoopOrNot) {
  // Lengths that end on and off the encoder's block steps.
  for (std::size_t frames : {48000u, 48000u + 77u, 4800u, 300u})
    for (bool loop : {false, true}) {
      const auto file = folder / "clip.ogg";
      const std::vector<float> tone = Tone(frames);
      std::string error;
      ASSERT_TRUE(WriteOggVorbis(file, tone, 48000, 0.3f, loop, error)) << error;
      const std::vector<float> heard = ReadOggVorbis(file);
      ASSERT_EQ(heard.size(), frames) << frames << (loop ? " looped" : "");
      double worst = 0;
      for (std::size_t i = 0; i < frames; ++i) worst = std::max(worst, double(std::abs(heard[i] - tone[i])));
      EXPECT_LT(worst, 0.1) << frames << (loop ? " looped" : "") << ": not the tone written";
    }
}

TEST_F(OggVorbisTest, TheSameSamplesGiveTheSameBytes) {
  const std::vector<float> tone = Tone(24000);
  std::string error;
  ASSERT_TRUE(WriteOggVorbis(folder / "a.ogg", tone, 48000, 0.3f, true, error)) << error;
  ASSERT_TRUE(WriteOggVorbis(folder / "b.ogg", tone, 48000, 0.3f, true, error)) << error;
  const std::string a = Bytes(folder / "a.ogg");
  EXPECT_GT(a.size(), 1000u);
  EXPECT_EQ(a, Bytes(folder / "b.ogg"));
}

TEST_F(OggVorbisTest, AFileThatCannotBeWrittenIsAnError) {
  std::string error;
  EXPECT_FALSE(WriteOggVorbis(folder / "no-such-folder" / "clip.ogg", Tone(4800), 48000, 0.3f, false, error));
  EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
  EXPECT_TRUE(ReadOggVorbis(folder / "no-such-folder" / "clip.ogg").empty());
  std::ofstream(folder / "junk.ogg") << "not a sound";
  EXPECT_TRUE(ReadOggVorbis(folder / "junk.ogg").empty());
}

}  // namespace
}  // namespace kalameh::test
