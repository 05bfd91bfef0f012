#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>
#include <thread>

#include "engine/audio/AudioTuning.h"
#include "engine/audio/SynthVoice.h"
#include "engine/core/CpuCount.h"

namespace ink {

namespace {

float EchoTail(const ClipRecipe::Echo& echo) {
  if (echo.mix <= 0.0f || echo.delay <= 0.0f) return 0.0f;
  // Repeats until the echo has fallen by 60 dB.
  float repeats = 1.0f + std::ceil(std::log(0.001f) / std::log(std::max(echo.feedback, 0.01f)));
  return std::min(echo.delay * repeats, 3.0f);
}

bool FillsLoop(const ClipRecipe& recipe, const ClipRecipe::Note& note) {
  return recipe.loop && note.start <= 0.0f && note.start + note.length >= recipe.duration - 1e-4f;
}

// y = x + mix · d, d[n] = x[n - D] + feedback · d[n - D]; circular for a loop, so the echo of its
// end sounds over its start.
void ApplyEcho(std::vector<float>& x, const ClipRecipe::Echo& echo, bool circular, int sampleRate) {
  if (echo.mix <= 0.0f || echo.delay <= 0.0f || x.empty()) return;
  const size_t n = x.size();
  const size_t delay = std::max<size_t>(1, static_cast<size_t>(echo.delay * static_cast<float>(sampleRate)));
  std::vector<float> d(n, 0.0f);
  // Three passes let a circular echo settle: what is left after them is below hearing.
  const int passes = circular ? 3 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      if (!circular && i < delay) continue;
      size_t j = (i + n * delay - delay) % n;
      d[i] = x[j] + echo.feedback * d[j];
    }
  }
  for (size_t i = 0; i < n; ++i) x[i] += echo.mix * d[i];
}

void FadeEdges(std::vector<float>& x, int sampleRate) {
  auto ramp = [&](float seconds) { return std::min(x.size() / 2, static_cast<size_t>(seconds * sampleRate)); };
  size_t in = ramp(audio::EDGE_FADE_IN_SECONDS), out = ramp(audio::EDGE_FADE_OUT_SECONDS);
  auto shape = [](size_t i, size_t n) { return 0.5f - 0.5f * std::cos(3.14159265f * (static_cast<float>(i) + 0.5f) / n); };
  for (size_t i = 0; i < in; ++i) x[i] *= shape(i, in);
  for (size_t i = 0; i < out; ++i) x[x.size() - 1 - i] *= shape(i, out);
  // The very first and last samples sit at zero whatever the fade's rounding.
  x.front() = 0.0f;
  x.back() = 0.0f;
}

// A layer that sounds through a whole loop: rendered a little past the loop and cross-faded from
// its overrun into its start. Tones are rounded to whole cycles, so the two sides match and a
// straight cross-fade keeps the level; noise is uncorrelated, so it takes an equal-power fade.
std::vector<float> SustainedVoice(size_t frames, SynthVoice& voice, const ClipRecipe& recipe, bool noise,
                                  int sampleRate) {
  size_t fade = std::min(frames / 4, static_cast<size_t>(audio::LOOP_CROSSFADE_SECONDS * sampleRate));
  std::vector<float> v(frames + fade, 0.0f);
  voice.AddSustained(v, recipe.duration);
  for (size_t i = 0; i < fade; ++i) {
    float w = (static_cast<float>(i) + 0.5f) / static_cast<float>(fade);
    float in = noise ? std::sqrt(w) : w;
    float out = noise ? std::sqrt(1.0f - w) : 1.0f - w;
    v[i] = v[i] * in + v[frames + i] * out;
  }
  v.resize(frames);
  return v;
}

// One note of a recipe, rendered on its own so the notes of a long clip can render side by side.
struct NotePart {
  const ClipRecipe::Layer* layer;
  const ClipRecipe::Note* note;
  int index;
  size_t start;
  std::vector<float> samples;
};

// Clips longer than this render their notes on several threads; shorter ones are not worth it.
constexpr float kParallelFromSeconds = 4.0f;

