// The desktop sound through SDL's "disk" audio driver, which writes what the sound card
// would play to a file, so no sound card is needed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "backends/scripted/HeadlessLog.h"
#include "backends/sdl/SdlAudio.h"
#include "support/RunProcess.h"
#include "support/TempFolder.h"

namespace kalameh::test {
namespace {

using platform::Audio;
using platform::HeadlessLog;
using platform::LogLevel;
using platform::SdlAudio;

// Both the tone writer and the sample-to-seconds conversion use this rate, so measured spans hold
// only while it is the rate the device plays at.
constexpr int kRate = SdlAudio::kSampleRate;

// Writes the lowest byte first whatever the host's byte order, as WAV fields need: 0x0102 in 2
// bytes goes out as 02 then 01. Bits above the given number of bytes are dropped.
void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A stereo 16-bit tone of the device's rate, so nothing is resampled on the way.
void WriteTone(const std::filesystem::path& file, double seconds, double amplitude) {
  const auto frames = static_cast<std::uint32_t>(seconds * kRate);
  std::ofstream out(file, std::ios::binary);
  out << "RIFF";
  // The RIFF size counts all that follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of
  // the data header make 36, then 4 bytes a frame, two channels of 2 bytes each.
  PutLe(out, 36 + frames * 4, 4);
  out << "WAVEfmt ";
  // Format chunk of 16 bytes: PCM (1), two channels, the rate, then bytes per second at 4 bytes a
  // frame.
  PutLe(out, 16, 4), PutLe(out, 1, 2), PutLe(out, 2, 2), PutLe(out, kRate, 4), PutLe(out, kRate * 4, 4);
  PutLe(out, 4, 2), PutLe(out, 16, 2);
  out << "data";
  PutLe(out, frames * 4, 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    // The amplitude sets the peaks that the tests compare against: 0.8 gives about 26214 and 0.5
    // about 16384.
    const auto s = static_cast<std::int16_t>(std::lround(amplitude * 32767 * std::sin(2 * M_PI * 440.0 * i / kRate)));
    PutLe(out, static_cast<std::uint16_t>(s), 2), PutLe(out, static_cast<std::uint16_t>(s), 2);
  }
}

// What the device played: signed 16-bit samples, both channels interleaved.
std::vector<std::int16_t> ReadSamples(const std::filesystem::path& file) {
  // A file that cannot be opened gives an empty vector, whose peak is 0, so a check for silence
  // alone cannot tell a silent device from one that wrote nothing.
  std::ifstream in(file, std::ios::binary);
  std::vector<std::int16_t> samples;
  for (char b[2]; in.read(b, 2);)
    samples.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(b[0]) | (static_cast<unsigned char>(b[1]) << 8)));
  return samples;
}

// Each sample is widened to int before its absolute value is taken, so -32768 counts as 32768. No
// samples give 0.
int Peak(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Seconds between the first and the last sound the device played.
double AudibleSpan(const std::vector<std::int16_t>& samples) {
  // Starting first past the end marks "nothing heard yet": if all samples are zero it stays above
  // last and the span is 0.
  std::size_t first = samples.size(), last = 0;
  for (std::size_t i = 0; i < samples.size(); ++i)
    if (samples[i] != 0) first = std::min(first, i), last = i;
  // Indexes count the samples of both channels, hence the division by 2 before the rate. Silence
  // between two sounds is part of the span.
  return first > last ? 0.0 : double(last - first) / 2 / kRate;
}

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    output = folder / "device.raw";
    // SDL reads these variables when audio starts, so they must be set before a test builds its
    // SdlAudio.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    WriteTone(folder / "click.wav", 0.05, 0.8);
    WriteTone(folder / "music.wav", 0.1, 0.5);
  }
  // The variables belong to the whole process; left set, they would steer the audio of whatever
  // test runs next, including the unknown driver one test asks for.
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }
  // Runs what on a fresh device, lets it play for seconds, and gives what was played.
  template <class F>
  std::vector<std::int16_t> Played(double seconds, F what) {
    {
      // The inner block destroys the player before the file is read, so the samples are not taken
      // while it may still be writing. Runs within one test share the same output file, and their
      // checks rely on each run starting it anew.
      SdlAudio audio(folder, log);
      EXPECT_TRUE(audio.hasDevice());
      what(audio);
      std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
    return ReadSamples(output);
  }

  TempFolder sounds{"audio"};
  // Initialised from sounds, so it must stay declared after it.
  std::filesystem::path folder = sounds.path(), output;
  HeadlessLog log;
};

TEST_F(SdlAudioTest, DecibelsMapToGainWithZeroFullAndMinusEightySilent) {
  struct Case {
    float decibels, gain;
  };
  // Gain is 10^(dB/20): -20 gives 0.1 and -60 gives 0.001. Above 0 dB it is held at 1, and from
  // -80 down, or for NaN, it is 0.
  for (Case c : {Case{0, 1}, Case{6, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-60, 0.001f}, Case{-80, 0},
                 Case{-200, 0}, Case{NAN, 0}})
    EXPECT_NEAR(SdlAudio::GainOf(c.decibels), c.gain, 1e-4) << c.decibels;
}

