#pragma once

#include <span>

#include "engine/geometry/DPoint.h"
#include "engine/math/Vector2.h"

namespace ink {

// Measures of a closed outline given by its corners in order (the last joins the first).
class Polygon {
 public:
  // Positive when counter-clockwise, negative when clockwise, in squared units of the points.
  static float SignedArea(std::span<const Vector2> points);
  static double SignedArea(std::span<const DPoint> points);
  // Whether the outline turns the same way at every corner; straight corners do not count.
  static bool IsConvex(std::span<const Vector2> points);
};

}  // namespace ink