void RenderParts(std::vector<NotePart>& parts, const ClipRecipe& recipe, size_t frames, size_t rendered,
                 int sampleRate) {
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < parts.size(); i = next++) {
      NotePart& part = parts[i];
      SynthVoice voice(*part.layer, *part.note, part.index, sampleRate);
      if (FillsLoop(recipe, *part.note)) {
        part.samples = SustainedVoice(frames, voice, recipe, part.layer->wave == ClipRecipe::Wave::Noise, sampleRate);
        continue;
      }
      part.samples.assign(std::min(static_cast<size_t>(voice.frames()), rendered - part.start), 0.0f);
      voice.AddTo(part.samples);
    }
  };
  bool parallel = static_cast<float>(rendered) >= kParallelFromSeconds * static_cast<float>(sampleRate);
  size_t threads = parallel ? std::min(static_cast<size_t>(CpuCount::ForPool(8)), parts.size()) : 1;
  std::vector<std::thread> pool;
  for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
}

}  // namespace

float ClipSynth::NaturalLength(const ClipRecipe& recipe) {
  float end = 0.0f;
  for (const auto& layer : recipe.layers) {
    float release = std::max(layer.env.release, audio::MIN_ENVELOPE_SECONDS);
    for (const auto& note : layer.notes) end = std::max(end, note.start + note.length + release);
  }
  return std::min(end + EchoTail(recipe.echo), audio::MAX_CLIP_SECONDS);
}

size_t ClipSynth::Frames(const ClipRecipe& recipe, int sampleRate) {
  float seconds = recipe.duration > 0.0f ? recipe.duration : NaturalLength(recipe);
  return std::max<size_t>(2, static_cast<size_t>(std::lround(seconds * static_cast<float>(sampleRate))));
}

std::vector<float> ClipSynth::Render(const ClipRecipe& recipe, int sampleRate, bool* silent) {
  size_t frames = Frames(recipe, sampleRate);
  // A loop renders its overrun too and wraps it onto its start below.
  size_t rendered = frames;
  if (recipe.loop) rendered = std::max(frames, static_cast<size_t>(std::ceil(NaturalLength(recipe) * sampleRate)));
  std::vector<float> mix(rendered, 0.0f);

  std::vector<NotePart> parts;
  for (const auto& layer : recipe.layers) {
    int index = 0;
    for (const auto& note : layer.notes) {
      auto start = static_cast<size_t>(std::lround(note.start * static_cast<float>(sampleRate)));
      bool fills = FillsLoop(recipe, note);
      if (fills) start = 0;
      if (fills || start < mix.size()) parts.push_back({&layer, &note, index, start, {}});
      ++index;
    }
  }
  RenderParts(parts, recipe, frames, rendered, sampleRate);
  // Summed in the recipe's order, so a clip is the same to the bit however its notes rendered.
  for (const NotePart& part : parts) {
    for (size_t i = 0; i < part.samples.size(); ++i) mix[part.start + i] += part.samples[i];
  }
  if (recipe.loop) {
    for (size_t i = frames; i < rendered; ++i) mix[i % frames] += mix[i];
    mix.resize(frames);
  }
  ApplyEcho(mix, recipe.echo, recipe.loop, sampleRate);

  double mean = std::accumulate(mix.begin(), mix.end(), 0.0) / static_cast<double>(mix.size());
  for (float& s : mix) s -= static_cast<float>(mean);
  if (!recipe.loop) FadeEdges(mix, sampleRate);

  float peak = 0.0f;
  for (float s : mix) peak = std::max(peak, std::fabs(s));
  bool quiet = peak < 1e-6f;
  if (silent) *silent = quiet;
  if (quiet) {
    std::fill(mix.begin(), mix.end(), 0.0f);
    return mix;
  }
  float scale = std::pow(10.0f, recipe.peakDb / 20.0f) / peak;
  for (float& s : mix) s *= scale;
  return mix;
}

}  // namespace ink