TEST_F(SdlAudioTest, AOneShotAtFullVolumeIsHeardAndAtMinusEightyIsSilent) {
  const auto full = Played(0.3, [](Audio& a) { a.playOneShot("click"); });
  EXPECT_GT(Peak(full), 20000);
  const auto silent = Played(0.3, [](Audio& a) {
    a.setMixerFloat(Audio::kSoundMixer, Audio::kVolume, -80);
    a.playOneShot("click");
  });
  // Silence must be written as zeros; without this check an empty file would pass the peak test
  // below.
  EXPECT_GT(silent.size(), 1000u) << "the device played nothing at all";
  EXPECT_EQ(Peak(silent), 0);
}

TEST_F(SdlAudioTest, MinusSixDecibelsPlaysAtHalfTheAmplitude) {
  const int full = Peak(Played(0.3, [](Audio& a) { a.playOneShot("click"); }));
  const int half = Peak(Played(0.3, [](Audio& a) {
    a.setMixerFloat(Audio::kSoundMixer, Audio::kVolume, -6.0206f);
    a.playOneShot("click");
  }));
  // Comparing two runs by ratio cancels any fixed scaling on the way to the file.
  EXPECT_NEAR(double(half) / full, 0.5, 0.03);
}

TEST_F(SdlAudioTest, TheMusicLoopsAndFollowsOnlyTheMusicMixer) {
  // A 0.1 s track heard for far longer than 0.1 s is looping.
  const auto looped = Played(0.6, [](Audio& a) {
    // With the effects muted, whatever is heard shows that the music does not pass through the
    // sound mixer.
    a.setMixerFloat(Audio::kSoundMixer, Audio::kVolume, -80);
    a.playMusic("music");
  });
  EXPECT_GT(AudibleSpan(looped), 0.35);
  const auto muted = Played(0.3, [](Audio& a) {
    a.setMixerFloat(Audio::kMusicMixer, Audio::kVolume, -80);
    a.playMusic("music");
    a.playOneShot("click");
  });
  // Only the click can pass 20000, since the music peaks near 16384 even when unmuted.
  EXPECT_GT(Peak(muted), 20000) << "muting the music silenced the effects";
  // The click lasts 0.05 s, so a longer span would have to come from the music.
  EXPECT_LT(AudibleSpan(muted), 0.08) << "the music went on under -80 dB";
}

