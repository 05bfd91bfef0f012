#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector2.h"

namespace ink {

// The convex pieces of an outline, ready to become Box2D polygons.
struct ConvexSplit {
  // Counter-clockwise convex polygons of 3 to ConvexSplitter::kMaxVertices corners that together
  // cover the enclosed region.
  std::vector<std::vector<Vector2>> pieces;
  // Paths that were skipped: fewer than three distinct points, all on one line, or a point that
  // is not a finite number.
  int degeneratePaths = 0;
  // The outline crossed or touched itself more than PhysicsSettings::kMaxCrossingsPerEdge times
  // per edge, too tangled to resolve in bounded time: each path was filled to its convex hull.
  bool tangled = false;
};

// Splits any outline into convex pieces. The outline is one or more closed paths (the last point
// joins the first); they may be concave, cross or touch themselves and each other. The enclosed
// region follows the non-zero winding rule: overlaps are filled, a loop wound the other way inside
// another is a hole. One exception: a single path that is the band around a stroke (point k and
// point n-1-k always the same width apart, as the drawn line's outline is built) is filled quad by
// quad, so it stays solid where a zigzag folds the outline over itself. Crossings are resolved only
// up to a budget linear in the outline's size (see ConvexSplit::tangled), so however often an
// outline crosses itself, its pieces and the work of finding them stay near linear.
class ConvexSplitter {
 public:
  // Box2D's polygon limit (b2_maxPolygonVertices).
  static constexpr int kMaxVertices = 8;

  static ConvexSplit Split(std::span<const std::vector<Vector2>> paths);
};

}  // namespace ink
