// Writes the game's sound clips as 16-bit mono WAV files into a folder, so the game
// ships no downloaded or recorded audio: every clip is a few lines of synthesis here.
//
//   kalameh_soundsynth OUT_DIR
//
// Clips: click, clean, wrong, win, hint, hammer, coin (one-shots) and music (a loop
// whose end meets its start, so it repeats without a click).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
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
  std::uniform_real_distribution<double> white(-1.0, 1.0);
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

Samples Music() {
  // Eight bars of a gentle melody over a drone, in D minor with a raised sixth; the last
  // note ends before the loop point so the repeat is clean.
  const double beat = 0.375;
  const std::vector<double> melody = {293.66, 329.63, 349.23, 392.00, 440.00, 392.00, 349.23, 329.63,
                                      293.66, 349.23, 440.00, 493.88, 440.00, 392.00, 349.23, 293.66};
  std::vector<Note> notes;
  for (std::size_t i = 0; i < melody.size(); ++i)
    notes.push_back({melody[i], i * 2 * beat, 2 * beat * 0.95, 0.25});
  const double total = melody.size() * 2 * beat;
  for (double at = 0; at < total - 1e-9; at += 8 * beat) notes.push_back({146.83, at, 8 * beat * 0.98, 0.12});
  return Render(total, notes);
}

void Normalise(Samples& s, double peak) {
  double top = 1e-9;
  for (double v : s) top = std::max(top, std::abs(v));
  for (double& v : s) v *= peak / top;
}

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::filesystem::path& file, const Samples& samples) {
  std::ofstream out(file, std::ios::binary);
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  PutLittleEndian(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // PCM
  PutLittleEndian(out, 1, 2);  // mono
  PutLittleEndian(out, kRate, 4);
  PutLittleEndian(out, kRate * 2, 4);
  PutLittleEndian(out, 2, 2);
  PutLittleEndian(out, 16, 2);
  out.write("data", 4);
  PutLittleEndian(out, dataBytes, 4);
  for (double v : samples) {
    auto pcm = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
    PutLittleEndian(out, static_cast<std::uint16_t>(pcm), 2);
  }
  return static_cast<bool>(out);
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
      {"music", Music},
  };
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
    Samples samples = make();
    Normalise(samples, name == "music" ? 0.5 : 0.8);
    if (!WriteWav(dir / (name + ".wav"), samples)) {
      std::cerr << "kalameh_soundsynth: cannot write " << (dir / (name + ".wav")).string() << "\n";
      return 1;
    }
  }
  return 0;
}
