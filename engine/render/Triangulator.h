#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"

namespace ink {

// Splits a simple polygon (convex or concave, either winding, no holes) into triangles by ear
// clipping. The triangles index the given points, so one triangulation serves the polygon under
// any affine map and can be kept while the shape does not change.
class Triangulator {
 public:
  // Appends 3 indices per triangle to `out` (n - 2 triangles for n points; none below 3 points).
  // A self-intersecting outline still yields triangles covering it, never an endless loop.
  static void Triangulate(std::span<const Vector2> points, std::vector<uint32_t>& out);
  // Whether the polygon turns the same way at every corner.
  static bool IsConvex(std::span<const Vector2> points);
  // Positive for one winding, negative for the other, in squared units of the points.
  static float SignedArea(std::span<const Vector2> points);
};

}  // namespace ink
