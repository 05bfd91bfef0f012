/*
 * Checks the path from a JSON recipe to samples: ClipRecipe parses the text, ClipSynth renders it
 * and ClipLibrary keeps the clips under their names. Sound is judged by measuring the samples,
 * with pitch taken from zero crossings and loudness, steps and offset from the helpers in
 * SignalChecks. The library tests cover what happens when something is wrong, where a caller still
 * gets a silent clip and the log tells why. The last test compares clips made at load with clips
 * made on first read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <string>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/ClipRecipe.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/LogCapture.h"
#include "tests/engine/audio/SignalChecks.h"
#include "tests/support/TempDir.h"

namespace ink {
namespace {

constexpr int kRate = 44100;

std::vector<float> Render(const std::string& json) {
  auto recipe = ClipRecipe::Parse(json, "test.json");
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
  // function that returns one. A recipe that does not parse fails the test here and gives an empty
  // vector.
  EXPECT_TRUE(recipe.has_value()) << json;
  return recipe ? ClipSynth::Render(*recipe, kRate) : std::vector<float>{};
}

// Upward zero crossings per second over [from, to) seconds: the pitch of a plain tone.
float Pitch(const std::vector<float>& s, float from, float to) {
  // The window has to lie inside the samples, as the indices are not checked. One crossing more or
  // less moves the result by 1 / (to - from): 2.5 Hz over 0.4 s but 6.25 Hz over 0.16 s, so short
  // windows need a wider tolerance.
  int crossings = 0;
  auto a = static_cast<size_t>(from * kRate), b = static_cast<size_t>(to * kRate);
  for (size_t i = a + 1; i < b; ++i) crossings += s[i - 1] < 0.0f && s[i] >= 0.0f;
  return static_cast<float>(crossings) / (to - from);
}

TEST(ClipRecipeTest, NoteNamesGiveEqualTemperedFrequencies) {
  struct Case {
    const char* name;
    // Each semitone is a factor of 2^(1/12) from A4 = 440 Hz. C4 lies 9 semitones below: 440 x
    // 2^(-9/12) = 261.63.
    float hz;
  } cases[] = {{"A4", 440.0f}, {"A5", 880.0f}, {"C4", 261.63f}, {"C#5", 554.37f}, {"Bb3", 233.08f}, {"E2", 82.41f}};
  for (const Case& c : cases) {
    auto f = ClipRecipe::NoteFrequency(c.name);
    ASSERT_TRUE(f) << c.name;
    EXPECT_NEAR(*f, c.hz, 0.01f) << c.name;
  }
  for (const char* bad : {"H4", "A", "a4", "C##4", "A44", ""}) EXPECT_FALSE(ClipRecipe::NoteFrequency(bad)) << bad;
}

TEST(ClipSynthTest, TonesSoundAtTheirPitchAndBendsReachTheirTarget) {
  auto steady = Render(R"({"layers": [{"wave": "sine", "note": "A4", "length": 0.5}]})");
  EXPECT_NEAR(Pitch(steady, 0.05f, 0.45f), 440.0f, 5.0f);
  // An octave down over the first 0.25 s, then held.
  auto bent = Render(R"({"layers": [{"wave": "triangle", "freq": 440, "length": 0.6, "bend": -12, "bendTime": 0.25}]})");
  // Measured from 0.3 s, after the bend has ended at 0.25 s; 12 semitones down halve 440 to 220.
  EXPECT_NEAR(Pitch(bent, 0.3f, 0.55f), 220.0f, 5.0f);
}

TEST(ClipSynthTest, SequencesPlaceNotesOnTheBeat) {
  // At 120 bpm a step of 0.5 beats is 0.25 s: a note, a rest, then a note two steps long.
  auto s = Render(R"({"tempo": 120, "layers": [{"wave": "sine", "notes": "A4 - E5/2", "gate": 0.8,
                      "env": {"attack": 0.005, "release": 0.01}}]})");
  // With a gate of 0.8 the first note sounds for 0.2 of its 0.25 s and then fades for 0.01 s. The
  // windows stay clear of these edges.
  EXPECT_NEAR(Pitch(s, 0.02f, 0.18f), 440.0f, 8.0f);
  EXPECT_LT(test::Rms(s, 0.3f, 0.48f), 1e-3f) << "the rest is silent";
  EXPECT_NEAR(Pitch(s, 0.52f, 0.88f), 659.26f, 8.0f);
  // The last note starts at 0.5 s, sounds for 0.8 of its 0.5 s and fades for 0.01 s, so the clip
  // ends at about 0.91 s.
  EXPECT_NEAR(s.size() / float(kRate), 0.5f + 0.4f + 0.01f, 0.01f);
}

TEST(ClipSynthTest, OneShotsStartAndEndAtZeroWithoutOffsetAtTheirPeak) {
  // A square wave started with no attack and cut off by the clip's end would click on both sides.
  auto s = Render(R"({"duration": 0.2, "peakDb": -6,
                      "layers": [{"wave": "square", "freq": 300, "duty": 0.3, "env": {"attack": 0, "release": 0}}]})");
  EXPECT_EQ(s.front(), 0.0f);
  EXPECT_EQ(s.back(), 0.0f);
  EXPECT_LT(test::MaxStep(s, 0, 0.0005f), 0.02f) << "the start fades in";
  // -6 dB is a factor of 10^(-6/20), about 0.501.
  EXPECT_NEAR(test::Peak(s), std::pow(10.0f, -6.0f / 20.0f), 1e-4f);
  // A wave at +1 for 30% of the time and at -1 for the rest averages 0.3 - 0.7 = -0.4.
  EXPECT_LT(std::fabs(test::Mean(s)), 1e-3f) << "a 30% square carries a large offset until removed";
}

TEST(ClipSynthTest, LoopsJoinSeamlessly) {
  // A drone whose pitch and wobble do not fit the loop a whole number of times, plus notes that
  // ring past the loop's end: both must carry over into the start.
  const char* cases[] = {
      R"({"loop": true, "duration": 0.5, "layers": [{"wave": "saw", "freq": 201.3, "vibrato": {"rate": 3.3, "depth": 0.3},
          "filter": {"type": "lowpass", "cutoff": 1200}}]})",
      R"({"loop": true, "duration": 0.5, "layers": [{"wave": "noise", "filter": {"type": "bandpass", "cutoff": 900}}]})",
      R"({"loop": true, "duration": 1.0, "echo": {"delay": 0.2, "feedback": 0.4, "mix": 0.5},
          "layers": [{"wave": "sine", "notes": "A4 C5 E5 A5/5", "step": 0.25, "env": {"release": 0.6}}]})",
  };
  for (const char* json : cases) {
    auto s = Render(json);
    // The message below reads the first and last sample, which an empty vector does not have.
    ASSERT_FALSE(s.empty());
    EXPECT_TRUE(test::JoinsSeamlessly(s)) << json << "\njoin " << std::fabs(s.back() - s.front()) << ", largest step "
                                          << test::MaxStep(s, 0, s.size() / float(kRate));
  }
  auto ringing = Render(cases[2]);
  EXPECT_GT(test::Rms(ringing, 0.0f, 0.05f), 0.01f) << "the last note's tail sounds over the start";
}

TEST(ClipLibraryTest, BrokenRecipesNameTheFileAndFieldAndGiveSilence) {
  struct Case {
    const char* json;
    const char* field;
  } cases[] = {
      {R"({"layers": [{"wave": "sinus", "freq": 440, "length": 1}]})", "layers[0].wave"},
      {R"({"layers": [{"wave": "sine", "freq": 440, "length": 1, "env": {"relase": 0.1}}]})", "layers[0].env.relase"},
      {R"({"layers": [{"wave": "sine", "length": 1}]})", "layers[0].freq"},
      {R"({"layers": [{"wave": "sine", "freq": 440}]})", "layers[0].length"},
      {R"({"layers": [{"wave": "sine", "notes": "C5 Q7"}]})", "layers[0].notes"},
      {R"({"layers": [{"wave": "sine", "freq": -5, "length": 1}]})", "layers[0].freq"},
      {R"({"loop": true, "layers": [{"wave": "noise"}]})", "duration"},
      {R"({"layers": []})", "layers"},
      {R"({"layers": [{"wave": "sine", "freq": 440, "length": 1,}]})", "not valid JSON"},
      {R"([1, 2])", "(top)"},
  };
  ClipLibrary library;
  for (const Case& c : cases) {
    // A new capture for each recipe, so the count of one error belongs to that recipe alone.
    LogCapture log;
    ClipPtr clip = library.AddRecipe("broken", c.json, "sounds/broken.json");
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->frames(), 0);
    EXPECT_EQ(test::Peak(std::vector<float>(clip->samples().begin(), clip->samples().end())), 0.0f);
    ASSERT_EQ(log.Count(LogLevel::Error), 1) << c.json;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "sounds/broken.json")) << log.texts(LogLevel::Error)[0];
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.field)) << log.texts(LogLevel::Error)[0];
  }
}

TEST(ClipLibraryTest, UnknownNamesGetSilenceAndOneWarning) {
  ClipLibrary library;
  LogCapture log;
  ClipPtr a = library.Get("noSuchClip");
  ClipPtr b = library.Get("noSuchClip");
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "noSuchClip"));
  EXPECT_EQ(library.Find("noSuchClip"), nullptr);

  library.AddRecipe("noSuchClip", R"({"layers": [{"wave": "sine", "freq": 440, "length": 0.1}]})", "test");
  // The test still holds the old clip in a, so the new one cannot have the same address by chance.
  EXPECT_NE(library.Get("noSuchClip"), a) << "a recipe added later replaces the stand-in";
}

TEST(ClipLibraryTest, AFolderThatCannotBeReadIsReported) {
  ClipLibrary library;
  LogCapture log;
  EXPECT_EQ(library.LoadFolder("/no/such/folder"), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "/no/such/folder"));
}

// A run without a sound device loads clips that know their length but are synthesised only when
// read: the same samples to the bit, and the same warning, just later.
TEST(ClipLibraryTest, ClipsMadeOnFirstReadKeepTheirLengthSoundAndWarnings) {
  test::TempDir dir;
  // The temporary stream is closed at the end of the statement, so the file is complete before a
  // library reads the folder.
  std::ofstream(dir.path() / "tune.json") << R"({"tempo": 150, "echo": {"delay": 0.12, "mix": 0.3},
      "layers": [{"wave": "square", "notes": "C5 E5 G5/2", "gate": 0.7}]})";
  std::ofstream(dir.path() / "hum.json")
      << R"({"loop": true, "duration": 0.5, "layers": [{"wave": "sine", "freq": 220, "length": 0.5, "gain": 0}]})";
  ClipLibrary now, later;
  ASSERT_EQ(now.LoadFolder(dir.path()), 2);
  // Capturing starts after the first library has loaded, so the warning its silent hum (gain 0)
  // may cause is not counted with those of the second.
  LogCapture log;
  ASSERT_EQ(later.LoadFolder(dir.path(), ClipLibrary::Synthesis::OnFirstRead), 2);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "nothing is synthesised yet";
  for (const char* name : {"tune", "hum"}) {
    SCOPED_TRACE(name);
    ClipPtr made = now.Get(name), pending = later.Get(name);
    // This has to come before samples(), which is what makes the clip. The length is compared
    // while the clip is still unmade, so it must be known without rendering.
    EXPECT_FALSE(pending->made());
    EXPECT_EQ(pending->frames(), made->frames());
    EXPECT_FLOAT_EQ(pending->length(), made->length());
    auto a = made->samples(), b = pending->samples();
    // Given both ends of both ranges, std::equal also fails when the lengths differ.
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
    EXPECT_TRUE(pending->made());
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "hum.json"));
}

}  // namespace
}  // namespace ink
