#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

namespace ink {

// The game's random source: one seedable generator (PCG32) for the whole run, so a headless run
// with a given seed plays out the same way every time. Main thread only.
class Random {
 public:
  static void InitState(uint64_t seed);
  // A whole number in [min, max): the maximum is excluded; min when max <= min.
  static int Range(int min, int max);
  // A number in [min, max], both included.
  static float Range(float min, float max);
  // A number in [0, 1], both included.
  static float value();
  // A point inside (or on) the circle of radius 1, uniformly over its area.
  static Vector2 insideUnitCircle();
  // The raw next 32 bits.
  static uint32_t NextUInt();
};

}  // namespace ink
