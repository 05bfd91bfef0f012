#pragma once

#include <cstdint>
#include <mutex>
#include <random>

namespace ink {

// The SDK stand-ins' own random source (fill and display-failure draws), seeded once from the
// game's seed at start-up so headless runs repeat; ink::Random stays the main thread's alone.
// Any thread.
class SdkRandom {
 public:
  // The same seed gives the same draws.
  explicit SdkRandom(uint64_t seed) : engine_(seed) {}

  // A number in [0, 1).
  double value();
  // True with the given probability; probabilities of 0 or less and 1 or more draw nothing.
  bool Chance(double probability);

 private:
  std::mutex mutex_;
  // The engine's raw output is fixed by the standard, so the draws match on every platform.
  std::mt19937_64 engine_;
};

}  // namespace ink
