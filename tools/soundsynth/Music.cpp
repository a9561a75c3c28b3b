#include "Music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace kalameh::sound {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;
constexpr double kBeat = 1.0;  // seconds: sixty beats a minute
constexpr int kBeatsPerPhrase = 12;
constexpr int kPhraseCount = 8;
constexpr double kPhraseSeconds = kBeat * kBeatsPerPhrase;
constexpr double kLoopSeconds = kPhraseSeconds * kPhraseCount;

// A small generator whose numbers are the same on every platform (the standard
// distributions are not).
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  // Uniform within [-1, 1).
  double Signed() {
    state_ += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) / 4503599627370496.0 - 1.0;  // 2^52
  }

 private:
  std::uint64_t state_;
};

// Shur on D: cents of the degrees above D4; the second is the koron.
constexpr std::array<double, 7> kShurCents = {0, 150, 300, 500, 700, 800, 1000};
constexpr double kD4 = 293.66;

// Degree 0 is D4, 7 is D5, -7 is D3.
double DegreeHz(int degree) {
  int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  int step = degree - 7 * octave;
  return kD4 * std::pow(2.0, octave + kShurCents[static_cast<std::size_t>(step)] / 1200.0);
}

// A melody step: a degree (or a rest) held for some beats.
constexpr int kRest = 100;
struct Step {
  int degree;
  double beats;
};

// Eight phrases of twelve beats; no two alike, so the loop never repeats itself.
const std::array<std::vector<Step>, kPhraseCount> kPhrases = {{
    // Around the fifth, as the opening of Dashti does.
    {{4, 1.5}, {3, 0.5}, {4, 1}, {5, 1}, {4, 2}, {3, 0.5}, {2, 0.5}, {3, 1}, {4, 4}},
    // Down through the koron to the tonic.
    {{4, 1}, {6, 1}, {5, 0.5}, {4, 0.5}, {3, 1}, {2, 1}, {1, 0.5}, {2, 0.5}, {3, 2}, {2, 1}, {1, 1}, {0, 2}},
    // Up to the octave and its koron.
    {{7, 1}, {6, 0.5}, {7, 0.5}, {8, 1}, {7, 1}, {6, 1}, {5, 0.5}, {4, 0.5}, {5, 2}, {4, 4}},
    // Climbing from the tonic and settling back.
    {{0, 0.5}, {1, 0.5}, {2, 1}, {3, 1}, {4, 1.5}, {3, 0.5}, {2, 1}, {1, 1}, {2, 0.5}, {1, 0.5}, {0, 4}},
    // A lament hovering on the fifth.
    {{4, 2}, {5, 0.5}, {4, 0.5}, {3, 1}, {4, 1}, {3, 0.5}, {2, 0.5}, {1, 1}, {3, 1}, {4, 4}},
    // The high point.
    {{4, 0.5}, {5, 0.5}, {6, 1}, {7, 2}, {8, 0.5}, {7, 0.5}, {6, 1}, {7, 1}, {6, 0.5}, {5, 0.5}, {4, 4}},
    // Falling by steps, then a breath.
    {{6, 1}, {5, 1}, {4, 1}, {3, 0.5}, {4, 0.5}, {5, 1}, {4, 1}, {3, 1}, {2, 1}, {1, 2}, {kRest, 2}},
    // The close on D, and a lead back up to the fifth where the loop begins.
    {{3, 1}, {2, 0.5}, {1, 0.5}, {2, 1}, {3, 1}, {2, 1}, {1, 1}, {0, 4}, {-3, 1}, {-1, 1}},
}};

// The low string under each phrase: degrees struck on beats 0 and 6.
constexpr std::array<std::array<int, 2>, kPhraseCount> kBass = {
    {{-7, -3}, {-7, -10}, {-7, -3}, {-7, -4}, {-10, -7}, {-7, -3}, {-4, -7}, {-7, -10}}};

