#pragma once

#include <span>

#include "engine/physics/internal/SplitGeometry.h"

namespace ink::detail {

// The counter-clockwise convex hull of a set of points, by Andrew's monotone chain, with straight
// corners dropped.
class ConvexHull {
 public:
  // Sorts `indices` (into `points`) and writes the hull's corners to `hull`, which needs room for
  // twice as many as there are indices. Returns how many corners it has: below 3 when the points
  // all lie on one line.
  static int Build(std::span<const DPoint> points, std::span<int> indices, std::span<int> hull);
};

}  // namespace ink::detail
