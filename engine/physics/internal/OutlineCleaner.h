#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/internal/SplitGeometry.h"

namespace ink::detail {

// What an outline encloses, as simple counter-clockwise polygons.
struct CleanOutline {
  std::vector<std::vector<DPoint>> faces;
  int degeneratePaths = 0;  // paths with fewer than three distinct points or all on one line
  // The paths met one another more than PhysicsSettings::kMaxCrossingsPerEdge times per edge:
  // the faces are then each path's convex hull.
  bool tangled = false;
};

// Resolves an outline of one or more closed paths, which may cross and touch themselves and each
// other, into the region they enclose by the non-zero winding rule: where a drawn band folds over
// itself the overlap is filled, and a loop wound the other way inside another leaves a hole. The
// paths are cut at every crossing into a planar graph whose faces carry winding numbers; the
// faces with a non-zero winding are returned. A tangle (random points crossing on the order of
// n squared times) would make as many faces; finding crossings stops at a budget linear in the
// outline's size and its paths are filled to their hulls instead, so the work stays bounded.
class OutlineCleaner {
 public:
  static CleanOutline Clean(std::span<const std::vector<Vector2>> paths);
};

}  // namespace ink::detail
