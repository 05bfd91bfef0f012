#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ink {

// How to synthesise one clip, read from a JSON recipe in assets/sounds/. A clip is a sum of
// layers; a layer is one instrument (a waveform through an envelope and a filter) playing notes.
//
// Clip fields: "layers" (required), "duration" or "beats" (seconds, or beats at "tempo"; required
// for a loop, otherwise the clip lasts until its last note has died away), "tempo" (beats per
// minute, default 120), "loop", "peakDb" (peak level after normalising, default -1 dBFS),
// "echo" {"delay" s, "feedback" 0..0.95, "mix" 0..1}, "about" (free text).
//
// Layer fields: "wave" (sine, triangle, square, saw or noise), "gain", "duty" (square),
// "partials" [[frequency ratio, gain], ...], "fm" {"ratio", "index", "indexEnd"},
// "env" {"attack", "decay", "sustain", "release" (seconds; sustain 0..1), "curve" (decay shape)},
// "bend" (semitones over "bendTime" seconds, default the note length), "vibrato" {"rate" Hz,
// "depth" semitones}, "tremolo" {"rate" Hz, "depth" 0..1}, "filter" {"type" lowpass, highpass
// or bandpass, "cutoff" Hz, "cutoffEnd" Hz, "q"}, "seed" (noise), "start" (seconds).
// Its notes are either one note ("freq" Hz or "note" such as "A4", "length" seconds (default: to
// the clip's end), and "repeat" {"count", "interval" s, "semitones" per repeat, "gain" factor per
// repeat}) or a sequence: "notes" such as "C5/2 E5 G5+B5/4@0.6 -/2" (name or x for the layer's
// own pitch, chords joined by +, /steps, @velocity, - for a rest), "step" (beats per step,
// default 0.5), "gate" (share of a step that sounds, default 0.9), "transpose" (semitones),
// "times" (repeats of the sequence).
struct ClipRecipe {
  enum class Wave { Sine, Triangle, Square, Saw, Noise };
  enum class FilterType { None, LowPass, HighPass, BandPass };

  struct Envelope {
    float attack = 0.005f;  // seconds
    float decay = 0.0f;     // seconds
    float sustain = 1.0f;   // 0 to 1
    float release = 0.05f;  // seconds
    float curve = 2.0f;     // 1 straight, higher falls away faster at first
  };
  struct Filter {
    FilterType type = FilterType::None;
    float cutoff = 1000.0f;     // Hz at the note's start
    float cutoffEnd = 1000.0f;  // Hz at the end of its release
    float q = 0.707f;
  };
  struct Modulation {
    float rate = 0.0f;   // Hz
    float depth = 0.0f;  // semitones (vibrato) or 0..1 (tremolo)
  };
  struct Partial {
    float ratio = 1.0f;
    float gain = 1.0f;
  };
  struct Fm {
    float ratio = 1.0f;
    float index = 0.0f;  // peak phase deviation in radians at the start
    float indexEnd = 0.0f;
  };
  struct Note {
    float start;   // seconds from the clip's start
    float freq;    // Hz
    float length;  // seconds the note is held, before its release
    float gain;    // linear
  };
  struct Layer {
    Wave wave = Wave::Sine;
    float gain = 1.0f;
    float duty = 0.5f;
    std::vector<Partial> partials{{1.0f, 1.0f}};
    Fm fm;
    Envelope env;
    float bend = 0.0f;       // semitones
    float bendTime = -1.0f;  // seconds; below 0: the note's length
    Modulation vibrato;
    Modulation tremolo;
    Filter filter;
    uint32_t seed = 1;
    std::vector<Note> notes;
  };
  struct Echo {
    float delay = 0.0f;  // seconds
    float feedback = 0.0f;
    float mix = 0.0f;
  };

  float duration = -1.0f;  // seconds; below 0: until the last note has died away
  bool loop = false;
  float peakDb = -1.0f;
  Echo echo;
  std::vector<Layer> layers;

  // Reads a recipe. On a fault logs an error naming `source` and the field (such as
  // "layers[1].env.release") and returns empty.
  static std::optional<ClipRecipe> Parse(std::string_view json, std::string_view source);
  // The frequency of a note name such as "A4" (440 Hz), "C#5" or "Bb3"; empty when not a note.
  static std::optional<float> NoteFrequency(std::string_view name);
};

}  // namespace ink