TEST_F(SdlAudioTest, TheShippedOggClipsPlayAndTheMusicFollowsItsSwitch) {
  // The build's own clips, each beside an undecodable WAV of its name that must not win.
  for (std::string clip : {"click", "music"}) {
    std::filesystem::copy_file(std::filesystem::path(SoundsDir()) / (clip + ".ogg"), folder / (clip + ".ogg"),
                               std::filesystem::copy_options::overwrite_existing);
    // Overwrites the tone that SetUp wrote. Were the WAV chosen over the Ogg, the clip would fail
    // to decode and the checks below would catch it.
    std::ofstream(folder / (clip + ".wav"), std::ios::trunc) << "not a sound";
  }
  const auto music = Played(0.6, [](Audio& a) { a.playMusic("music"); });
  EXPECT_GT(AudibleSpan(music), 0.4);
  EXPECT_GT(Peak(music), 1000);
  const auto switchedOff = Played(0.4, [](Audio& a) {
    a.setMixerFloat(Audio::kMusicMixer, Audio::kVolume, -80);
    a.playMusic("music");
    a.playOneShot("click");
  });
  EXPECT_GT(Peak(switchedOff), 15000) << "the click was not heard";
  EXPECT_LT(AudibleSpan(switchedOff), 0.15) << "the music went on with its switch off";
  // GoogleTest evaluates the streamed message only on failure, so front() is never called on an
  // empty log.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

TEST_F(SdlAudioTest, MusicWhoseFileComesLaterWaitsSilentlyAndStartsWhenItArrives) {
  const auto waited = Played(0.2, [](Audio& a) {
    // The cast holds because Played hands every callback an SdlAudio.
    auto& audio = static_cast<SdlAudio&>(a);
    // Must come before the play calls: it is what makes an absent file count as on its way rather
    // than missing.
    audio.expectLater("late");
    audio.playMusic("late");
    audio.playOneShot("late");
    EXPECT_EQ(audio.waitingMusic(), "late");
  });
  EXPECT_EQ(Peak(waited), 0);
  EXPECT_TRUE(log.lines().empty()) << "a clip on its way was reported missing: " << log.lines().front().text;

  const auto arrived = Played(0.6, [this](Audio& a) {
    auto& audio = static_cast<SdlAudio&>(a);
    audio.expectLater("late");
    audio.playMusic("late");
    // The file has to be in the folder before clipArrived announces it.
    WriteTone(folder / "late.wav", 0.1, 0.5);
    audio.clipArrived("late");
    EXPECT_EQ(audio.waitingMusic(), "");
  });
  EXPECT_GT(AudibleSpan(arrived), 0.35) << "the music did not start (and loop) when its file came";
  // Removed so that the next run again starts with the clip absent.
  std::filesystem::remove(folder / "late.wav");

  const auto cancelled = Played(0.3, [this](Audio& a) {
    auto& audio = static_cast<SdlAudio&>(a);
    audio.expectLater("late");
    audio.playMusic("late");
    // Stopping must also forget the track still being waited for, or the arrival below would start
    // it.
    audio.stopMusic();
    WriteTone(folder / "late.wav", 0.1, 0.5);
    audio.clipArrived("late");
  });
  EXPECT_EQ(Peak(cancelled), 0) << "music stopped before its file came started anyway";
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

TEST_F(SdlAudioTest, StoppedMusicIsSilent) {
  const auto stopped = Played(0.3, [](Audio& a) {
    a.playMusic("music");
    a.stopMusic();
  });
  // The mixing thread may take one chunk of the track between the two calls, no more.
  EXPECT_LT(AudibleSpan(stopped), 0.08) << "the music went on after it was stopped";
}

TEST_F(SdlAudioTest, MixersKeepTheirVolumeAndRefuseOtherParameters) {
  SdlAudio audio(folder, log);
  EXPECT_EQ(audio.getMixerFloat(Audio::kMusicMixer, Audio::kVolume), 0.0f);
  EXPECT_TRUE(audio.setMixerFloat(Audio::kMusicMixer, Audio::kVolume, -80));
  // A mixer name not seen before is accepted and keeps its own volume; only the parameter name is
  // checked.
  EXPECT_TRUE(audio.setMixerFloat("other", Audio::kVolume, -12));
  EXPECT_FALSE(audio.setMixerFloat(Audio::kSoundMixer, "pitch", 2));
  EXPECT_EQ(audio.getMixerFloat(Audio::kMusicMixer, Audio::kVolume), -80.0f);
  EXPECT_EQ(audio.getMixerFloat("other", Audio::kVolume), -12.0f);
  EXPECT_EQ(audio.getMixerFloat(Audio::kSoundMixer, "pitch"), std::nullopt);
}

TEST_F(SdlAudioTest, AMissingOrUndecodableClipIsReportedOnceAndStaysSilent) {
  std::ofstream(folder / "broken.wav") << "not a sound";
  const auto played = Played(0.2, [](Audio& a) {
    // Nine calls on two bad names leave two log lines: a name is reported once, even when asked
    // for both as effect and as music.
    for (int i = 0; i < 3; ++i) a.playOneShot("nowhere"), a.playOneShot("broken"), a.playMusic("nowhere");
  });
  EXPECT_EQ(Peak(played), 0);
  // Asserted, not just expected, because the lines after it index into the log.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
  EXPECT_THAT(log.lines()[0].text, ::testing::HasSubstr("nowhere"));
  EXPECT_THAT(log.lines()[1].text, ::testing::HasSubstr("broken"));
}

TEST_F(SdlAudioTest, APreparedClipPlaysFromWhatWasDecodedAheadAndAFailedOneIsReportedOnlyAtItsUse) {
  std::ofstream(folder / "broken.wav") << "not a sound";
  const auto played = Played(0.3, [this](Audio& a) {
    auto& audio = static_cast<SdlAudio&>(a);
    EXPECT_TRUE(audio.prepare("click"));
    // Preparing a clip already decoded succeeds again.
    EXPECT_TRUE(audio.prepare("click"));
    // Gone from the folder: only a clip decoded ahead can still be heard.
    std::filesystem::remove(folder / "click.wav");
    audio.expectLater("late");
    EXPECT_FALSE(audio.prepare("nowhere"));
    EXPECT_FALSE(audio.prepare("broken"));
    EXPECT_FALSE(audio.prepare("late"));
    EXPECT_TRUE(log.lines().empty()) << "preparing reported " << log.lines().front().text;
    a.playOneShot("click");
    // The first two are reported now, at their use; "late" is still expected and adds no line,
    // which leaves two.
    a.playOneShot("nowhere"), a.playOneShot("broken"), a.playOneShot("late");
  });
  EXPECT_GT(Peak(played), 20000) << "the prepared click was not heard";
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_THAT(log.lines()[0].text, ::testing::HasSubstr("nowhere"));
  EXPECT_THAT(log.lines()[1].text, ::testing::HasSubstr("broken"));
}

TEST_F(SdlAudioTest, WithoutASoundDeviceEveryCallIsHarmlessAndTheErrorIsLoggedOnce) {
  // Replaces the "disk" driver from SetUp, so that opening the device fails.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlAudio audio(folder, log);
  EXPECT_FALSE(audio.hasDevice());
  // False although click.wav is in the folder: without a device nothing is prepared.
  EXPECT_FALSE(audio.prepare("click"));
  audio.playOneShot("click");
  audio.playMusic("music");
  audio.stopMusic();
  EXPECT_TRUE(audio.setMixerFloat(Audio::kSoundMixer, Audio::kVolume, -80));
  // Volumes are remembered even with nothing to play them on.
  EXPECT_EQ(audio.getMixerFloat(Audio::kSoundMixer, Audio::kVolume), -80.0f);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
}

}  // namespace
}  // namespace kalameh::test
