// SPDX-License-Identifier: GPL-3.0-or-later

// Synthesises the four weather clips S01..S04 as 8-bit mono WAVE files at 11025 samples per
// second. Deterministic: the same program always writes the same bytes, so the committed clips
// can be regenerated and compared.
//
//   make_clips OUTDIR
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 11025;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

using Buffer = std::vector<double>;

// A small fixed generator, so the noise (and the files) never depend on the library.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  double next() {  // uniform in [-1, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483648.0 - 1.0;
  }
  double unit() { return (next() + 1.0) / 2.0; }

 private:
  std::uint32_t state_;
};

// One-pole low-pass, coefficient from a corner frequency.
class LowPass {
 public:
  explicit LowPass(double hz) : a_(1.0 - std::exp(-kTwoPi * hz / kRate)) {}
  double operator()(double x) { return y_ += a_ * (x - y_); }

 private:
  double a_;
  double y_ = 0;
};

class HighPass {
 public:
  explicit HighPass(double hz) : low_(hz) {}
  double operator()(double x) { return x - low_(x); }

 private:
  LowPass low_;
};

double noteHz(int semitonesFromA4) {
  return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

double triangle(double phase) {  // phase in cycles
  const double p = phase - std::floor(phase);
  return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
}

// Attack, then an exponential decay towards `sustain`, then a linear release at the end.
double envelope(double t, double length, double attack, double decay, double sustain,
                double release) {
  if (t < 0 || t >= length) return 0;
  double level =
      t < attack ? t / attack : sustain + (1 - sustain) * std::exp(-(t - attack) / decay);
  if (t > length - release) level *= (length - t) / release;
  return level;
}

// A plucked, bell-like note: triangle plus a quiet sine an octave up.
void addNote(Buffer& out, double start, double length, double hz, double amp,
             double release = 0.05) {
  const int first = static_cast<int>(start * kRate);
  const int count = static_cast<int>(length * kRate);
  for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double e = envelope(t, length, 0.008, 0.25, 0.45, release);
    const double tone = triangle(hz * t) + 0.25 * std::sin(kTwoPi * 2 * hz * t);
    out[first + i] += amp * e * tone;
  }
}

// A bright tune in C major with a soft bass, ending on a ringing chord.
Buffer sunny(int samples) {
  Buffer out(samples, 0.0);
  constexpr double beat = 0.2;
  // Semitones from A4 and length in beats. C5 = 3.
  const struct {
    int note;
    double beats;
  } melody[] = {
      {3, 1},  {7, 1},  {10, 1}, {15, 1}, {14, 1}, {10, 1}, {12, 2}, {8, 1}, {12, 1},
      {15, 1}, {17, 1}, {15, 2}, {10, 2}, {7, 1},  {10, 1}, {8, 1},  {5, 1},
  };
  double t = 0.05;
  for (const auto& m : melody) {
    addNote(out, t, m.beats * beat + 0.12, noteHz(m.note), 0.30);
    t += m.beats * beat;
  }
  const double ring = 4.85 - t;
  for (int note : {3, 7, 10, 15}) addNote(out, t, ring, noteHz(note), 0.16, 0.7);
  const int bass[] = {-21, -21, -26, -28, -28, -26, -21, -21, -21, -26};
  for (int i = 0; i < 10; ++i) addNote(out, 0.05 + i * 2 * beat, 2 * beat, noteHz(bass[i]), 0.22);
  addNote(out, t, ring, noteHz(-21), 0.22, 0.7);
  return out;
}

// A low, slowly swelling drone with a minor colour and a breath of wind.
Buffer cloudy(int samples) {
  Buffer out(samples, 0.0);
  Noise noise(2);
  LowPass wind1(300), wind2(300);
  const double length = static_cast<double>(samples) / kRate;
  for (int i = 0; i < samples; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double e = envelope(t, length, 0.5, 1.0, 1.0, 0.7);
    const double swell = 0.8 + 0.2 * std::sin(kTwoPi * 0.7 * t);
    const double hum = std::sin(kTwoPi * 110 * t) + 0.7 * std::sin(kTwoPi * 110.6 * t) +
                       0.45 * std::sin(kTwoPi * 130.8 * t) + 0.35 * std::sin(kTwoPi * 164.8 * t);
    out[i] = e * (swell * hum + 1.5 * wind2(wind1(noise.next())));
  }
  return out;
}

// Two long blasts of a low horn, their echoes, and damp air in between.
Buffer foggy(int samples) {
  Buffer out(samples, 0.0);
  const double blasts[][2] = {{0.2, 2.9}, {3.7, 2.9}};
  for (const auto& blast : blasts) {
    const int first = static_cast<int>(blast[0] * kRate);
    const int count = static_cast<int>(blast[1] * kRate);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double sag = t > blast[1] - 0.6 ? 1 - 0.04 * (t - (blast[1] - 0.6)) / 0.6 : 1;
      phase += 87.0 * sag / kRate;
      double tone = 0;
      for (int k = 1; k <= 9; ++k) tone += std::sin(kTwoPi * k * phase) / std::pow(k, 1.4);
      out[first + i] += envelope(t, blast[1], 0.35, 1.5, 0.8, 0.6) * tone;
    }
  }
  // The horn comes back from far away, twice.
  Buffer echoed = out;
  for (const auto& [delay, gain] : {std::pair{0.45, 0.3}, std::pair{0.9, 0.12}}) {
    const int shift = static_cast<int>(delay * kRate);
    for (int i = shift; i < samples; ++i) echoed[i] += gain * out[i - shift];
  }
  Noise noise(3);
  LowPass air1(400), air2(400);
  const double length = static_cast<double>(samples) / kRate;
  for (int i = 0; i < samples; ++i) {
    const double t = static_cast<double>(i) / kRate;
    echoed[i] += 0.6 * envelope(t, length, 1.0, 1.0, 1.0, 1.2) * air2(air1(noise.next()));
    echoed[i] *= envelope(t, length, 0.02, 1.0, 1.0, 0.4);
  }
  return echoed;
}