// One strike of a string.
struct Strike {
  double at;          // seconds into the loop
  double hz;
  double force;       // 0..1
  double ringing;     // seconds to fall 60 dB
  double brightness;  // 0..1: how hard the hammer is
};

// A Karplus-Strong string: a burst of filtered noise circulating in a delay line of one
// period, averaged (which dulls it as it rings), tuned by an all-pass fraction of a sample.
std::vector<double> StringSound(const Strike& s, double rate, Random& random) {
  const double period = rate / s.hz;
  const auto delay = static_cast<std::size_t>(std::floor(period - 0.6));
  const double fraction = period - 0.5 - static_cast<double>(delay);
  const double allpass = (1.0 - fraction) / (1.0 + fraction);
  const double loss = std::pow(0.001, 1.0 / (s.hz * s.ringing));

  // The hammer: noise through a one-pole low-pass (softer hammer, darker tone), no DC.
  std::vector<double> line(delay);
  const double smooth = 0.85 - 0.6 * s.brightness;
  double low = 0, mean = 0;
  for (double& v : line) {
    low = smooth * low + (1.0 - smooth) * random.Signed();
    v = low;
    mean += low;
  }
  mean /= static_cast<double>(delay);
  double top = 1e-9;
  for (double& v : line) v -= mean, top = std::max(top, std::abs(v));
  for (double& v : line) v *= s.force / top;

  const double seconds = std::min(5.0, 1.2 * s.ringing);
  std::vector<double> out(static_cast<std::size_t>(seconds * rate));
  double previous = 0, apIn = 0, apOut = 0;
  std::size_t at = 0;
  for (double& o : out) {
    const double v = line[at];
    o = v;
    const double averaged = 0.5 * (v + previous);
    previous = v;
    apOut = allpass * averaged + apIn - allpass * apOut;
    apIn = averaged;
    line[at] = loss * apOut;
    at = at + 1 == delay ? 0 : at + 1;
  }
  // The felt of the hammer: a 1.5 ms onset rather than a step.
  const std::size_t onset = std::min(out.size(), static_cast<std::size_t>(0.0015 * rate));
  for (std::size_t i = 0; i < onset; ++i) out[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / onset);
  // A short fade, so stopping the render is never heard.
  const std::size_t fade = std::min(out.size(), static_cast<std::size_t>(0.1 * rate));
  for (std::size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / fade);
  return out;
}

// A santur course: two strings a few cents apart, which gives its shimmer.
void AddStrike(std::vector<double>& loop, const Strike& s, double rate, Random& random) {
  for (double cents : {-1.8, 1.8}) {
    Strike string = s;
    string.hz = s.hz * std::pow(2.0, cents / 1200.0);
    std::vector<double> sound = StringSound(string, rate, random);
    auto start = static_cast<std::size_t>(std::lround(s.at * rate)) % loop.size();
    for (std::size_t i = 0; i < sound.size(); ++i) loop[(start + i) % loop.size()] += 0.5 * sound[i];
  }
}

std::vector<Strike> Melody(Random& random) {
  std::vector<Strike> strikes;
  for (int p = 0; p < kPhraseCount; ++p) {
    double beat = 0;
    for (const Step& step : kPhrases[static_cast<std::size_t>(p)]) {
      const double at = p * kPhraseSeconds + beat * kBeat;
      beat += step.beats;
      if (step.degree == kRest) continue;
      const double hz = DegreeHz(step.degree);
      const bool onBeat = std::fmod(at, kBeat) < 1e-9;
      const double force = (onBeat ? 0.85 : 0.72) + 0.08 * random.Signed();
      strikes.push_back({at + 0.01 * random.Signed() + 0.012, hz, force, 2.6, 0.55 + 0.1 * random.Signed()});
      // A long note is held by the santur's tremolo (riz): soft, quick strikes.
      if (step.beats >= 4) {
        const double from = at + 1.0, to = at + step.beats * kBeat - 0.6;
        for (double t = from; t < to; t += 1.0 / 7.0) {
          const double swell = std::sin(std::numbers::pi * (t - from) / (to - from));
          strikes.push_back({t + 0.006 * random.Signed(), hz, 0.12 + 0.14 * swell, 0.7, 0.35});
        }
      }
    }
  }
  return strikes;
}

