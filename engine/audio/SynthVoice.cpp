/*
 * Renders a note in one pass over its samples. Every 16 samples Render takes fresh controls from
 * ControlsAt; for each sample it sums Oscillator over the partials at a running phase, filters the
 * sum, scales it by envelope and tremolo and adds it to the caller's buffer. AddSustained
 * overwrites the voice's own pitch and modulation rates, and noise advances a state kept in the
 * voice, so repeatable output needs a new SynthVoice for each rendering.
 */
#include "engine/audio/SynthVoice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/AudioTuning.h"

namespace ink {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Removes most of the aliasing of the jumps in saw and square waves (polynomial band-limited step).
double PolyBlep(double t, double dt) {
  // Just after the jump the correction runs from -1 to 0, just before it from 0 to 1. A saw at t =
  // 0 becomes -1 + 1 = 0, the middle of its jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// A state-variable filter (trapezoidal), stable while its cutoff moves.
class StateVariableFilter {
 public:
  StateVariableFilter(ClipRecipe::FilterType type, float q, int sampleRate)
      : type_(type), k_(1.0 / q), sampleRate_(sampleRate) {}

  void SetCutoff(double hz) {
    // The tangent below grows without bound towards half the sample rate, so the cutoff stops
    // short of it: 21600 Hz at 48000.
    hz = std::clamp(hz, 10.0, 0.45 * sampleRate_);
    double g = std::tan(3.141592653589793 * hz / sampleRate_);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }

  double Process(double v0) {
    double v3 = v0 - ic2_;
    double v1 = a1_ * ic1_ + a2_ * v3;
    double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    // The integrator states outlive SetCutoff, which replaces only the coefficients, so a sweep
    // continues from the current signal.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (type_) {
      case ClipRecipe::FilterType::LowPass: return v2;
      case ClipRecipe::FilterType::BandPass: return v1;
      case ClipRecipe::FilterType::HighPass: return v0 - k_ * v1 - v2;
      case ClipRecipe::FilterType::None: break;
    }
    return v0;
  }

 private:
  ClipRecipe::FilterType type_;
  double k_;
  int sampleRate_;
  double a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

// sin(2π·t) for t in [0, 1) from a table: synthesis calls it millions of times at start-up, and
// the table's error (below -120 dB) is far under anything audible.
float FastSine(double t) {
  constexpr int kSize = 4096;
  // The extra last entry lets a t just below 1 interpolate from entry 4095 to 4096. Static
  // initialisation runs once even when several threads render notes.
  static const std::array<float, kSize + 1> table = [] {
    std::array<float, kSize + 1> a{};
    for (int i = 0; i <= kSize; ++i) a[static_cast<size_t>(i)] = static_cast<float>(std::sin(kTwoPi * i / kSize));
    return a;
  }();
  double x = t * kSize;
  auto i = static_cast<int>(x);
  auto f = static_cast<float>(x - i);
  return table[static_cast<size_t>(i)] + f * (table[static_cast<size_t>(i) + 1] - table[static_cast<size_t>(i)]);
}

// sin(2π·cycles) for any number of cycles.
float Sine(double cycles) { return FastSine(cycles - std::floor(cycles)); }

// (1 - x) raised to the envelope's curve; the common curves skip pow, which is slow per sample.
float Fall(float x, float curve) {
  float y = 1.0f - x;
  if (curve == 2.0f) return y * y;
  if (curve == 1.0f) return y;
  return std::pow(y, curve);
}

// Whole cycles of `rate` in `seconds` (at least one), so a modulation repeats exactly with a loop.
float WholeCycles(float rate, float seconds) {
  // A rate of zero stays zero; the minimum of one cycle would otherwise switch it on. Over 2 s,
  // 440.3 Hz makes 880.6 cycles, rounded to 881, giving 440.5 Hz.
  if (rate <= 0.0f) return rate;
  return std::max(1.0f, std::round(rate * seconds)) / seconds;
}

}  // namespace

// The layer is held by reference and must outlive the voice; the note is copied because
// AddSustained changes its frequency.
SynthVoice::SynthVoice(const ClipRecipe::Layer& layer, const ClipRecipe::Note& note, int noteIndex, int sampleRate)
    : layer_(layer),
      note_(note),
      sampleRate_(sampleRate),
      noise_(layer.seed * 2654435761u + static_cast<uint32_t>(noteIndex) * 40503u + 1u),
      vibratoRate_(layer.vibrato.rate),
      tremoloRate_(layer.tremolo.rate) {
  float release = std::max(layer.env.release, audio::MIN_ENVELOPE_SECONDS);
  frames_ = static_cast<int>(std::ceil((note.length + release) * static_cast<float>(sampleRate)));
  // The xorshift in Oscillator can never leave zero, so a zero seed would give a constant instead
  // of noise.
  if (noise_ == 0) noise_ = 1;
}

void SynthVoice::AddTo(std::span<float> out) { Render(out, std::min(frames_, static_cast<int>(out.size())), false); }

void SynthVoice::AddSustained(std::span<float> out, float loopSeconds) {
  note_.freq = WholeCycles(note_.freq, loopSeconds);
  vibratoRate_ = WholeCycles(vibratoRate_, loopSeconds);
  tremoloRate_ = WholeCycles(tremoloRate_, loopSeconds);
  Render(out, static_cast<int>(out.size()), true);
}

float SynthVoice::Envelope(float t) const {
  const auto& e = layer_.env;
  float attack = std::max(e.attack, audio::MIN_ENVELOPE_SECONDS);
  float release = std::max(e.release, audio::MIN_ENVELOPE_SECONDS);
  // Level while the note is held. With attack 0.1, decay 0.2, sustain 0.5 and curve 2, u = 0.2
  // gives x = 0.5 and 0.5 + 0.5 · 0.25 = 0.625.
  auto held = [&](float u) {
    if (u < attack) return u / attack;
    if (e.decay <= 0.0f || u >= attack + e.decay) return e.sustain;
    float x = (u - attack) / e.decay;
    return e.sustain + (1.0f - e.sustain) * Fall(x, e.curve);
  };
  if (t < note_.length) return held(t);
  float x = std::min(1.0f, (t - note_.length) / release);
  // The release falls from the level reached, not from sustain, so a note let go halfway through
  // its attack starts down from 0.5 without a jump.
  return held(note_.length) * Fall(x, e.curve);
}

float SynthVoice::Oscillator(double phase, double step) {
  if (layer_.wave == ClipRecipe::Wave::Noise) {
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return static_cast<float>(noise_) / 2147483648.0f - 1.0f;
  }
  // FM can push the phase below zero; floor wraps that into the cycle too.
  double t = phase - std::floor(phase);
  // At half a cycle the two correction windows of PolyBlep meet; a larger step would make them
  // overlap.
  double dt = std::min(step, 0.5);
  switch (layer_.wave) {
    case ClipRecipe::Wave::Sine: return FastSine(t);
    case ClipRecipe::Wave::Triangle: {
      // The quarter-cycle shift starts the triangle at 0 and rising, like the sine: t = 0 gives u
      // = 0.75 and 4 · 0.25 - 1 = 0.
      double u = t - 0.25;
      u -= std::floor(u);
      return static_cast<float>(4.0 * std::fabs(u - 0.5) - 1.0);
    }
    case ClipRecipe::Wave::Saw: return static_cast<float>(2.0 * t - 1.0 - PolyBlep(t, dt));
    case ClipRecipe::Wave::Square: {
      double duty = layer_.duty;
      double v = t < duty ? 1.0 : -1.0;
      // Moves the falling edge at t = duty to phase 0, where PolyBlep expects a jump; its
      // correction is subtracted because this edge goes down.
      double shifted = t + 1.0 - duty;
      v += PolyBlep(t, dt) - PolyBlep(shifted - std::floor(shifted), dt);
      return static_cast<float>(v);
    }
    case ClipRecipe::Wave::Noise: break;
  }
  return 0.0f;
}

void SynthVoice::Render(std::span<float> out, int frames, bool sustained) {
  const auto& L = layer_;
  const auto& e = L.env;
  // A note that decays to nothing is silent from then on, whatever its length says.
  if (!sustained && e.sustain <= 0.0f && e.decay > 0.0f) {
    float silentFrom = std::max(e.attack, audio::MIN_ENVELOPE_SECONDS) + e.decay;
    frames = std::min(frames, static_cast<int>(std::ceil(silentFrom * static_cast<float>(sampleRate_))));
  }
  const float dt = 1.0f / static_cast<float>(sampleRate_);
  const bool filtered = L.filter.type != ClipRecipe::FilterType::None;
  const bool fm = L.fm.index > 0.0f || L.fm.indexEnd > 0.0f;
  const float gain = L.gain * note_.gain;
  StateVariableFilter filter(L.filter.type, L.filter.q, sampleRate_);
  double phase = 0.0;
  Controls c{};

  for (int i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) * dt;
    // Pitch, FM depth and cutoff move slowly: update them every 16 samples (0.4 ms).
    if ((i & 15) == 0) {
      c = ControlsAt(t);
      // This also runs at i = 0, before the first Process, which needs it because the coefficients
      // start at zero.
      if (filtered) filter.SetCutoff(c.cutoff);
    }
    // The index is in radians and phase in cycles, hence the division by 2π.
    const double modulator = fm ? c.fmIndex * Sine(phase * L.fm.ratio) / kTwoPi : 0.0;
    float v = 0.0f;
    // The step is scaled along with the phase, so the edge correction fits each partial's own
    // pitch.
    for (const auto& p : L.partials) v += p.gain * Oscillator((phase + modulator) * p.ratio, c.step * p.ratio);
    // Accumulating the phase, rather than multiplying frequency by time, keeps the wave continuous
    // when the pitch changes.
    phase += c.step;
    if (filtered) v = static_cast<float>(filter.Process(v));
    float amp = sustained ? 1.0f : Envelope(t);
    // The quarter-cycle offset starts tremolo at full level; with depth 0.4 it dips to 0.6 half a
    // cycle later.
    if (L.tremolo.depth > 0.0f) amp *= 1.0f - L.tremolo.depth * 0.5f * (1.0f - Sine(tremoloRate_ * t + 0.25));
    out[static_cast<size_t>(i)] += v * amp * gain;
  }
}

