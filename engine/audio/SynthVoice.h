#pragma once

#include <span>

#include "engine/audio/ClipRecipe.h"

namespace ink {

// Renders one note of a recipe layer: oscillator (with partials and FM), pitch bend and vibrato,
// filter, envelope and tremolo. Deterministic: the same layer and note always give the same
// samples (noise comes from the layer's own seed, never from the game's random source).
class SynthVoice {
 public:
  // `noteIndex` varies the noise from one note to the next.
  SynthVoice(const ClipRecipe::Layer& layer, const ClipRecipe::Note& note, int noteIndex, int sampleRate);

  // Adds the note into `out` (which starts at the note's start), stopping at whichever ends first.
  void AddTo(std::span<float> out);
  // Adds `seconds` of the note held throughout (no envelope), for a layer that sounds through a
  // whole loop; its pitch and modulation rates are rounded to whole cycles of `loopSeconds`.
  void AddSustained(std::span<float> out, float loopSeconds);
  // Sample frames the note sounds for, its release included.
  int frames() const { return frames_; }

 private:
  // What changes slowly over a note: oscillator step (cycles per sample), FM depth, filter cutoff.
  struct Controls {
    double step = 0.0;
    float fmIndex = 0.0f;
    double cutoff = 1000.0;
  };

  void Render(std::span<float> out, int frames, bool sustained);
  Controls ControlsAt(float t) const;
  float Envelope(float t) const;
  float Oscillator(double phase, double step);

  const ClipRecipe::Layer& layer_;
  ClipRecipe::Note note_;
  int sampleRate_;
  int frames_;
  uint32_t noise_;
  float vibratoRate_;
  float tremoloRate_;
};

}  // namespace ink
