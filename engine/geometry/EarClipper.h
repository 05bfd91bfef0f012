#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/geometry/DPoint.h"
#include "engine/math/Vector2.h"

namespace ink {

// Cuts a simple polygon (no holes) into triangles by clipping ears, in double precision: the
// polygon may touch itself at a vertex, points on a straight run are dropped without a triangle,
// and a near-degenerate remainder with no clean ear left is finished by clipping its most convex
// corner. It never loops forever, on a self-intersecting outline either. The triangles index the
// given points, so one triangulation serves the polygon under any affine map and can be kept
// while the shape does not change. Bodies and drawn shapes are cut by the same clipper.
class EarClipper {
 public:
  // Index triples into a counter-clockwise `points`, each counter-clockwise (for bodies).
  static std::vector<std::array<int, 3>> Triangulate(std::span<const DPoint> points);
  // Appends 3 indices per triangle to `out` for a drawn outline of either winding, each triangle
  // wound as the outline; none below 3 points. A convex outline is fanned from its first corner
  // (n - 2 triangles for n points); any other is clipped as above.
  static void Triangulate(std::span<const Vector2> points, std::vector<uint32_t>& out);
};

}  // namespace ink
