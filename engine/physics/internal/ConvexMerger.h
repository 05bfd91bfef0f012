#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/internal/SplitGeometry.h"

namespace ink::detail {

// A convex triangle or quad as a counter-clockwise loop of point indices.
struct Corners {
  std::array<int, 4> v{};
  int n = 3;
};

// Joins convex cells that share edges (the triangles of a polygon, the quads of a band) into
// fewer convex pieces by Hertel and Mehlhorn's greedy rule: drop a shared edge whenever both of
// its ends stay convex. Each piece keeps at most `maxVertices` corners.
class ConvexMerger {
 public:
  // Pieces as counter-clockwise index loops into `points`.
  static std::vector<std::vector<int>> Merge(std::span<const DPoint> points, std::span<const Corners> cells,
                                             int maxVertices);
};

}  // namespace ink::detail
