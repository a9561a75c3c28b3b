// Writes the game's sound clips as mono Ogg Vorbis files into a folder, so the game
// ships no downloaded or recorded audio: every clip is synthesized here.
//
//   kalameh_soundsynth OUT_DIR
//
// Clips: click, clean, wrong, win, hint, hammer, coin (one-shots, about -16 LUFS) and
// music (a 96-second loop whose end flows into its start, about -20 LUFS, so the effects
// stand clearly over it). No clip peaks above -1 dBFS. One line per clip tells its
// length, loudness, peak and size.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <iostream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "Loudness.h"
#include "Music.h"
#include "OggVorbis.h"

namespace {

constexpr int kRate = 48000;  // the game's sound device rate: nothing is resampled
constexpr double kTau = 2.0 * std::numbers::pi;

using Samples = std::vector<double>;

// A note: frequency (Hz), start and length (seconds), loudness 0..1.
struct Note {
  double hz;
  double at;
  double length;
  double loudness;
};

// Attack-decay envelope: a quick rise, then an exponential fall to silence at the end.
double Envelope(double t, double length, double attack = 0.005) {
  if (t < 0 || t >= length) return 0;
  if (t < attack) return t / attack;
  double fall = (t - attack) / (length - attack);
  return std::exp(-4.0 * fall) * (1.0 - fall);
}

// A soft bell-like tone: a sine with a quieter octave and fifth above it.
double Tone(double hz, double t) {
  return std::sin(kTau * hz * t) + 0.3 * std::sin(kTau * 2 * hz * t) + 0.1 * std::sin(kTau * 3 * hz * t);
}

Samples Render(double seconds, const std::vector<Note>& notes) {
  Samples out(static_cast<std::size_t>(seconds * kRate), 0.0);
  for (const Note& n : notes)
    for (std::size_t i = static_cast<std::size_t>(n.at * kRate); i < out.size(); ++i) {
      double t = static_cast<double>(i) / kRate - n.at;
      if (t >= n.length) break;
      out[i] += n.loudness * Envelope(t, n.length) * Tone(n.hz, t);
    }
  return out;
}

Samples Hammer() {
  // A knock: a falling low tone with a burst of noise at the strike.
  std::mt19937 noise(7);
  // The generator's raw numbers, not a standard distribution: those differ between libraries.
  auto white = [](std::mt19937& g) { return static_cast<double>(g()) / 2147483648.0 - 1.0; };
  Samples out(static_cast<std::size_t>(0.35 * kRate));
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double hz = 180.0 * std::exp(-6.0 * t) + 60.0;
    out[i] = 0.8 * Envelope(t, 0.35, 0.002) * std::sin(kTau * hz * t) + 0.5 * Envelope(t, 0.05, 0.001) * white(noise);
  }
  return out;
}

Samples Wrong() {
  // Two low, slightly sour buzzes.
  Samples out(static_cast<std::size_t>(0.5 * kRate));
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double local = t < 0.22 ? t : t - 0.25;
    double length = 0.2;
    double hz = t < 0.22 ? 196.0 : 185.0;
    double square = std::sin(kTau * hz * local) > 0 ? 1.0 : -1.0;
    out[i] = (local >= 0 && local < length) ? 0.35 * Envelope(local, length) * square : 0.0;
  }
  return out;
}

// How loud a clip is made: integrated loudness, and the ceiling its peak is kept under
// before encoding (lossy coding can raise a struck string's peak by a dB or two).
struct Level {
  double lufs;
  double peakCeilingDbfs;
};
constexpr Level kEffectLevel{-16.0, -1.5};
// The struck strings gain the most in coding: starting lower spares a second encoding.
constexpr Level kMusicLevel{-20.0, -2.5};
// The decoded peak must stay under this; the ceiling is lowered until it does.
constexpr double kDecodedPeakDbfs = -1.2;
constexpr float kVorbisQuality = 0.3f;

// Rounds off the rare peaks above the knee so none reaches the ceiling (the struck
// attacks of strings, the hammer's noise: too short for the bending to be heard).
float Limited(double v, double ceiling) {
  const double knee = 0.7 * ceiling, a = std::abs(v);
  if (a <= knee) return static_cast<float>(v);
  return static_cast<float>(std::copysign(knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee)), v));
}

