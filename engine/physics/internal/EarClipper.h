#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/internal/SplitGeometry.h"

namespace ink::detail {

// Cuts a counter-clockwise polygon into triangles by clipping ears. The polygon may touch itself
// at a vertex; points on a straight run are dropped without a triangle. A near-degenerate
// remainder that has no clean ear left is finished by clipping its most convex corner, so the
// clipper always ends.
class EarClipper {
 public:
  // Index triples into `points`, each counter-clockwise.
  static std::vector<std::array<int, 3>> Triangulate(std::span<const DPoint> points);
};

}  // namespace ink::detail
