/*
 * Turns a JSON sound recipe into a ClipRecipe, checking types, ranges and field names on the way.
 * ReadClip reads the top-level settings first, because ReadLayer needs the tempo and clip duration
 * to place notes in seconds. Each layer then fills its note list through ReadSequence or
 * ReadSingle. A Fields object wraps each JSON object and remembers which names were asked for, so
 * its Done must come after the last read. The first fault throws, and Parse turns it into one log
 * line and an empty result.
 */
#include "engine/audio/ClipRecipe.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/audio/AudioTuning.h"
#include "engine/core/Log.h"

namespace ink {

namespace {

using Json = nlohmann::json;

// Carries the field's path apart from the message, so that Parse can log where the fault is as
// well as what it is.
struct RecipeError : std::runtime_error {
  RecipeError(const std::string& field, const std::string& what) : std::runtime_error(what), field(field) {}
  std::string field;
};

// One JSON object of the recipe with its path, reading fields by name and refusing any name it
// does not know, so a misspelt field is reported instead of silently changing the sound.
class Fields {
 public:
  // Keeps a reference to the object, so the parsed JSON must outlive this reader. An empty path
  // stands for the top of the recipe.
  Fields(const Json& object, std::string path) : object_(object), path_(std::move(path)) {
    if (!object_.is_object()) throw RecipeError(path_.empty() ? "(top)" : path_, "must be an object");
  }
  // Call once every field has been read.
  void Done() const {
    // Fields read in just one branch are known only there. A layer with "notes" never reaches
    // ReadSingle, so "length" or "repeat" beside it is refused as unknown.
    for (const auto& [key, value] : object_.items()) {
      if (!read_.count(key)) throw RecipeError(At(key), "unknown field");
    }
  }

  // Builds the path shown in errors: "env" inside "layers[0]" becomes "layers[0].env".
  std::string At(std::string_view key) const { return path_.empty() ? std::string(key) : path_ + "." + std::string(key); }
  // Asking counts as reading, even when the field is absent, so a field that is merely tested for
  // will pass Done.
  bool Has(const char* key) {
    read_.insert(key);
    return object_.contains(key);
  }
  // The fallback is returned without a range check, which lets callers pass a value such as -1
  // that no recipe can give, to mean "not set".
  float Number(const char* key, float fallback, float lo, float hi) {
    if (!Has(key)) return fallback;
    const Json& v = object_[key];
    if (!v.is_number()) throw RecipeError(At(key), "must be a number");
    double d = v.get<double>();
    // Written as a negated "inside" test so that a NaN would be refused too.
    if (!(d >= lo && d <= hi)) throw RecipeError(At(key), fmt::format("{} is outside {} to {}", d, lo, hi));
    return static_cast<float>(d);
  }
  bool Bool(const char* key, bool fallback) {
    if (!Has(key)) return fallback;
    if (!object_[key].is_boolean()) throw RecipeError(At(key), "must be true or false");
    return object_[key].get<bool>();
  }
  // An absent field and an empty text both come back as an empty string; callers that must tell
  // them apart ask Has first.
  std::string String(const char* key) {
    if (!Has(key)) return {};
    if (!object_[key].is_string()) throw RecipeError(At(key), "must be a text");
    return object_[key].get<std::string>();
  }
  // Call only after Has has returned true: indexing a const JSON object by a key it lacks is not
  // allowed.
  const Json& Value(const char* key) {
    read_.insert(key);
    return object_[key];
  }

