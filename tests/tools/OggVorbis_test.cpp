// The Ogg Vorbis writer: a file decodes to exactly the samples written (a loop too, for
// all the start that follows its end into the encoder), a loop plays round through the
// game's own audio without a gap or a click, the same samples give the same bytes, and
// a file that cannot be written is an error, not a silent success.

#include "OggVorbis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "backends/scripted/HeadlessLog.h"
#include "backends/sdl/SdlAudio.h"
#include "support/TempFolder.h"

namespace kalameh::test {
namespace {

using kalameh::sound::ReadOggVorbis;
using kalameh::sound::WriteOggVorbis;

class OggVorbisTest : public ::testing::Test {
 protected:
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }

  // A tone at 48 kHz; it loops seamlessly when its cycles fill the length exactly.
  static std::vector<float> Tone(std::size_t frames, double hz = 441.0) {
    std::vector<float> s(frames);
    for (std::size_t i = 0; i < frames; ++i)
      s[i] = static_cast<float>(0.4 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / 48000.0));
    return s;
  }
  static std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  TempFolder clips{"ogg"};
  std::filesystem::path folder = clips.path();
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

TEST_F(OggVorbisTest, ALoopPlaysRoundThroughTheGamesAudioWithoutAGapOrAClick) {
  // Half a second of 1200 Hz: 600 whole cycles, heard for more than two turns.
  std::string error;
  ASSERT_TRUE(WriteOggVorbis(folder / "loop.ogg", Tone(24000, 1200.0), 48000, 0.3f, true, error)) << error;
  const auto device = folder / "device.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", device.c_str(), 1);
  {
    platform::HeadlessLog log;
    platform::SdlAudio audio(folder, log);
    ASSERT_TRUE(audio.hasDevice());
    audio.playMusic("loop");
    std::this_thread::sleep_for(std::chrono::milliseconds(1600));
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
  }

  // The left channel of what the device played, from its first sound to its last.
  std::vector<double> played;
  std::ifstream in(device, std::ios::binary);
  for (char b[4]; in.read(b, 4);)
    played.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(b[0]) | (static_cast<unsigned char>(b[1]) << 8)) /
                     32768.0);
  const auto first = std::find_if(played.begin(), played.end(), [](double v) { return v != 0; });
  const auto last = std::find_if(played.rbegin(), played.rend(), [](double v) { return v != 0; }).base();
  ASSERT_GT(last - first, 48000) << "not heard past its second turn";
  // A sine bends by -(2 pi f / rate)^2 times itself at every sample. The coding leaves
  // the seam off by under 0.01; a gap, a lost or a repeated sample there bends it by
  // about 0.06, a loop that is not whole cycles by 0.16.
  const double bend = std::pow(2 * std::numbers::pi * 1200.0 / 48000.0, 2);
  double worst = 0;
  for (auto at = first + 2; at < last; ++at)
    worst = std::max(worst, std::abs(at[0] - 2 * at[-1] + at[-2] + bend * at[-1]));
  EXPECT_LT(worst, 0.02);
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