std::vector<Strike> Bass(Random& random) {
  std::vector<Strike> strikes;
  for (int p = 0; p < kPhraseCount; ++p)
    for (int i = 0; i < 2; ++i) {
      // The low string answers the melody's first note an eighth later.
      const double at = p * kPhraseSeconds + i * 6 * kBeat + 0.25;
      strikes.push_back({at, DegreeHz(kBass[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)]),
                         0.55 + 0.05 * random.Signed(), 4.0, 0.2});
    }
  return strikes;
}

// The drone voices and their level in each phrase: D2, D3, A3, G3, D4.
constexpr std::array<double, 5> kDroneHz = {73.42, 146.83, 220.25, 195.77, 293.66};
constexpr std::array<std::array<double, 5>, kPhraseCount> kDroneLevels = {{
    {0.5, 1.0, 0.8, 0.0, 0.2},
    {0.6, 1.0, 0.6, 0.2, 0.1},
    {0.4, 0.8, 0.9, 0.0, 0.5},
    {0.6, 1.0, 0.5, 0.0, 0.2},
    {0.5, 0.9, 1.0, 0.0, 0.3},
    {0.4, 0.8, 0.9, 0.0, 0.6},
    {0.5, 0.8, 0.3, 0.9, 0.2},
    {0.7, 1.0, 0.6, 0.2, 0.1},
}};
// Each voice swells and ebbs over a whole divisor of the loop, so it meets itself.
constexpr std::array<double, 5> kSwellSeconds = {48, 16, 24, 32, 12};