SynthVoice::Controls SynthVoice::ControlsAt(float t) const {
  const auto& L = layer_;
  const float total = static_cast<float>(frames_) / static_cast<float>(sampleRate_);
  // Progress covers the release as well, so FM depth and cutoff reach their end values only as the
  // note dies away.
  const float progress = std::min(t / total, 1.0f);
  double freq = note_.freq;
  if (L.bend != 0.0f || L.vibrato.depth > 0.0f) {
    // A bend time of 0 also means the note's length; the 1 ms floor avoids dividing by zero.
    float bendTime = L.bendTime > 0.0f ? L.bendTime : std::max(note_.length, 1e-3f);
    float semis = L.bend * std::min(t / bendTime, 1.0f) + L.vibrato.depth * Sine(vibratoRate_ * t);
    freq *= std::exp2(semis / 12.0f);
  }
  Controls c;
  c.step = freq / sampleRate_;
  c.fmIndex = L.fm.index + (L.fm.indexEnd - L.fm.index) * progress;
  // Interpolates by ratio, so the sweep sounds even: from 1000 to 4000 Hz it passes 2000 halfway.
  // Both cutoffs must be above zero.
  c.cutoff = L.filter.cutoff * std::pow(L.filter.cutoffEnd / L.filter.cutoff, progress);
  return c;
}

}  // namespace ink