 private:
  const Json& object_;
  std::string path_;
  std::set<std::string, std::less<>> read_;
};

ClipRecipe::Wave ReadWave(Fields& f) {
  if (!f.Has("wave")) throw RecipeError(f.At("wave"), "is required");
  std::string w = f.String("wave");
  if (w == "sine") return ClipRecipe::Wave::Sine;
  if (w == "triangle") return ClipRecipe::Wave::Triangle;
  if (w == "square") return ClipRecipe::Wave::Square;
  if (w == "saw") return ClipRecipe::Wave::Saw;
  if (w == "noise") return ClipRecipe::Wave::Noise;
  throw RecipeError(f.At("wave"), "\"" + w + "\" is not sine, triangle, square, saw or noise");
}

ClipRecipe::Envelope ReadEnvelope(const Json& j, const std::string& path) {
  Fields f(j, path);
  ClipRecipe::Envelope e;
  // Each field falls back to the value the Envelope already holds, so a partial "env" keeps the
  // other defaults.
  e.attack = f.Number("attack", e.attack, 0, 10);
  e.decay = f.Number("decay", e.decay, 0, 10);
  e.sustain = f.Number("sustain", e.sustain, 0, 1);
  e.release = f.Number("release", e.release, 0, 10);
  e.curve = f.Number("curve", e.curve, 0.2f, 8);
  f.Done();
  return e;
}

ClipRecipe::Filter ReadFilter(const Json& j, const std::string& path) {
  Fields f(j, path);
  ClipRecipe::Filter out;
  std::string type = f.String("type");
  // An absent type arrives as an empty string and ends in the error below, which makes the field
  // required.
  if (type == "lowpass") out.type = ClipRecipe::FilterType::LowPass;
  else if (type == "highpass") out.type = ClipRecipe::FilterType::HighPass;
  else if (type == "bandpass") out.type = ClipRecipe::FilterType::BandPass;
  else throw RecipeError(f.At("type"), "\"" + type + "\" is not lowpass, highpass or bandpass");
  // Tested separately because Number would hand back its fallback of 0 without complaint.
  if (!f.Has("cutoff")) throw RecipeError(f.At("cutoff"), "is required");
  out.cutoff = f.Number("cutoff", 0, 20, 20000);
  // Falls back to the starting cutoff, so a recipe without this field has equal start and end
  // values.
  out.cutoffEnd = f.Number("cutoffEnd", out.cutoff, 20, 20000);
  out.q = f.Number("q", out.q, 0.1f, 30);
  f.Done();
  return out;
}

ClipRecipe::Modulation ReadModulation(const Json& j, const std::string& path, float maxDepth) {
  Fields f(j, path);
  // The depth limit comes from the caller because its scale differs: up to 12 for vibrato but 1
  // for tremolo.
  ClipRecipe::Modulation m{f.Number("rate", 0, 0, 200), f.Number("depth", 0, 0, maxDepth)};
  f.Done();
  return m;
}

std::vector<ClipRecipe::Partial> ReadPartials(const Json& j, const std::string& path) {
  if (!j.is_array() || j.empty()) throw RecipeError(path, "must be a list of [ratio, gain] pairs");
  std::vector<ClipRecipe::Partial> out;
  for (size_t i = 0; i < j.size(); ++i) {
    const Json& p = j[i];
    std::string at = path + "[" + std::to_string(i) + "]";
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
      throw RecipeError(at, "must be [ratio, gain]");
    }
    float ratio = p[0].get<float>(), gain = p[1].get<float>();
    if (!(ratio > 0 && ratio <= 32) || !(gain >= -4 && gain <= 4)) throw RecipeError(at, "ratio or gain out of range");
    out.push_back({ratio, gain});
  }
  return out;
}

// Reads "C5/2+E5@0.5"-style tokens into notes starting at `start`.
void ReadSequence(Fields& f, ClipRecipe::Layer& layer, float start, float tempo, float baseFreq) {
  std::string text = f.String("notes");
  // Turns beats into seconds: a step of 0.5 at tempo 120 is 0.5 * 60 / 120 = 0.25 s.
  float step = f.Number("step", 0.5f, 0.01f, 16) * 60.0f / tempo;
  float gate = f.Number("gate", 0.9f, 0.05f, 1);
  // Semitones become a frequency factor, so 12 doubles every pitch and -12 halves it.
  float transpose = std::exp2(f.Number("transpose", 0, -48, 48) / 12.0f);
  int times = static_cast<int>(f.Number("times", 1, 1, 256));
  std::vector<std::string> tokens;
  std::istringstream in(text);
  for (std::string t; in >> t;) tokens.push_back(t);
  if (tokens.empty()) throw RecipeError(f.At("notes"), "holds no notes");
  // Runs on through all repetitions without being reset, so each pass begins where the one before
  // ended.
  float t = start;
  for (int rep = 0; rep < times; ++rep) {
    for (const std::string& token : tokens) {
      std::string pitches = token;
      float steps = 1, velocity = 1;
      auto fail = [&](const char* why) { throw RecipeError(f.At("notes"), "\"" + token + "\": " + why); };
      if (auto at = pitches.find('@'); at != std::string::npos) {
        // std::stof throws its own exception types, which Parse does not catch, so they are turned
        // into a RecipeError here.
        try { velocity = std::stof(pitches.substr(at + 1)); } catch (...) { fail("velocity is not a number"); }
        if (!(velocity >= 0 && velocity <= 4)) fail("velocity out of range");
        pitches.resize(at);
      }
      if (auto slash = pitches.find('/'); slash != std::string::npos) {
        try { steps = std::stof(pitches.substr(slash + 1)); } catch (...) { fail("steps is not a number"); }
        if (!(steps > 0 && steps <= 256)) fail("steps out of range");
        pitches.resize(slash);
      }
      // A lone "-" is a rest: it adds no note but still moves the time on below.
      if (pitches != "-") {
        std::istringstream chord(pitches);
        for (std::string name; std::getline(chord, name, '+');) {
          // "x" stands for the layer's base frequency, and is transposed like a named note.
          std::optional<float> freq = name == "x" ? std::optional<float>(baseFreq) : ClipRecipe::NoteFrequency(name);
          if (!freq) fail("not a note name");
          // The gate shortens the sound but not the spacing: 2 steps of 0.25 s at gate 0.9 sound
          // for 0.45 s, and the next token starts after 0.5 s.
          layer.notes.push_back({t, *freq * transpose, steps * step * gate, velocity});
        }
      }
      t += steps * step;
    }
  }
}

// One note, possibly repeated.
void ReadSingle(Fields& f, ClipRecipe::Layer& layer, float start, float clipDuration, float baseFreq) {
  // Lasts to the end of the clip unless a length is given. With no clip duration (-1) this value
  // is negative, and the branches below either replace it or throw.
  float length = clipDuration - start;
  if (f.Has("length")) {
    length = f.Number("length", 0, 0.001f, audio::MAX_CLIP_SECONDS);
  } else if (clipDuration < 0) {
    throw RecipeError(f.At("length"), "is required when the clip has no duration");
  }
  // Can only fail for a length taken from the clip, since a given one is at least 0.001: a start
  // of 2 in a clip of 1.5 s leaves -0.5.
  if (length <= 0) throw RecipeError(f.At("start"), "starts after the clip has ended");
  int count = 1;
  float interval = 0, semitones = 0, gainStep = 1;
  if (f.Has("repeat")) {
    Fields r(f.Value("repeat"), f.At("repeat"));
    count = static_cast<int>(r.Number("count", 1, 1, 256));
    interval = r.Number("interval", 0, 0, 10);
    semitones = r.Number("semitones", 0, -24, 24);
    gainStep = r.Number("gain", 1, 0, 2);
    r.Done();
  }
  float gain = 1;
  for (int i = 0; i < count; ++i) {
    // Pitch and start are worked out from the index, while gain builds up from note to note. With
    // base 440, interval 0.1, semitones 12 and gain 0.5, the third note starts 0.2 s in, at 1760
    // Hz and gain 0.25.
    layer.notes.push_back({start + i * interval, baseFreq * std::exp2(i * semitones / 12.0f), length, gain});
    gain *= gainStep;
  }
}

ClipRecipe::Layer ReadLayer(const Json& j, const std::string& path, float tempo, float clipDuration) {
  Fields f(j, path);
  ClipRecipe::Layer layer;
  layer.wave = ReadWave(f);
  layer.gain = f.Number("gain", 1, 0, 8);
  layer.duty = f.Number("duty", 0.5f, 0.05f, 0.95f);
  if (f.Has("partials")) layer.partials = ReadPartials(f.Value("partials"), f.At("partials"));
  if (f.Has("fm")) {
    Fields fm(f.Value("fm"), f.At("fm"));
    layer.fm.ratio = fm.Number("ratio", 1, 0.01f, 32);
    layer.fm.index = fm.Number("index", 0, 0, 50);
    // Falls back to the index just read, so the order of these two lines matters.
    layer.fm.indexEnd = fm.Number("indexEnd", layer.fm.index, 0, 50);
    fm.Done();
  }
  if (f.Has("env")) layer.env = ReadEnvelope(f.Value("env"), f.At("env"));
  layer.bend = f.Number("bend", 0, -60, 60);
  // -1 lies outside the allowed range, so it can only mean that the recipe gave no bend time.
  layer.bendTime = f.Number("bendTime", -1, 0.001f, 60);
  if (f.Has("vibrato")) layer.vibrato = ReadModulation(f.Value("vibrato"), f.At("vibrato"), 12);
  if (f.Has("tremolo")) layer.tremolo = ReadModulation(f.Value("tremolo"), f.At("tremolo"), 1);
  if (f.Has("filter")) layer.filter = ReadFilter(f.Value("filter"), f.At("filter"));
  layer.seed = static_cast<uint32_t>(f.Number("seed", 1, 0, 1e9f));
  float start = f.Number("start", 0, 0, audio::MAX_CLIP_SECONDS);

  // Stays in force for noise layers, and for "x" in a note list, when neither "freq" nor "note" is
  // given.
  float baseFreq = 440.0f;
  bool pitched = layer.wave != ClipRecipe::Wave::Noise;
  // Only one of the two may be given: when "freq" is there, "note" is never asked for and Done
  // reports it as unknown.
  if (f.Has("freq")) {
    baseFreq = f.Number("freq", 440, 10, 20000);
  } else if (f.Has("note")) {
    auto freq = ClipRecipe::NoteFrequency(f.String("note"));
    if (!freq) throw RecipeError(f.At("note"), "\"" + f.String("note") + "\" is not a note name such as A4");
    baseFreq = *freq;
  } else if (pitched && !f.Has("notes")) {
    throw RecipeError(f.At("freq"), "is required (or \"note\" or \"notes\")");
  }
  if (f.Has("notes")) {
    ReadSequence(f, layer, start, tempo, baseFreq);
  } else {
    ReadSingle(f, layer, start, clipDuration, baseFreq);
  }
  f.Done();
  return layer;
}

ClipRecipe ReadClip(const Json& root) {
  Fields f(root, "");
  ClipRecipe recipe;
  // Read only so that Done accepts it; the text itself is dropped, but it must still be a text.
  f.String("about");
  float tempo = f.Number("tempo", 120, 20, 400);
  recipe.loop = f.Bool("loop", false);
  recipe.peakDb = f.Number("peakDb", audio::DEFAULT_PEAK_DB, -40, 0);
  if (f.Has("duration") && f.Has("beats")) throw RecipeError("beats", "give either duration or beats, not both");
  // -1 marks a clip without a set duration; the loop check below and ReadSingle both test for a
  // negative value.
  recipe.duration = f.Number("duration", -1, 0.01f, audio::MAX_CLIP_SECONDS);
  // Beats need the tempo read above: 8 beats at 120 make 8 * 60 / 120 = 4 s.
  if (f.Has("beats")) recipe.duration = f.Number("beats", 1, 0.25f, 512) * 60.0f / tempo;
  // Number already limits "duration", so only beats can exceed the maximum: 512 beats at tempo 20
  // would be 1536 s.
  if (recipe.duration > audio::MAX_CLIP_SECONDS) throw RecipeError("beats", "the clip would be too long");
  if (recipe.loop && recipe.duration < 0) throw RecipeError("duration", "is required for a loop (or beats)");
  if (f.Has("echo")) {
    Fields e(f.Value("echo"), "echo");
    recipe.echo.delay = e.Number("delay", 0, 0.001f, 2);
    recipe.echo.feedback = e.Number("feedback", 0, 0, 0.95f);
    recipe.echo.mix = e.Number("mix", 0, 0, 1);
    e.Done();
  }
  if (!f.Has("layers")) throw RecipeError("layers", "is required");
  const Json& layers = f.Value("layers");
  if (!layers.is_array() || layers.empty()) throw RecipeError("layers", "must be a non-empty list");
  for (size_t i = 0; i < layers.size(); ++i) {
    recipe.layers.push_back(ReadLayer(layers[i], "layers[" + std::to_string(i) + "]", tempo, recipe.duration));
    // Notes are added in order of time, so checking the last start covers the whole layer.
    if (!recipe.layers.back().notes.empty() && recipe.layers.back().notes.back().start > audio::MAX_CLIP_SECONDS) {
      throw RecipeError("layers[" + std::to_string(i) + "]", "plays past the longest clip allowed");
    }
  }
  f.Done();
  return recipe;
}

}  // namespace