// Thunder: an optional crack, then a rumble that swells and rolls away.
void addThunder(Buffer& out, double start, double length, double amp, bool crack,
                std::uint32_t seed) {
  Noise noise(seed);
  LowPass low1(120), low2(120), low3(160), crackTone(1800);
  const int first = static_cast<int>(start * kRate);
  for (int i = 0; first + i < static_cast<int>(out.size()); ++i) {
    const double t = static_cast<double>(i) / kRate;
    if (t >= length) break;
    const double n = noise.next();
    const double rumble = low3(low2(low1(n)));
    const double roll =
        0.65 + 0.35 * std::sin(kTwoPi * 0.9 * t + 1.5 * std::sin(kTwoPi * 0.37 * t));
    double v = 14 * rumble * roll * envelope(t, length, 0.35, length / 3, 0, length / 2);
    if (crack) v += 0.9 * crackTone(n) * envelope(t, 0.25, 0.004, 0.05, 0, 0.1);
    out[first + i] += amp * v;
  }
}

// Steady rain with single drops, a near thunderclap and a far one.
Buffer rainy(int samples) {
  Buffer out(samples, 0.0);
  Noise noise(4);
  LowPass hissLow(2800);
  HighPass hissHigh(500);
  const double length = static_cast<double>(samples) / kRate;
  for (int i = 0; i < samples; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double gust = 0.85 + 0.15 * std::sin(kTwoPi * 0.23 * t);
    out[i] = 0.4 * gust * hissHigh(hissLow(noise.next()));
  }
  Noise drops(5);
  for (double t = 0; t < length; t += 0.01 + 0.05 * drops.unit()) {
    const double hz = 1200 + 2200 * drops.unit();
    const double amp = 0.08 + 0.15 * drops.unit();
    const int first = static_cast<int>(t * kRate);
    for (int i = 0; i < kRate / 40 && first + i < samples; ++i) {
      const double dt = static_cast<double>(i) / kRate;
      out[first + i] += amp * std::exp(-dt / 0.006) * std::sin(kTwoPi * hz * dt);
    }
  }
  addThunder(out, 1.6, 4.2, 1.0, true, 6);
  addThunder(out, 5.4, 3.6, 0.55, false, 7);
  for (int i = 0; i < samples; ++i)
    out[i] *= envelope(static_cast<double>(i) / kRate, length, 0.6, 1.0, 1.0, 0.9);
  return out;
}

// Scales to `peak`, then writes 8-bit unsigned samples with a little triangular dither so
// quiet fades do not turn into steps.
std::vector<std::uint8_t> toBytes(const Buffer& in, double peak) {
  double most = 1e-9;
  for (double v : in) most = std::max(most, std::abs(v));
  Noise dither(99);
  std::vector<std::uint8_t> out(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    const double d = (dither.next() + dither.next()) / 2;
    const double v = 128 + 127 * peak * in[i] / most + d;
    out[i] = static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
  }
  return out;
}

void put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}
void put16(std::string& s, std::uint16_t v) {
  s += static_cast<char>(v & 0xff);
  s += static_cast<char>(v >> 8);
}

bool writeWave(const std::string& path, const std::vector<std::uint8_t>& data) {
  std::string head = "RIFF";
  put32(head, static_cast<std::uint32_t>(36 + data.size()));
  head += "WAVEfmt ";
  put32(head, 16);
  put16(head, 1);  // PCM
  put16(head, 1);  // mono
  put32(head, kRate);
  put32(head, kRate);  // bytes per second
  put16(head, 1);      // bytes per sample frame
  put16(head, 8);
  head += "data";
  put32(head, static_cast<std::uint32_t>(data.size()));
  std::ofstream file(path, std::ios::binary);
  file.write(head.data(), static_cast<std::streamsize>(head.size()));
  file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_clips OUTDIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  // Even sample counts keep the data chunk word-aligned without a pad byte.
  const struct {
    const char* name;
    Buffer samples;
    double peak;
  } clips[] = {
      {"S01", sunny(54022), 0.7},
      {"S02", cloudy(22050), 0.5},
      {"S03", foggy(81586), 0.42},
      {"S04", rainy(100328), 0.75},
  };
  for (const auto& clip : clips) {
    const std::string path = dir + "/" + clip.name + ".wav";
    if (!writeWave(path, toBytes(clip.samples, clip.peak))) {
      std::fprintf(stderr, "make_clips: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
