#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace ink {

// Turns a recipe into mono samples ready to play: every layer's notes mixed, the echo, the DC
// offset removed, the peak normalised to the recipe's level, and the edges made click-free: a
// one-shot fades in and out over a few milliseconds; a loop wraps the notes that ring past its
// end onto its start and cross-fades layers that sound throughout, so it joins seamlessly.
class ClipSynth {
 public:
  // Mono samples in [-1, 1] at `sampleRate`. Returns silence (and `silent` true) when the recipe
  // makes no sound at all.
  static std::vector<float> Render(const ClipRecipe& recipe, int sampleRate, bool* silent = nullptr);
  // How many samples Render returns, without rendering.
  static size_t Frames(const ClipRecipe& recipe, int sampleRate);
  // How long a one-shot without a set duration lasts: until its last note and echo have died away.
  static float NaturalLength(const ClipRecipe& recipe);
};

}  // namespace ink