// Returns nothing on a fault, after logging the source and, for a recipe error, the field. Reading
// stops at the first fault, so a recipe with several shows them one at a time.
std::optional<ClipRecipe> ClipRecipe::Parse(std::string_view json, std::string_view source) {
  try {
    return ReadClip(Json::parse(json));
  } catch (const RecipeError& e) {
    Log::Error("sound recipe {}: {}: {}", source, e.field, e.what());
  } catch (const Json::exception& e) {
    Log::Error("sound recipe {}: not valid JSON: {}", source, e.what());
  }
  return std::nullopt;
}

std::optional<float> ClipRecipe::NoteFrequency(std::string_view name) {
  // Semitones above C within one octave, indexed from the letter A.
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kSemitone[name[0] - 'A'];
  size_t i = 1;
  if (name[i] == '#') { ++semitone; ++i; }
  else if (name[i] == 'b') { --semitone; ++i; }
  // Exactly one octave digit must remain. The length is tested first, so a name such as "C#" is
  // refused before the character past its end would be read.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return std::nullopt;
  // Octave numbers change at C, and MIDI note 60 is C4. A4 gives 12 * 5 + 9 = 69, hence exactly
  // 440 Hz, and C5 gives 72, about 523.25 Hz. Accidentals may cross the octave: Cb4 gives 59, the
  // same as B3.
  int midi = 12 * (name[i] - '0' + 1) + semitone;
  return 440.0f * std::exp2((midi - 69) / 12.0f);
}

}  // namespace ink
