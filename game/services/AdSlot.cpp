/*
 * Doubles the reload wait with each failure up to a cap: 3 failures give 2^3 = 8 seconds, 9 are
 * clamped to 6 and give 64.
 */
#include "game/services/AdSlot.h"

#include <algorithm>
#include <cmath>

namespace ink {

float AdSlot::RetryDelay(int failures) {
  return std::ldexp(1.0f, std::clamp(failures, 0, MAX_RETRY_EXPONENT));
}

}  // namespace ink