double Smooth(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

// A voice's level at a time: its phrase's level, blended over four seconds at each seam.
double DroneLevel(std::size_t voice, double t) {
  const double blend = 2.0;
  const int p = static_cast<int>(t / kPhraseSeconds) % kPhraseCount;
  const double u = t - p * kPhraseSeconds;
  auto level = [voice](int phrase) {
    return kDroneLevels[static_cast<std::size_t>((phrase + kPhraseCount) % kPhraseCount)][voice];
  };
  if (u > kPhraseSeconds - blend) {
    double w = Smooth((u - (kPhraseSeconds - blend)) / (2 * blend));
    return (1 - w) * level(p) + w * level(p + 1);
  }
  if (u < blend) {
    double w = Smooth((u + blend) / (2 * blend));
    return (1 - w) * level(p - 1) + w * level(p);
  }
  return level(p);
}

// The nearest frequency that makes a whole number of cycles over the loop.
double LoopHz(double hz) { return std::round(hz * kLoopSeconds) / kLoopSeconds; }

// A sine by rotation, re-aimed exactly every block so it never drifts.
class Oscillator {
 public:
  Oscillator(double hz, double rate) : step_(kTau * LoopHz(hz) / rate) {}
  // The sine at sample n; called for n = 0, 1, 2, ... in turn.
  double Next(std::size_t n) {
    if (n % 4096 == 0) re_ = std::cos(step_ * static_cast<double>(n)), im_ = std::sin(step_ * static_cast<double>(n));
    const double value = im_;
    const double re = re_ * cos_ - im_ * sin_;
    im_ = re_ * sin_ + im_ * cos_;
    re_ = re;
    return value;
  }

 private:
  double step_;
  double cos_ = std::cos(step_), sin_ = std::sin(step_);
  double re_ = 1, im_ = 0;
};

std::vector<double> Drone(std::size_t length, double rate) {
  std::vector<double> out(length, 0.0);
  for (std::size_t v = 0; v < kDroneHz.size(); ++v) {
    // Two copies a fraction of a hertz apart beat slowly; a soft octave adds warmth.
    Oscillator a(kDroneHz[v] - 0.12, rate), b(kDroneHz[v] + 0.12, rate), octave(2 * kDroneHz[v], rate);
    Oscillator swell(1.0 / kSwellSeconds[v], rate);
    for (std::size_t n = 0; n < length; ++n) {
      const double t = static_cast<double>(n) / rate;
      const double level = DroneLevel(v, t) * (0.8 + 0.2 * swell.Next(n));
      out[n] += level * (0.5 * a.Next(n) + 0.5 * b.Next(n) + 0.15 * octave.Next(n));
    }
  }
  return out;
}

// A small room (four damped combs, two all-passes), run over two turns of the loop and
// kept from the second, so its tail at the end flows into the start.
class Room {
 public:
  explicit Room(double rate) {
    for (int d : {1687, 1601, 1867, 1777}) combs_.push_back({std::vector<double>(Scaled(d, rate), 0.0)});
    for (int d : {556, 441}) passes_.push_back({std::vector<double>(Scaled(d, rate), 0.0)});
  }
  double Next(double in) {
    double sum = 0;
    for (Line& c : combs_) {
      double out = c.samples[c.at];
      c.low = 0.7 * out + 0.3 * c.low;
      c.samples[c.at] = in + 0.8 * c.low;
      c.at = (c.at + 1) % c.samples.size();
      sum += out;
    }
    sum *= 0.25;
    for (Line& a : passes_) {
      double delayed = a.samples[a.at];
      double out = delayed - 0.5 * sum;
      a.samples[a.at] = sum + 0.5 * delayed;
      a.at = (a.at + 1) % a.samples.size();
      sum = out;
    }
    return sum;
  }

 private:
  struct Line {
    std::vector<double> samples;
    std::size_t at = 0;
    double low = 0;
  };
  static std::size_t Scaled(int samplesAt48k, double rate) {
    return static_cast<std::size_t>(std::max(1L, std::lround(samplesAt48k * rate / 48000.0)));
  }
  std::vector<Line> combs_, passes_;
};

void AddRoom(std::vector<double>& loop, double rate, double wet) {
  Room room(rate);
  std::vector<double> tail(loop.size());
  for (int turn = 0; turn < 2; ++turn)
    for (std::size_t n = 0; n < loop.size(); ++n) tail[n] = room.Next(loop[n]);
  for (std::size_t n = 0; n < loop.size(); ++n) loop[n] += wet * tail[n];
}

// Turns the loop so it starts where the sound crosses zero, within the 20 ms before the
// first phrase. An encoder codes a stream's first and last samples against silence; at
// a crossing that silence is close to the truth, so the seam stays clean once decoded.
void StartAtACrossing(std::vector<double>& loop, double rate) {
  const std::size_t n = loop.size(), search = static_cast<std::size_t>(0.02 * rate);
  std::size_t best = 0;
  double quietest = 1e9;
  for (std::size_t back = 0; back < search; ++back) {
    const std::size_t at = (n - back) % n;
    const double around = std::abs(loop[at]) + std::abs(loop[(at + n - 1) % n]);
    if (around < quietest) quietest = around, best = at;
  }
  std::rotate(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(best), loop.end());
}

}  // namespace

double MusicSeconds() { return kLoopSeconds; }

std::vector<double> Music(int rate) {
  const double r = rate;
  const auto length = static_cast<std::size_t>(std::lround(kLoopSeconds * r));
  Random random(0x6b616c616d6568ULL);
  std::vector<double> strings(length, 0.0);
  for (const Strike& s : Melody(random)) AddStrike(strings, s, r, random);
  std::vector<double> low(length, 0.0);
  for (const Strike& s : Bass(random)) AddStrike(low, s, r, random);
  std::vector<double> drone = Drone(length, r);

  std::vector<double> loop(length);
  for (std::size_t n = 0; n < length; ++n) loop[n] = strings[n] + 0.6 * low[n] + 0.07 * drone[n];
  AddRoom(loop, r, 0.35);
  StartAtACrossing(loop, r);
  double top = 1e-9;
  for (double v : loop) top = std::max(top, std::abs(v));
  for (double& v : loop) v /= top;
  return loop;
}

}  // namespace kalameh::sound