// The samples brought to the level's loudness under its peak ceiling. A clip that fits
// is only scaled; one whose peaks would pass the ceiling is limited, and as that takes a
// little loudness the gain is found again a few times.
std::vector<float> Leveled(const Samples& s, const Level& level) {
  const double ceiling = std::pow(10.0, level.peakCeilingDbfs / 20.0);
  std::vector<float> out(s.begin(), s.end());
  double gainDb = level.lufs - kalameh::sound::IntegratedLoudness(out, kRate);
  const bool limit = kalameh::sound::PeakDbfs(out) + gainDb > level.peakCeilingDbfs;
  for (int round = 0; round < (limit ? 4 : 1); ++round) {
    const double gain = std::pow(10.0, gainDb / 20.0);
    for (std::size_t i = 0; i < s.size(); ++i) out[i] = limit ? Limited(s[i] * gain, ceiling) : float(s[i] * gain);
    gainDb += level.lufs - kalameh::sound::IntegratedLoudness(out, kRate);
  }
  return out;
}

std::vector<std::pair<std::string, std::function<Samples()>>> Clips() {
  return {
      {"click", [] { return Render(0.08, {{1318.5, 0, 0.07, 1}}); }},
      {"clean", [] { return Render(0.15, {{659.25, 0, 0.06, 1}, {523.25, 0.06, 0.08, 1}}); }},
      {"wrong", Wrong},
      {"win", [] { return Render(1.2, {{523.25, 0, 0.3, 1}, {659.25, 0.15, 0.3, 1}, {783.99, 0.3, 0.3, 1},
                                       {1046.5, 0.45, 0.7, 1}}); }},
      {"hint", [] { return Render(0.5, {{880, 0, 0.2, 1}, {1174.7, 0.1, 0.35, 1}}); }},
      {"hammer", Hammer},
      {"coin", [] { return Render(0.35, {{1567.98, 0, 0.1, 1}, {2093.0, 0.07, 0.27, 1}}); }},
      {"music", [] { return kalameh::sound::Music(kRate); }},
  };
}

// Encodes a clip at its level into file. What a player decodes is checked: all of its
// samples and no more (a loop must not grow), and its peak: lossy coding moves peaks,
// so the ceiling is lowered until that stays under the limit. False (and why, on the
// error stream) on a fault.
bool WriteClip(const std::filesystem::path& file, const Samples& made, Level level, bool loop) {
  for (int round = 0;; ++round) {
    const std::vector<float> samples = Leveled(made, level);
    std::string problem;
    if (!kalameh::sound::WriteOggVorbis(file, samples, kRate, kVorbisQuality, loop, problem)) {
      std::cerr << "kalameh_soundsynth: " << problem << "\n";
      return false;
    }
    const std::vector<float> heard = kalameh::sound::ReadOggVorbis(file);
    if (heard.size() != samples.size()) {
      std::cerr << "kalameh_soundsynth: " << file.string() << " decodes to " << heard.size() << " samples, not "
                << samples.size() << "\n";
      return false;
    }
    const double decodedPeak = kalameh::sound::PeakDbfs(heard);
    if (decodedPeak <= kDecodedPeakDbfs) return true;
    if (round == 8) {
      std::cerr << "kalameh_soundsynth: " << file.string() << " still peaks at " << decodedPeak << " dBFS\n";
      return false;
    }
    level.peakCeilingDbfs -= decodedPeak - kDecodedPeakDbfs + 0.2;
  }
}

// One line of what a player hears in a file: its length, loudness and peak, decoded.
void Report(const std::filesystem::path& file) {
  const std::vector<float> heard = kalameh::sound::ReadOggVorbis(file);
  std::error_code error;
  std::cout << std::fixed << std::setprecision(1) << std::left << std::setw(11) << file.filename().string()
            << std::right << std::setw(6) << static_cast<double>(heard.size()) / kRate << " s " << std::setw(6)
            << kalameh::sound::IntegratedLoudness(heard, kRate) << " LUFS  peak " << std::setw(5)
            << kalameh::sound::PeakDbfs(heard) << " dBFS " << std::setw(8) << std::filesystem::file_size(file, error)
            << " bytes\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kalameh_soundsynth OUT_DIR\n";
    return 2;
  }
  std::filesystem::path dir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  for (auto& [name, make] : Clips()) {
    const bool music = name == "music";
    const std::filesystem::path file = dir / (name + ".ogg");
    if (!WriteClip(file, make(), music ? kMusicLevel : kEffectLevel, music)) return 1;
    // The clips were WAV files once; one left in an old build folder would ship too.
    std::filesystem::remove(dir / (name + ".wav"), error);
    Report(file);
  }
  return 0;
}
