#pragma once
// Small deterministic synthesis kit for the sound tool: a buffer of float samples, a seeded
// noise source, oscillators, envelopes and one-pole / state-variable filters.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 22050;
inline constexpr double kTau = 6.283185307179586;

class Noise {
 public:
  explicit Noise(std::uint32_t seed) : s_(seed ? seed : 1u) {}
  // Uniform in [-1, 1).
  float Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return static_cast<float>(s_ >> 8) / 8388608.0f - 1.0f;
  }
  float Unit() { return (Next() + 1.0f) * 0.5f; }  // [0, 1)

 private:
  std::uint32_t s_;
};

// A sound being built. Loops write with wrap-around so tails continue at the start.
struct Buffer {
  std::vector<float> s;
  bool wrap = false;
  explicit Buffer(double seconds, bool loop = false)
      : s(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0f), wrap(loop) {}
  std::size_t size() const { return s.size(); }
  void Add(long i, float v) {
    if (wrap) {
      long n = static_cast<long>(s.size());
      i %= n;
      if (i < 0) i += n;
      s[static_cast<std::size_t>(i)] += v;
    } else if (i >= 0 && i < static_cast<long>(s.size())) {
      s[static_cast<std::size_t>(i)] += v;
    }
  }
};

enum class Wave { Sine, Triangle, Square, Saw };

inline float Osc(Wave w, double phase) {
  double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine: return static_cast<float>(std::sin(kTau * p));
    case Wave::Triangle: return static_cast<float>(4.0 * std::fabs(p - 0.5) - 1.0);
    case Wave::Square: return p < 0.5 ? 0.8f : -0.8f;
    case Wave::Saw: return static_cast<float>(2.0 * p - 1.0);
  }
  return 0;
}

// Attack-decay envelope: rises in `attack` seconds, then falls exponentially with time constant
// `decay`, and is cut with a short fade at `length`.
inline float Env(double t, double attack, double decay, double length) {
  if (t < 0 || t >= length) return 0;
  double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  double d = t > attack ? std::exp(-(t - attack) / decay) : 1.0;
  double tail = std::min(1.0, (length - t) / 0.005);
  return static_cast<float>(a * d * tail);
}

inline double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A tone with a pitch glide from f0 to f1 (exponential), added at `start` seconds.
struct Tone {
  Wave wave = Wave::Sine;
  double f0 = 440, f1 = 440;
  double attack = 0.005, decay = 0.1, length = 0.2;
  float gain = 0.5f;
  double vibratoHz = 0, vibratoDepth = 0;  // depth in fractions of the frequency
};

inline void AddTone(Buffer& b, double start, const Tone& t) {
  const long n = static_cast<long>(t.length * kRate);
  const long first = static_cast<long>(std::lround(start * kRate));
  double phase = 0;
  for (long i = 0; i < n; ++i) {
    double time = static_cast<double>(i) / kRate;
    double k = t.length > 0 ? time / t.length : 0;
    double f = t.f0 * std::pow(t.f1 / t.f0, k);
    if (t.vibratoHz > 0) f *= 1.0 + t.vibratoDepth * std::sin(kTau * t.vibratoHz * time);
    phase += f / kRate;
    b.Add(first + i, t.gain * Env(time, t.attack, t.decay, t.length) * Osc(t.wave, phase));
  }
}

// A state-variable filter (trapezoidal form: stable at every cutoff below half the rate);
// band-pass or low-pass output.
struct Svf {
  double ic1 = 0, ic2 = 0;
  float Step(float x, double cutoffHz, double q, bool bandOut) {
    const double g = std::tan(3.141592653589793 * std::min(cutoffHz, kRate * 0.45) / kRate);
    const double k = 1.0 / q;
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    return static_cast<float>(bandOut ? v1 : v2);
  }
};

// Filtered noise with an envelope; cutoff glides from c0 to c1.
struct NoiseBurst {
  double c0 = 2000, c1 = 2000, q = 1.0;
  bool band = true;
  double attack = 0.002, decay = 0.05, length = 0.15;
  float gain = 0.5f;
};

inline void AddNoise(Buffer& b, double start, const NoiseBurst& nb, Noise& rng) {
  const long n = static_cast<long>(nb.length * kRate);
  const long first = static_cast<long>(std::lround(start * kRate));
  Svf f;
  for (long i = 0; i < n; ++i) {
    double time = static_cast<double>(i) / kRate;
    double k = nb.length > 0 ? time / nb.length : 0;
    double c = nb.c0 * std::pow(nb.c1 / nb.c0, k);
    float v = f.Step(rng.Next(), c, nb.q, nb.band);
    b.Add(first + i, nb.gain * Env(time, nb.attack, nb.decay, nb.length) * v);
  }
}

// Scales the buffer so its peak is `peak` (silence stays silent).
inline void Normalize(Buffer& b, float peak) {
  float m = 0;
  for (float v : b.s) m = std::max(m, std::fabs(v));
  if (m <= 0) return;
  for (float& v : b.s) v *= peak / m;
}

// A RIFF/WAVE file of 16-bit mono samples at kRate.
std::string EncodeWav(const Buffer& b);

}  // namespace soundgen
