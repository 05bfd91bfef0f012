#include "engine/platform/sdk/SdkRandom.h"

namespace ink {

double SdkRandom::value() {
  std::lock_guard lock(mutex_);
  // The top 53 bits make every double in [0, 1) on the 2^-53 grid equally likely.
  return static_cast<double>(engine_() >> 11u) * 0x1.0p-53;
}

bool SdkRandom::Chance(double probability) {
  if (probability <= 0.0) return false;
  if (probability >= 1.0) return true;
  return value() < probability;
}

}  // namespace ink
