#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector2.h"

namespace ink::detail {

// The outline of a stroke of constant width, as the game builds it: offsets to one side of the
// spine running back from its end, then offsets to the other side running forward, so point k and
// point n-1-k are the two ends of one rung across the band, all rungs equally long. Where the
// stroke turns sharply a quad between two rungs twists into a bow tie and the outline folds over
// itself; a winding rule would then cut holes into the band at its corners, and even the bow ties
// pinch it to a point. So each quad is taken as the convex hull of its two rungs: it stays within
// half the band's width of its stretch of the stroke, and the band is solid along its length.
class BandSplitter {
 public:
  static bool IsBand(std::span<const Vector2> path);
  // Convex pieces covering the hull of every quad, merged across rungs up to `maxVertices`
  // corners; counter-clockwise.
  static std::vector<std::vector<Vector2>> Split(std::span<const Vector2> path, int maxVertices);
};

}  // namespace ink::detail
