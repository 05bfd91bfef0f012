#include "engine/core/Random.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace ink {

namespace {

// PCG32 (O'Neill): small, fast, and the same sequence on every platform, unlike the standard
// distributions whose results differ between library implementations.
struct Pcg32 {
  uint64_t state = 0x853c49e6748fea9bULL;
  uint64_t inc = 0xda3e39cb94b95bdbULL;

  uint32_t Next() {
    uint64_t old = state;
    state = old * 6364136223846793005ULL + inc;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }
  void Seed(uint64_t seed) {
    state = 0;
    inc = (0x14057b7ef767814fULL << 1u) | 1u;
    Next();
    state += seed;
    Next();
  }
};

Pcg32 generator;

}  // namespace

void Random::InitState(uint64_t seed) { generator.Seed(seed); }

uint32_t Random::NextUInt() { return generator.Next(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Multiply-shift keeps the bias below 2^-32, far under anything play could notice.
  auto pick = static_cast<int64_t>((uint64_t{generator.Next()} * span) >> 32u);
  return static_cast<int>(min + pick);
}

float Random::value() { return static_cast<float>(generator.Next() / 4294967295.0); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

Vector2 Random::insideUnitCircle() {
  float angle = value() * 2.0f * Mathf::PI;
  float radius = std::sqrt(value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace ink
