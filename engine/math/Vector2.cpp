/*
 * Measures angles through the arc cosine of the normalised dot product, taking the sign from the
 * cross product.
 */
#include "engine/math/Vector2.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace ink {

float Vector2::Angle(Vector2 a, Vector2 b) {
  float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the ratio just past 1, where acos returns NaN.
  float c = std::clamp(Dot(a, b) / denom, -1.0f, 1.0f);
  return std::acos(c) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 a, Vector2 b) {
  return Angle(a, b) * (Cross(a, b) >= 0.0f ? 1.0f : -1.0f);
}

}  // namespace ink
